#pragma once
// A zone of the time-zone database typed into the time-zone field
// ("Europe/Berlin") instead of the hours east of Greenwich.

#include <optional>
#include <string>

#include "calendar/TimeZoneRules.h"
#include "platform/TimeZoneDatabase.h"

namespace varerazezidedev {

// Whether the run reads the time-zone text as a zone's name: it holds a
// letter (a number of hours never does).
bool looksLikeZoneName(const std::string& text);

struct ZoneEntry {
    std::optional<TimeZoneRules> rules;  // the zone's rules, or nothing
    std::string refusal;                 // else the message's text, Windows-1252
};

// The window's name of the entry, and the companion's.
constexpr const char* zoneField = "im Feld Zeitzone";
constexpr const char* zoneOption = "mit --zeitzone";

// The zone of a typed name from the database folder `folder` (UTF-8). A
// name the database does not list is refused with a text that names the
// entry (`where`: zoneField or zoneOption) and gives two examples; a
// database that cannot be read with one that names its file. The texts
// quote the typed name as quotedEntry shows it.
ZoneEntry readZoneEntry(const std::string& typed, const std::string& folder, const char* where = zoneField);

}  // namespace varerazezidedev
