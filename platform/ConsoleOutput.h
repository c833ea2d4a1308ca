#pragma once
// The companion's text on its way to the screen or into a file.

#include <string>

namespace varerazezidedev {

enum class StandardStream { Output, Error };

// Writes UTF-8 text to standard output or standard error. Into a Windows
// console it goes as UTF-16 through WriteConsoleW, which shows every
// character whatever the console's code page (the C runtime's byte output
// garbles UTF-8 there even under code page 65001); redirected into a file
// or a pipe, and on Linux, the UTF-8 bytes go as they are.
void writeStandardStream(StandardStream stream, const std::string& utf8);

}  // namespace varerazezidedev
