#pragma once
// The desktop's scale and what it makes of the form's layout. The form
// gives positions, sizes and fonts in pixels at 96 DPI, as Windows does;
// desktops tell programs their scale through Xft.dpi (144 at 150 %, 192 at
// 200 %), which GTK reads as its setting gtk-xft-dpi. No display is needed
// here.

namespace varerazezidedev {

// The DPI at which the form's layout is given.
constexpr int layoutDpi = 96;

// The DPI the program lays its windows out at, read from the value of
// Xft.dpi.
//
// Given:    value   the resource's text ("144", "96.5"), or null when unset
// Returns:  the DPI, rounded to a whole number, in [96, 480]
// Notes:    unset, empty or not a number gives 96. Below 96 the layout stays
//           at 96: the form's 11-pixel font is the smallest that reads well.
//           Above 480 (Windows' largest scale, 500 %) it stays at 480.
int dpiFromXftValue(const char* value);

// A length of the 96-DPI layout at `dpi`, rounded to the nearest pixel (a
// half away from zero), as Windows' MulDiv rounds: 325 at 144 is 488.
int scaledLength(int length, int dpi);

// Pixels at `dpi` back in pixels of the 96-DPI layout, rounded up, so that
// a text measured this way never comes out narrower than it is.
int layoutLength(int pixels, int dpi);

// A rectangle of screen pixels.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What the window manager adds around a window's client area.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Where a window of fixed size goes on the screen.
struct WindowPlacement {
    int frameX = 0;  // the frame's top-left corner on the screen
    int frameY = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    bool scrolls = false;  // the client area is smaller than the content
};

// A window of fixed size on the work area (the screen less panels and task
// bars), as Windows places it.
//
// Given:    contentWidth, contentHeight   the client area the window's
//                                         controls need, pixels
//           workArea                      pixels of the screen
//           frame                         the window manager's borders
//           scrollBarSize                 the width of a scroll bar, pixels
// Returns:  centred on the work area, frame included, when it fits;
//           otherwise the frame's corner at the work area's corner and the
//           client area as large as the work area leaves, with room for the
//           scroll bars, never larger than the content with its bars.
// Notes:    the frame's top edge, which holds the title bar and the close
//           box, is never above the work area, whatever the sizes.
WindowPlacement placeInWorkArea(int contentWidth, int contentHeight, const ScreenArea& workArea,
                                const FrameExtents& frame, int scrollBarSize);

// Where a window of `frameWidth` x `frameHeight` (its frame included) goes
// to stand centred on the area `over` (another window's frame), moved back
// onto the work area as far as it would reach past it: its frame's
// top-left corner. A window larger than the work area keeps the work
// area's corner.
struct ScreenPoint {
    int x = 0;
    int y = 0;
};
ScreenPoint centreOver(const ScreenArea& over, int frameWidth, int frameHeight, const ScreenArea& workArea);

// A window placed at a point, laid out at a DPI at which it fits the work
// area.
struct ScaledWindow {
    int dpi = layoutDpi;
    int frameX = 0;  // the frame's top-left corner on the screen
    int frameY = 0;
};

// The DPI and the place of a window that the program places at (x, y).
//
// Given:    x, y           the frame's corner, pixels of the 96-DPI layout
//           width, height  the client area, pixels of the 96-DPI layout
//           workArea       pixels of the screen
//           frame          the window manager's borders
//           desktopDpi     the DPI the desktop asks for
// Returns:  desktopDpi where the window with its frame fits the work area;
//           else the largest DPI below it at which it does, never below 96.
//           The frame's corner at (x, y) scaled to that DPI, moved back
//           onto the work area as far as the window would reach past its
//           right or bottom edge.
// Notes:    a window too large for the work area even at 96 DPI keeps that
//           size, its frame's corner at the work area's (its title bar and
//           close box stay on the screen).
ScaledWindow fitWindowToWorkArea(int x, int y, int width, int height, const ScreenArea& workArea,
                                 const FrameExtents& frame, int desktopDpi);

}  // namespace varerazezidedev
