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

// The zone of a typed name from the database folder `folder` (UTF-8). A
// name the database does not list is refused with a text that names the
// field and gives two examples; a database that cannot be read with one
// that names its file.
ZoneEntry readZoneEntry(const std::string& typed, const std::string& folder);

}  // namespace varerazezidedev
