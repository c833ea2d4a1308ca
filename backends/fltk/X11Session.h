#pragma once
// The few direct X11 calls of the FLTK backend. X11's headers define
// macros such as None and Status, so they stay inside X11Session.cpp.

#include "backends/fltk/DisplayScale.h"

class Fl_Window;
struct _XkbDesc;

namespace varerazezidedev {

// Opens FLTK's connection to the X server unless it is open already.
// False when no display can be reached (FLTK itself would end the program).
bool openX11Display();

// Waits until the X server has handled every request of the program, so
// that every event it has made for the program so far is in FLTK's queue.
void syncX11Display();

// Asks the window manager to put the window's frame, not its client area,
// with its top-left corner at (x, y), as Windows places a window. FLTK
// itself places the client area there (static gravity).
void placeFrameAt(Fl_Window& window, int x, int y);

// The same for a shown window of fixed size that gets a new client area of
// width x height inside the window manager's `frame` (its client area asked
// for at the frame's corner plus the frame); waits until the window is
// there, up to the time a busy machine may take.
void placeFixedFrameAt(Fl_Window& window, int x, int y, int width, int height,
                       const FrameExtents& frame);

// The DPI the desktop asks programs to draw at: the resource Xft.dpi of
// the open display (see dpiFromXftValue), 96 when it is unset.
int desktopDpi();

// The borders the window manager has put around the shown window, read
// from _NET_FRAME_EXTENTS. Waits up to a second for the window manager to
// frame, place and map the window; none at all when it does not say (no
// window manager).
FrameExtents frameExtentsOf(Fl_Window& window);

// The borders the window manager will put around a new window, asked of it
// before any window is shown (_NET_REQUEST_FRAME_EXTENTS, through a window
// of its own that is never mapped); none when no window manager runs or it
// does not answer within the time a busy machine may take.
FrameExtents expectedFrameExtents();

// The keyboard map read through the XKB extension, or null when the
// extension does not answer. Free it with freeXkbKeyboardMap.
_XkbDesc* readXkbKeyboardMap();
void freeXkbKeyboardMap(_XkbDesc* map);

}  // namespace varerazezidedev
