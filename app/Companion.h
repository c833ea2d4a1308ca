#pragma once
// varerazezidedev-tabelle: the calculation run of the window program from the
// command line. The options fill the same form through a toolkit without
// windows, and the same run with the same checks writes the same document;
// only the pauses and tones are left out.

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
// Messages go to `err`, the hint lines of the run and the document's path to
// `out`, both in UTF-8.
int runCompanion(const std::vector<std::string>& arguments, Platform& platform, std::ostream& out,
                 std::ostream& err);

}  // namespace varerazezidedev
