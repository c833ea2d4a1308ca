#include "documents/CalendarFile.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>
#include <tuple>

#include "calendar/CivilDate.h"
#include "documents/HorizonTexts.h"
#include "documents/TableCaptions.h"
#include "documents/TableDays.h"
#include "platform/Cp1252.h"

namespace varerazezidedev {
namespace {

constexpr std::size_t longestLineOctets = 75;
constexpr std::int64_t secondsPerDay = 86400;
constexpr std::int64_t secondsPerHour = 3600;
constexpr std::int64_t firstWritableYear = 1;
constexpr std::int64_t lastWritableYear = 9999;
// The 64-bit FNV-1a hash that marks a place in the UIDs: its start and prime.
constexpr std::uint64_t fnvOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t fnvPrime = 1099511628211ull;

// Every event lasts one minute: an event without an end is shown an hour
// long by some calendars and refused by others, and one that ends at its
// start is refused too.
constexpr std::int64_t eventSeconds = 60;
constexpr std::int64_t secondsPerMinute = 60;

// The word of a missing time in the all-day title, as the table's sample
// day writes it.
constexpr const char* noTimeWord = "keiner";
// The all-day title of a date that the zone's clocks skipped (Windows-1252).
constexpr const char* skippedDateTitle = "Datum entf\xE4llt (Datumsgrenze)";
// Between the two times of the all-day title (Windows-1252 middle dot).
constexpr const char* titleSeparator = " \xB7 ";

// What every event's description says about its time, or the two times of
// an all-day event (Windows-1252).
constexpr const char* meaningText =
    "Die Zeit gilt f\xFCr die Mitte der Sonne am wahren Horizont, ohne Refraktion.";
constexpr const char* meaningOfBothText =
    "Die Zeiten gelten f\xFCr die Mitte der Sonne am wahren Horizont, ohne Refraktion.";

// The characters that a TEXT value cannot hold; a tab it can.
bool isControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

std::string twoDigits(int n) {
    if (n < 0 || n > 99) return (n < 10 ? "0" : "") + std::to_string(n);
    const char digits[2] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    return std::string(digits, 2);
}

std::string fourDigits(std::int64_t n) {
    if (n >= 0 && n <= 9999) {
        const char digits[4] = {static_cast<char>('0' + n / 1000), static_cast<char>('0' + n / 100 % 10),
                                static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
        return std::string(digits, 4);
    }
    char text[24];
    std::snprintf(text, sizeof text, "%04lld", static_cast<long long>(n));
    return text;
}

// A day number as the iCalendar date "yyyymmdd" of the Gregorian calendar;
// nothing outside the years 1 to 9999.
std::optional<std::string> dateText(std::int64_t dayNumber) {
    const CivilDate date = civilFromDays(dayNumber - dayNumberOf1970);
    if (date.year < firstWritableYear || date.year > lastWritableYear) return std::nullopt;
    return fourDigits(date.year) + twoDigits(date.month) + twoDigits(date.day);
}

// A UTC instant, seconds since 0 h of day number 0, as "yyyymmddThhmmssZ".
std::optional<std::string> utcText(std::int64_t seconds) {
    // The day, rounded down also before day 0, and the seconds into it.
    const std::int64_t day = floorDivide(seconds, secondsPerDay);
    const std::int64_t ofDay = seconds - day * secondsPerDay;
    const std::optional<std::string> date = dateText(day);
    if (!date) return std::nullopt;
    return *date + "T" + twoDigits(static_cast<int>(ofDay / secondsPerHour)) +
           twoDigits(static_cast<int>(ofDay / secondsPerMinute % 60)) +
           twoDigits(static_cast<int>(ofDay % secondsPerMinute)) + "Z";
}

// The instant of a printed time, seconds since 0 h of day number 0 (UTC).
std::int64_t utcSeconds(std::int64_t dayNumber, int localSeconds, float timeZone, bool summerTime) {
    const std::int64_t zoneSeconds = std::llround(static_cast<double>(timeZone) * secondsPerHour);
    return dayNumber * secondsPerDay + localSeconds - zoneSeconds -
           (summerTime ? secondsPerHour : 0);
}

// The instant in UT of a time printed in a named zone's civil time, whose
// offset from UT (seconds) held at that instant.
std::int64_t civilUtcSeconds(std::int64_t dayNumber, int localSeconds, std::int32_t offset) {
    return dayNumber * secondsPerDay + localSeconds - offset;
}

// A short, stable mark of the place name for the UIDs (64-bit FNV-1a in hex):
// UIDs stay plain ASCII whatever the name holds.
std::string placeMark(const std::string& placeName) {
    std::uint64_t hash = fnvOffsetBasis;
    for (unsigned char c : placeName) {
        hash ^= c;
        hash *= fnvPrime;
    }
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// "48° 08' 14'' N (48.137222°N)", Windows-1252.
std::string coordinate(const std::string& sexagesimal, float degrees, const char* letter) {
    return formatDegreesMinutesSeconds(sexagesimal) + letter + " (" +
           formatDecimalDegrees(degrees) + "\xB0" + letter + ")";
}

// The table's date of a day, "31.12.9999".
std::string tableDateText(const TableDay& day, int year) {
    return std::to_string(day.day) + "." + std::to_string(day.month) + "." + std::to_string(year);
}

// The description of an event (Windows-1252, lines apart by LF).
std::string description(const CalculationState& state, const TableDay& day, CalendarForm form) {
    const RunParameters& p = state.parameters;
    const std::string convention = conventionLine(p);
    std::string text = !convention.empty()                ? convention
                       : form == CalendarForm::AllDay ? meaningOfBothText
                                                      : meaningText;
    text += "\nBreite " + coordinate(p.latitudeSexagesimal, p.latitude, p.latitudeSign < 0 ? "S" : "N");
    text += ", L\xE4nge " + coordinate(p.longitudeSexagesimal, p.longitude, p.longitudeSign < 0 ? "W" : "E");
    text += "\n" + timeZoneStatement(p);
    if (day.summerTime) text += ", Sommerzeit";
    if (isJulianDate(p.year, day.month, day.day)) {
        text += "\nDatum der Tabelle: " + tableDateText(day, p.year) + " (julianischer Kalender)";
    }
    return text;
}

// Appends a TEXT value escaped as escapeCalendarText escapes it.
void appendEscaped(std::string& out, const std::string& utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\r' || c == '\n') {
            out += "\\n";
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        } else if (!isControl(static_cast<unsigned char>(c))) {
            out += c;
        }
    }
}

// Appends one content line folded as foldCalendarLine folds it.
void appendFolded(std::string& out, std::string_view line) {
    std::size_t start = 0;
    std::size_t room = longestLineOctets;
    while (line.size() - start > room) {
        std::size_t cut = start + room;
        // Back to the first byte of the character that the cut would split.
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        out.append(line.substr(start, cut - start));
        out += "\r\n ";
        start = cut;
        room = longestLineOctets - 1;
    }
    out.append(line.substr(start));
    out += "\r\n";
}

// Appends a property whose value is a typed or composed text (Windows-1252).
void appendTextProperty(std::string& out, const std::string& name, const std::string& cp1252Value) {
    std::string line = name;
    line += ':';
    appendEscaped(line, cp1252ToUtf8(cp1252Value));
    appendFolded(out, line);
}

// A property whose value is a typed or composed text (Windows-1252).
std::string textProperty(const std::string& name, const std::string& cp1252Value) {
    std::string line;
    appendTextProperty(line, name, cp1252Value);
    return line;
}

struct EventKind {
    const char* summary;  // "Sonnenaufgang"
    const char* uidMark;  // "SA"
};
const EventKind riseKind{"Sonnenaufgang", "SA"};
const EventKind setKind{"Sonnenuntergang", "SU"};
// The rise and the set of a date's second showing.
const EventKind riseAgainKind{"Sonnenaufgang", "SA2"};
const EventKind setAgainKind{"Sonnenuntergang", "SU2"};
// What the note of a left-out all-day event calls it (Windows-1252).
constexpr const char* allDayKind = "ganzt\xE4giger Termin";
constexpr const char* allDayUidMark = "TAG";

// "SA 8:07:55 · SU 16:16:36", "SA keiner · SU 15:02:44" (Windows-1252).
std::string allDayTitle(const TableDay& day) {
    if (day.dateSkipped) return skippedDateTitle;
    const auto shown = [](const PrintedTime& time) {
        return time.present ? hoursMinutesSeconds(time.secondsOfDay()) : std::string(noTimeWord);
    };
    return "SA " + shown(day.rise) + titleSeparator + "SU " + shown(day.set);
}

// The reminder of an event: a display alarm `minutes` before its start,
// its text saying what comes and when (Windows-1252 in, as the titles).
std::string reminderLines(const std::string& kindSummary, const std::string& time, int minutes) {
    const std::string text =
        minutes == 0 ? kindSummary + " jetzt, " + time
                     : kindSummary + " um " + time + " in " + std::to_string(minutes) +
                           (minutes == 1 ? " Minute" : " Minuten");
    return foldCalendarLine("BEGIN:VALARM") + foldCalendarLine("ACTION:DISPLAY") +
           foldCalendarLine("TRIGGER:-PT" + std::to_string(minutes) + "M") +
           textProperty("DESCRIPTION", text) + foldCalendarLine("END:VALARM");
}

// The lines that every event of one file has behind its UID: when the file
// was made, and its version of the event.
std::string stampLines(std::int64_t stampSeconds) {
    // A clock outside the years the format writes (never a real one)
    // stamps the file as of 1970.
    const std::string stamp =
        utcText(dayNumberOf1970 * secondsPerDay + stampSeconds).value_or("19700101T000000Z");
    return foldCalendarLine("DTSTAMP:" + stamp) + foldCalendarLine("LAST-MODIFIED:" + stamp) +
           foldCalendarLine("SEQUENCE:" + std::to_string(calendarSequence(stampSeconds)));
}

}  // namespace

std::string escapeCalendarText(const std::string& utf8) {
    std::string escaped;
    appendEscaped(escaped, utf8);
    return escaped;
}

std::string foldCalendarLine(const std::string& line) {
    std::string folded;
    appendFolded(folded, line);
    return folded;
}

std::optional<std::string> utcInstantText(std::int64_t dayNumber, int localSeconds,
                                          float timeZone, bool summerTime) {
    return utcText(utcSeconds(dayNumber, localSeconds, timeZone, summerTime));
}

std::int64_t calendarSequence(std::int64_t stampSeconds) {
    return stampSeconds > 0 ? stampSeconds / secondsPerMinute : 0;
}

ComposedCalendar composeCalendar(const CalculationState& state, std::int64_t stampSeconds,
                                 CalendarForm form, std::optional<int> reminderMinutes) {
    const RunParameters& p = state.parameters;
    ComposedCalendar calendar;
    const std::string shared = stampLines(stampSeconds);
    const std::string mark = placeMark(p.placeName);
    // The events go straight into one buffer, about 470 bytes each.
    std::string events;
    events.reserve(2 * 370 * 480);
    // The description differs from day to day only by the summer time, but
    // on the table's Julian dates: its two lines are composed once.
    std::string descriptionLines[2];
    const auto appendDescription = [&](const TableDay& day) {
        if (isJulianDate(p.year, day.month, day.day)) {
            appendTextProperty(events, "DESCRIPTION", description(state, day, form));
            return;
        }
        std::string& lines = descriptionLines[day.summerTime ? 1 : 0];
        if (lines.empty()) appendTextProperty(lines, "DESCRIPTION", description(state, day, form));
        events += lines;
    };
    const auto addEvent = [&](const TableDay& day, const char* uidMark, const std::string& when,
                              const std::string& summary, const std::string& reminder = {}) {
        const std::string date = fourDigits(p.year) + twoDigits(day.month) + twoDigits(day.day);
        appendFolded(events, "BEGIN:VEVENT");
        appendFolded(events, "UID:" + date + "-" + uidMark + "-" + mark + "@varerazezidedev");
        events += shared;
        events += when;
        appendTextProperty(events, "SUMMARY", summary);
        appendDescription(day);
        appendFolded(events, "TRANSP:TRANSPARENT");
        events += reminder;
        appendFolded(events, "END:VEVENT");
        ++calendar.events;
    };

    std::int64_t lastDayNumber = std::numeric_limits<std::int64_t>::min();
    for (const TableDay& day : tableDays(state)) {
        // The table's 5 to 14 October 1582 repeat earlier days by day number.
        if (day.dayNumber <= lastDayNumber) continue;
        lastDayNumber = day.dayNumber;
        if (form == CalendarForm::AllDay) {
            const std::optional<std::string> first = dateText(day.dayNumber);
            const std::optional<std::string> next = dateText(day.dayNumber + 1);
            if (first && next) {
                addEvent(day, allDayUidMark,
                         foldCalendarLine("DTSTART;VALUE=DATE:" + *first) +
                             foldCalendarLine("DTEND;VALUE=DATE:" + *next),
                         allDayTitle(day));
            } else {
                calendar.leftOut.push_back(std::string(allDayKind) + " am " + tableDateText(day, p.year));
            }
            continue;
        }
        // A date that a named zone's clocks showed twice has the rise and
        // the set of its other showing as well, which its row has no room for.
        const std::tuple<EventKind, PrintedTime, std::int32_t> printed[] = {
            {riseKind, day.rise, day.riseOffset}, {setKind, day.set, day.setOffset},
            {riseAgainKind, day.otherRise, day.otherRiseOffset}, {setAgainKind, day.otherSet, day.otherSetOffset}};
        for (const auto& [kind, time, offset] : printed) {
            if (!time.present) continue;
            const std::int64_t instant =
                p.timeZoneName.empty()
                    ? utcSeconds(day.dayNumber, time.secondsOfDay(), p.timeZone, day.summerTime)
                    : civilUtcSeconds(day.dayNumber, time.secondsOfDay(), offset);
            const std::optional<std::string> start = utcText(instant);
            const std::optional<std::string> end = utcText(instant + eventSeconds);
            if (!start || !end) {
                calendar.leftOut.push_back(std::string(kind.summary) + " am " + tableDateText(day, p.year));
                continue;
            }
            const std::string shown = hoursMinutesSeconds(time.secondsOfDay());
            addEvent(day, kind.uidMark,
                     foldCalendarLine("DTSTART:" + *start) + foldCalendarLine("DTEND:" + *end),
                     std::string(kind.summary) + " " + shown,
                     reminderMinutes ? reminderLines(kind.summary, shown, *reminderMinutes) : "");
        }
    }
    if (calendar.events == 0) return calendar;

    std::string& text = calendar.text;
    text.reserve(events.size() + 512);
    appendFolded(text, "BEGIN:VCALENDAR");
    appendFolded(text, "VERSION:2.0");
    appendFolded(text, "PRODID:-//Varerazezidedev//Sonnenauf- und -untergang//DE");
    appendFolded(text, "CALSCALE:GREGORIAN");
    appendTextProperty(text, "X-WR-CALNAME", "Sonnenauf- und -untergang " + p.placeName + " " +
                                                 std::to_string(p.year));
    // The published times say so in the calendar's own description too,
    // which calendar programs show beside its name.
    if (const std::string convention = conventionLine(p); !convention.empty()) {
        appendTextProperty(text, "X-WR-CALDESC", convention);
    }
    text += events;
    appendFolded(text, "END:VCALENDAR");
    return calendar;
}

}  // namespace varerazezidedev
