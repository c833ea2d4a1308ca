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

// What a lookup by the place's name put into the form, for the name it was
// looked up for: while the fields still hold it, a new name is looked up
// again instead of being computed with the old place's coordinates.
struct FilledPlace {
    std::string name;  // the place-name field's text after the lookup
    std::string latitudeText;
    std::string longitudeText;
    std::string timeZoneText;
    bool south = false;
    bool west = false;
};

// The zone that the nearest place gave typed coordinates, and the
// coordinates' texts it was found for: while the zone field still holds it,
// other coordinates look for their own zone again.
struct ZoneFromCoordinates {
    std::string zone;
    std::string latitudeText;
    std::string longitudeText;
    bool south = false;
    bool west = false;
};

struct ProgramState {
    StartupValues startup;
    FormValues formValues;
    CalculationState calculation;
    std::array<std::string, helpLineCount + 1> helpLines;  // entries 1 to 250
    std::optional<Gazetteer> gazetteer;  // read when a place is first looked up by its name
    std::optional<FilledPlace> filledPlace;
    std::optional<ZoneFromCoordinates> zoneFromCoordinates;
};

}  // namespace varerazezidedev
