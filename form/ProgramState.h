#pragma once
// Everything the program keeps from start to end, owned by main and passed
// by reference: the start-up values, the form's texts, the last run's
// results with the year table, the help lines and the gazetteer.

#include <array>
#include <optional>
#include <string>

#include "calendar/CalculationState.h"
#include "documents/DocumentFile.h"
#include "run/FormValues.h"
#include "gazetteer/Gazetteer.h"

namespace varerazezidedev {

// Computed once at start and never changed.
struct StartupValues {
    std::string programFolder;  // UTF-8, trailing separator
    std::string dataFolder;     // the DatenA folder with the help text and the map, UTF-8
    SaveFolder documentFolder;  // where documents are saved
    SaveFolder fallbackFolder;  // where they go when documentFolder may not be written
    std::string userName;       // Windows-1252
    std::string startTimeText;  // "9 Uhr, 5 Min, 3 Sek."
    std::string greetingText;   // "Guten Morgen " + user name + " !"
    std::string buildDateText;  // the version's date, "04.01.27"
};

constexpr int helpLineCount = 250;

struct ProgramState {
    StartupValues startup;
    FormValues formValues;
    CalculationState calculation;
    std::array<std::string, helpLineCount + 1> helpLines;  // entries 1 to 250
    std::optional<Gazetteer> gazetteer;  // read when a place is first looked up by its name
};

}  // namespace varerazezidedev
