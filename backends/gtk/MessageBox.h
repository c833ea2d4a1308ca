#pragma once
// The program's message box in GTK: a title, a text and one OK button,
// modal over the program's windows, laid out as Windows lays one out.
// Texts are UTF-8 here.

#include <string>

typedef struct _GtkWidget GtkWidget;

namespace varerazezidedev {

// The width a box needs for its title in the title bar, in pixels at `dpi`:
// the title in the desktop's sans serif in bold at 9 points, as window
// managers draw it, and room for the window's icon and buttons beside it.
int titleBarWidth(GtkWidget* widget, const std::string& utf8Title, int dpi);

// Shows the box over `parent` (or centred on the screen without one) and
// returns once the user has confirmed it with OK, Return, Escape or the
// close box. `styleClass` gives it the look of windows at `dpi`. Screen
// readers read it as an alert: its title and its text.
void runMessageBox(GtkWidget* parent, const std::string& utf8Title, const std::string& utf8Text, int dpi,
                   const std::string& styleClass);

}  // namespace varerazezidedev
