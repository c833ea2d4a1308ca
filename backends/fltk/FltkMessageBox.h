#pragma once

#include <string>

namespace varerazezidedev {

// A modal box with the title in its title bar, the text (wrapped at about
// 400 pixels) and one OK button; returns when it has been confirmed with
// OK, Enter, Space, Escape or its close box. UTF-8 texts.
void runMessageBox(const std::string& utf8Title, const std::string& utf8Text);

}  // namespace varerazezidedev
