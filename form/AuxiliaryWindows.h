#pragma once
// "Hilfe" and "Zeitzonenkarte": the help text and the time-zone map from
// the data folder beside the program, each in a window of its own that
// the program waits on until it is closed.

#include "form/ProgramState.h"
#include "form/Toolkit.h"

namespace varerazezidedev {

void showHelp(ProgramState& state, Toolkit& toolkit);
void showMap(ProgramState& state, Toolkit& toolkit);

}  // namespace varerazezidedev
