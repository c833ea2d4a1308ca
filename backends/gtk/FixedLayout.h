#pragma once
// The client area of a window as the form lays it out: every control at its
// position with the size the program gave it, whatever size GTK's theme
// would like for it, and drawn only inside that box, as Windows draws a
// control (a caption too long for its label is cut at the label's edge).

typedef struct _GtkWidget GtkWidget;

namespace varerazezidedev {

// A new empty layout. One that may shrink asks for no size of its own, so
// that its window can be made smaller than its controls (which then stay
// where they are); one that may not asks for the room its controls take,
// so that a scrolled window around it scrolls over all of them.
GtkWidget* newFixedLayout(bool mayShrink);

// Puts a control into the layout at (x, y) with the size width x height, in
// pixels; `overhang` more pixels to its right are drawn too (the caption of
// a check box or option may run that far past its box).
void putInFixedLayout(GtkWidget* layout, GtkWidget* control, int x, int y, int width, int height,
                      int overhang = 0);

}  // namespace varerazezidedev
