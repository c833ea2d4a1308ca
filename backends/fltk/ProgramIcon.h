#pragma once
// The program's icon, the sun on the horizon of icons/, on every window
// that FLTK opens: window managers show it in the title bar, the task bar
// and the window switcher.

namespace varerazezidedev {

// Makes the icon the default of every window opened from now on. The
// pictures are carried inside the program, so it needs no icon theme.
void setProgramIcon();

}  // namespace varerazezidedev
