#include "form/AuxiliaryWindows.h"

#include "platform/FileNames.h"
#include "platform/Platform.h"
#include "toolkit/ControlIds.h"

namespace varerazezidedev {
namespace {

constexpr std::size_t longestHelpLine = 63999;

std::string dataFile(const ProgramState& state, const char* name) {
    return state.startup.dataFolder + name;
}

// Waits for the close request of the auxiliary window, or Escape in it.
// Meanwhile the main form takes no input, so nothing clicked or typed there
// is stored or acts later; every other event, the main window's close box
// included, is discarded.
void waitForCloseRequest(Toolkit& toolkit, int windowId) {
    toolkit.setInputEnabled(ids::MainWindow, false);
    for (;;) {
        const EventKind event = toolkit.waitEvent();
        const bool closing = event == EventKind::CloseRequest || event == EventKind::EscapeKey;
        if (closing && toolkit.eventWindow() == windowId) break;
    }
    // The form takes input again before the auxiliary window goes, so that
    // the system gives it the activation.
    toolkit.setInputEnabled(ids::MainWindow, true);
}

}  // namespace

void readHelpLines(const std::string& bytes, std::array<std::string, helpLineCount + 1>& lines) {
    std::size_t position = 0;
    for (int entry = 1; entry <= helpLineCount; ++entry) {
        std::string line;
        while (position < bytes.size()) {
            const char c = bytes[position++];
            if (c == '\n' || c == '\0') break;
            if (c == '\r') {
                if (position < bytes.size()) ++position;
                break;
            }
            if (line.size() < longestHelpLine) line += c;
        }
        lines[entry] = line;
    }
}

void showHelp(ProgramState& state, Toolkit& toolkit) {
    if (!toolkit.openWindow(ids::HelpWindow, 129, 3, 542, 495, "Info", WindowKind::Resizable)) return;
    toolkit.createListView(ids::HelpList, 20, 10, 500, 470);
    toolkit.setAccessibleName(ids::HelpList, "Hilfetext");
    std::string bytes;
    if (readWholeFile(dataFile(state, "Info.txt"), bytes)) {
        readHelpLines(bytes, state.helpLines);
        for (int entry = 1; entry <= helpLineCount; ++entry) {
            toolkit.addLine(ids::HelpList, state.helpLines[entry]);
        }
    }
    waitForCloseRequest(toolkit, ids::HelpWindow);
    toolkit.closeWindow(ids::HelpWindow);
}

void showMap(ProgramState& state, Toolkit& toolkit) {
    if (!toolkit.openWindow(ids::MapWindow, 0, 0, 1020, 707, "Zeitzonenkarte",
                            WindowKind::FixedCentred)) {
        return;
    }
    if (toolkit.loadPicture(dataFile(state, "Zeitzonenkarte.jpg"))) {
        toolkit.createPictureView(ids::MapPicture, 10, 10, 100, 83);
    }
    waitForCloseRequest(toolkit, ids::MapWindow);
    toolkit.closeWindow(ids::MapWindow);
}

}  // namespace varerazezidedev
