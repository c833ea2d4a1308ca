#pragma once
// What the window manager puts around a window, asked of it on X11, in
// GTK's pixels (the screen's divided by a desktop's whole-window scale). On
// Wayland the compositor places the windows and says nothing of frames:
// every answer is none.

#include "backends/gtk/DisplayScale.h"

typedef struct _GtkWidget GtkWidget;

namespace varerazezidedev {

// The borders the window manager will put around a new window, asked of it
// before any window is shown (_NET_REQUEST_FRAME_EXTENTS, through a window
// of its own that is never mapped); none when no window manager runs or it
// does not answer within the time a busy machine may take.
FrameExtents expectedFrameExtents();

// The borders the window manager has put around the shown window, read
// from _NET_FRAME_EXTENTS. Waits for the window manager to frame and map
// the window, up to the time a busy machine may take; none at all when it
// does not say (no window manager).
FrameExtents frameExtentsOf(GtkWidget* window);

}  // namespace varerazezidedev
