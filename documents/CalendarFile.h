#pragma once
// The year as an iCalendar file (RFC 5545) for calendar programs: one event
// at every sunrise and one at every sunset, each at the instant of the
// printed second, written in UTC so that any calendar shows it in its own
// zone. Saved as the first 25 characters of the place name and ".ics".

#include <cstdint>
#include <optional>
#include <string>

#include "calendar/CalculationState.h"

namespace varerazezidedev {

// A text as an iCalendar TEXT value, UTF-8 in and out.
//
// Notes:    "\", ";" and "," get a "\" in front; a line break (CR LF, CR or
//           LF) becomes "\n". The other control characters, which TEXT
//           cannot hold, are left out.
std::string escapeCalendarText(const std::string& utf8);

// One content line as the file holds it: cut into pieces of at most 75
// octets, each piece after the first on a line of its own behind one blank
// (which counts in its 75), every line ended by CR LF. A cut never falls
// inside the bytes of one UTF-8 character.
std::string foldCalendarLine(const std::string& line);

// The instant of a printed time as an iCalendar UTC time.
//
// Given:    dayNumber     modifiedJulianDay of the table's date
//           localSeconds  the printed time in seconds after 0 h of that day;
//                         more than a day for a set printed from 24 h on
//           timeZone      hours east of Greenwich, also fractional or negative
//           summerTime    whether the table added the summer hour that day
// Returns:  "yyyymmddThhmmssZ" of the Gregorian calendar: the local time
//           less the zone and less the summer hour; nothing when the instant
//           lies outside the years 1 to 9999, which the format cannot write.
// Notes:    the zone is taken to the nearest whole second (the typed zone
//           5.45 is stored as 5.4499998).
std::optional<std::string> utcInstantText(std::int64_t dayNumber, int localSeconds,
                                          float timeZone, bool summerTime);

// The whole iCalendar text of a run's year, UTF-8 with CR LF.
//
// Given:    state         the run's data and filled year table
//           stampSeconds  UTC seconds since 1970 of the export (DTSTAMP)
// Returns:  one VCALENDAR named "Sonnenauf- und -untergang " + place + " " +
//           year, with an event "Sonnenaufgang 8:07:55" / "Sonnenuntergang
//           16:16:36" for every time the table prints, at its instant
//           (utcInstantText), without a duration, transparent (the time
//           stays free). Each event's UID is made of the table's date, the
//           kind and the place name, so importing a newer file of the same
//           place and year updates the events instead of adding them again.
//           Nothing when an instant lies outside the years 1 to 9999, as
//           every year 1 does: its Julian 1 January is 30 December of the
//           year before in the Gregorian calendar. The run then says so
//           and saves nothing.
// Notes:    a day without a rise or without a set has no event for it.
//           Dates up to 4 October 1582 are Julian in the table; the events
//           stand on the Gregorian dates of the same days (by day number),
//           and their description names the table's date. The table's rows
//           5 to 14 October 1582 repeat the days before the change of
//           calendars by day number and give no events.
std::optional<std::string> composeCalendar(const CalculationState& state,
                                           std::int64_t stampSeconds);

}  // namespace varerazezidedev
