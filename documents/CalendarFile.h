#pragma once
// The year as an iCalendar file (RFC 5545) for calendar programs: one event
// at every sunrise and one at every sunset, each a minute long from the
// instant of the printed second, written in UTC so that any calendar shows
// it in its own zone, if asked with a reminder some minutes before each; or
// one all-day event a day with both times in its title. The run saves it
// under the place's name and ".ics" (runDocumentFileName, DocumentFile.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The two forms of the calendar file: an event at every printed time, or
// one all-day event per day that names both times.
enum class CalendarForm { Events, AllDay };

// How long before its event a reminder may come: three hours, time enough
// to prepare for the moment itself.
constexpr int longestReminderMinutes = 180;

// The calendar text of a run's year and what it had to leave out.
struct ComposedCalendar {
    std::string text;  // UTF-8 with CR LF; empty when it would hold no event at all
    std::size_t events = 0;
    // Windows-1252, one per event left out because iCalendar cannot write
    // its date, in the table's order: its kind and the table's date,
    // "Sonnenuntergang am 31.12.9999", "ganzt\xE4giger Termin am 1.1.1".
    std::vector<std::string> leftOut;
};

// The SEQUENCE of every event of a file made at `stampSeconds` (UTC seconds
// since 1970): the whole minutes since 1970, 0 before. A newer file has the
// higher number or, within the same minute, the same number and the later
// DTSTAMP, which is how iTIP orders two versions of an event; a fixed clock
// gives the same file. Minutes stay within a 32-bit INTEGER until the year
// 6053, seconds would leave it in 2038.
std::int64_t calendarSequence(std::int64_t stampSeconds);

// The whole iCalendar text of a run's year.
//
// Given:    state         the run's data and filled year table
//           stampSeconds  UTC seconds since 1970 of the export (DTSTAMP,
//                         LAST-MODIFIED and calendarSequence)
//           form          events at the times, or one all-day event a day
//           reminderMinutes  given (0 to longestReminderMinutes): every
//                         event of the form Events carries one display
//                         alarm that many minutes before its start
// Returns:  one VCALENDAR named "Sonnenauf- und -untergang " + place + " " +
//           year. In the form Events an event "Sonnenaufgang 8:07:55" /
//           "Sonnenuntergang 16:16:36" for every time the table prints, from
//           its instant (utcInstantText) to one minute later, both in UTC. In
//           the form AllDay an event "SA 8:07:55 \xB7 SU 16:16:36" for every
//           day, from its date to the next (VALUE=DATE); a missing time reads
//           "keiner", as in the table's sample day, and a date that a named
//           zone's clocks skipped is "Datum entf\xE4llt (Datumsgrenze)". Every event is
//           transparent (the time stays free). Each event's UID is made of
//           the table's date, the kind (SA, SU, TAG) and the place name, so
//           importing a newer file of the same place and year updates the
//           events instead of adding them again. With a reminder the
//           events stay as they are without one, each with a VALARM
//           (ACTION:DISPLAY, TRIGGER:-PT10M) before its END:VEVENT, saying
//           "Sonnenaufgang um 6:12:08 in 10 Minuten" ("in 1 Minute"), at 0
//           minutes "Sonnenaufgang jetzt, 6:12:08"; all-day events get none.
// Notes:    a day without a rise or without a set has no event for it in
//           the form Events; a date that a named zone's clocks showed twice
//           has the events of its other showing too (UID kinds SA2, SU2). An event whose start or end falls outside the
//           years 1 to 9999, which the format cannot write, is left out and
//           named in `leftOut` (the Julian 1 and 2 January of the year 1 fall
//           in the Gregorian year 0; the set of 31.12.9999 west of about
//           UTC-7 falls in the year 10000). Dates up to 4 October 1582 are
//           Julian in the table; the events stand on the Gregorian dates of
//           the same days (by day number), and their description names the
//           table's date. The table's rows 5 to 14 October 1582 repeat the
//           days before the change of calendars by day number and give no
//           events. A file without any event is not saved: the run says why
//           (the year beyond the format, or no rise and set all year).
ComposedCalendar composeCalendar(const CalculationState& state, std::int64_t stampSeconds,
                                 CalendarForm form = CalendarForm::Events,
                                 std::optional<int> reminderMinutes = std::nullopt);

}  // namespace varerazezidedev
