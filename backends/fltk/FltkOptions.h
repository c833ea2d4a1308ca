#pragma once
// FLTK's global options without its preferences files.

namespace varerazezidedev {

// Makes FLTK read its global options (visible focus, tooltips, dragging of
// text) now, once for the program's life, and removes the preferences file
// that FLTK 1.3 writes while it reads them: where ~/.fltk/fltk.org/
// fltk.prefs (or, run by root, /etc/fltk/fltk.org/fltk.prefs) is missing,
// it makes one with an empty "options" group. The program keeps no
// settings, so a file and folders that were not there before go again; a
// file that was there already stays as it was.
void readFltkOptionsLeavingNoFile();

}  // namespace varerazezidedev
