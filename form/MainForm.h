#pragma once
// The main form: start-up texts, the form's defaults, the window with its
// controls, and the event loop that dispatches the five buttons.

#include "form/ProgramState.h"
#include "platform/Platform.h"
#include "platform/ProgramLayout.h"
#include "toolkit/Toolkit.h"

namespace varerazezidedev {

// The start-up values: program folder, data folder, save folders, user
// name, start time, greeting and build date, read from the platform once.
StartupValues determineStartupValues(Platform& platform);

// The greeting for an hour of the clock: 0-11 "Guten Morgen ", 12-16
// "Guten Tag ", 17-19 "Guten Abend ", 20-23 "Gute Nacht ".
const char* greetingForHour(int hour);

// Builds the main window from the form's texts with the preset choices.
// False when the window or the keyboard cannot be opened; the message has
// been shown then and the program is to end.
bool buildMainForm(const ProgramState& state, Toolkit& toolkit);

// Start-up, form and event loop until "Ende" or the close box; returns the
// program's exit status: 0, or 1 after the message that the window or the
// keyboard cannot be opened.
int runProgram(ProgramState& state, Toolkit& toolkit, Platform& platform);

}  // namespace varerazezidedev
