#include "form/AuxiliaryWindows.h"

#include "platform/Cp1252.h"
#include "platform/FileNames.h"
#include "platform/Platform.h"
#include "toolkit/ControlIds.h"

namespace varerazezidedev {
namespace {

constexpr std::size_t longestHelpLine = 63999;
// The largest help text read: 250 lines of the longest length shown, with
// their line ends, fit in 16 MB.
constexpr std::size_t longestHelpFile = 16 * 1024 * 1024;
constexpr const char* dataFileTitle = "Achtung!";

// Why a file of the data folder could not be read, as the message says it
// (Windows-1252).
std::string readFailureText(FileRead result) {
    switch (result) {
        case FileRead::Read: break;
        case FileRead::Missing: return "Es gibt sie nicht.";
        case FileRead::NotAFile: return "Sie ist keine gew\xF6hnliche Datei.";
        case FileRead::TooLarge: return "Sie ist zu gro\xDF.";
        case FileRead::Failed: break;
    }
    return "Das System verweigert sie, oder der Speicher reicht nicht.";
}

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
    const std::string file = dataFile(state, "Info.txt");
    const FileRead read = readWholeFile(file, longestHelpFile, bytes);
    if (read == FileRead::Read) {
        readHelpLines(bytes, state.helpLines);
        for (int entry = 1; entry <= helpLineCount; ++entry) {
            toolkit.addLine(ids::HelpList, state.helpLines[entry]);
        }
    } else {
        toolkit.messageBox(dataFileTitle, "Der Hilfetext " + utf8ToCp1252(file) +
                                              " l\xE4sst sich nicht lesen. " + readFailureText(read));
    }
    waitForCloseRequest(toolkit, ids::HelpWindow);
    toolkit.closeWindow(ids::HelpWindow);
}

void showMap(ProgramState& state, Toolkit& toolkit) {
    if (!toolkit.openWindow(ids::MapWindow, 0, 0, 1020, 707, "Zeitzonenkarte",
                            WindowKind::FixedCentred)) {
        return;
    }
    const std::string file = dataFile(state, "Zeitzonenkarte.jpg");
    if (toolkit.loadPicture(file)) {
        toolkit.createPictureView(ids::MapPicture, 10, 10, 100, 83);
    } else {
        toolkit.messageBox(dataFileTitle, "Die Karte " + utf8ToCp1252(file) +
                                              " l\xE4sst sich nicht lesen, oder sie ist kein JPEG-Bild.");
    }
    waitForCloseRequest(toolkit, ids::MapWindow);
    toolkit.closeWindow(ids::MapWindow);
}

}  // namespace varerazezidedev
