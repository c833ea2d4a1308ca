// The window program: one program state, the Linux platform and the GTK
// toolkit, handed to the main form until the user ends the program.

#include "backends/gtk/GtkToolkit.h"
#include "form/MainForm.h"
#include "form/ProgramState.h"
#include "platform/SystemPlatform.h"

int main() {
    varerazezidedev::ProgramState state;
    varerazezidedev::SystemPlatform platform;
    varerazezidedev::GtkToolkit toolkit;
    return varerazezidedev::runProgram(state, toolkit, platform);
}
