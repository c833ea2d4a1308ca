#pragma once
// varerazezidedev-tabelle: the calculation run of the window program from the
// command line. The options fill the same entries that the form hands over,
// and the same run with the same checks writes the same document; only the
// pauses and tones are left out. What the run returns is printed.

#include <ostream>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace varerazezidedev {

// Exit statuses of the companion.
constexpr int companionSaved = 0;
constexpr int companionRefused = 1;   // a check refused the input, or the document could not be saved
constexpr int companionUsageError = 2;

// Runs the companion with its arguments (UTF-8, without the program name).
// Messages go to `err`; the lines the window shows under "Hinweise" after
// the run (status line, today's line, save notice) and the document's path
// to `out`, both in UTF-8.
int runCompanion(const std::vector<std::string>& arguments, Platform& platform, std::ostream& out,
                 std::ostream& err);

}  // namespace varerazezidedev
