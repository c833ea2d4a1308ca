#pragma once
// "Hilfe" and "Zeitzonenkarte": the help text and the time-zone map from the
// data folder DatenA beside the program, each in a window of its own that is
// waited on until it is closed (its close box or Escape). While one is open, the main form stays on the
// screen but nothing in it acts: every other event is discarded.

#include <array>
#include <string>

#include "form/ProgramState.h"
#include "toolkit/Toolkit.h"

namespace varerazezidedev {

// Reads the first 250 lines of a help text into lines[1..250]. A line ends at
// a line feed, at a carriage return (which also takes the one byte after it,
// whatever it is), at a zero byte or at the end of the text; once the end is
// reached every further line is empty. A line of 64000 bytes or more is cut
// to its first 63999 bytes.
void readHelpLines(const std::string& bytes, std::array<std::string, helpLineCount + 1>& lines);

// The help window "Info" with the 250 lines of DatenA/Info.txt. A file that
// cannot be read (missing, no regular file, beyond 16 MB) gives a message
// that names it and an empty list; the window is waited on all the same.
void showHelp(ProgramState& state, Toolkit& toolkit);

// The window "Zeitzonenkarte" with DatenA/Zeitzonenkarte.jpg at its own size.
// A picture that cannot be read gives a message that names it and leaves
// the window empty; it is waited on all the same.
void showMap(ProgramState& state, Toolkit& toolkit);

}  // namespace varerazezidedev
