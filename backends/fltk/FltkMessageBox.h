#pragma once

#include <string>

#include "backends/fltk/DisplayScale.h"

namespace varerazezidedev {

// A modal box with the title in its title bar, at least as wide as the
// title needs, the text (wrapped at about 400 pixels) and one OK button; returns when it has been confirmed with
// OK, Enter, Space, Escape or its close box. UTF-8 texts; the box's
// measures are those at 96 DPI scaled to `dpi`, its font is FLTK's normal
// size.
// The box stands centred on `over` (the frame of the program's window in
// front, in screen pixels) where it is given, else on the screen.
void runMessageBox(const std::string& utf8Title, const std::string& utf8Text, int dpi,
                   const ScreenArea* over = nullptr);

// How wide a window must be for its title bar to show the whole title
// besides its icon and buttons, in pixels, on a desktop of `dpi` (the
// screen's own DPI where the desktop asks for no scale). UTF-8 title;
// needs the display.
int titleBarWidth(const std::string& utf8Title, int dpi);

}  // namespace varerazezidedev
