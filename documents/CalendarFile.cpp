#include "documents/CalendarFile.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "documents/TableCaptions.h"
#include "documents/TableDays.h"
#include "platform/Cp1252.h"

namespace varerazezidedev {
namespace {

constexpr std::size_t longestLineOctets = 75;
constexpr std::int64_t secondsPerDay = 86400;
constexpr std::int64_t secondsPerHour = 3600;
// Modified Julian day number of 1 January 1970, where the clock's seconds start.
constexpr std::int64_t dayNumberOf1970 = 40587;
constexpr std::int64_t firstWritableYear = 1;
constexpr std::int64_t lastWritableYear = 9999;
// The 64-bit FNV-1a hash that marks a place in the UIDs: its start and prime.
constexpr std::uint64_t fnvOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t fnvPrime = 1099511628211ull;

// What every event's description says about its time (Windows-1252).
constexpr const char* meaningText =
    "Die Zeit gilt f\xFCr die Mitte der Sonne am wahren Horizont, ohne Refraktion.";

// The characters that a TEXT value cannot hold; a tab it can.
bool isControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string fourDigits(std::int64_t n) {
    char text[24];
    std::snprintf(text, sizeof text, "%04lld", static_cast<long long>(n));
    return text;
}

// A UTC instant, seconds since 0 h of day number 0, as "yyyymmddThhmmssZ".
std::optional<std::string> utcText(std::int64_t seconds) {
    // The day, rounded down also before day 0, and the seconds into it.
    const std::int64_t day = seconds >= 0 ? seconds / secondsPerDay
                                          : -((-seconds + secondsPerDay - 1) / secondsPerDay);
    const std::int64_t ofDay = seconds - day * secondsPerDay;
    const CivilDate date = gregorianDate(day);
    if (date.year < firstWritableYear || date.year > lastWritableYear) return std::nullopt;
    return fourDigits(date.year) + twoDigits(date.month) + twoDigits(date.day) + "T" +
           twoDigits(static_cast<int>(ofDay / secondsPerHour)) +
           twoDigits(static_cast<int>(ofDay / 60 % 60)) +
           twoDigits(static_cast<int>(ofDay % 60)) + "Z";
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

// The description of an event (Windows-1252, lines apart by LF).
std::string description(const CalculationState& state, const TableDay& day) {
    const RunParameters& p = state.parameters;
    std::string text = meaningText;
    text += "\nBreite " + coordinate(p.latitudeSexagesimal, p.latitude, p.latitudeSign < 0 ? "S" : "N");
    text += ", L\xE4nge " + coordinate(p.longitudeSexagesimal, p.longitude, p.longitudeSign < 0 ? "W" : "E");
    text += "\n" + timeZoneStatement(p.timeZone);
    if (day.summerTime) text += ", Sommerzeit";
    if (isJulianDate(p.year, day.month, day.day)) {
        text += "\nDatum der Tabelle: " + std::to_string(day.day) + "." + std::to_string(day.month) +
                "." + std::to_string(p.year) + " (julianischer Kalender)";
    }
    return text;
}

// A property whose value is a typed or composed text (Windows-1252).
std::string textProperty(const std::string& name, const std::string& cp1252Value) {
    return foldCalendarLine(name + ":" + escapeCalendarText(cp1252ToUtf8(cp1252Value)));
}

struct EventKind {
    const char* summary;  // "Sonnenaufgang"
    const char* uidMark;  // "SA"
};
const EventKind riseKind{"Sonnenaufgang", "SA"};
const EventKind setKind{"Sonnenuntergang", "SU"};

}  // namespace

std::string escapeCalendarText(const std::string& utf8) {
    std::string escaped;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\\' || c == ';' || c == ',') {
            escaped += '\\';
            escaped += c;
        } else if (c == '\r' || c == '\n') {
            escaped += "\\n";
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        } else if (!isControl(static_cast<unsigned char>(c))) {
            escaped += c;
        }
    }
    return escaped;
}

std::string foldCalendarLine(const std::string& line) {
    std::string folded;
    std::size_t start = 0;
    std::size_t room = longestLineOctets;
    while (line.size() - start > room) {
        std::size_t cut = start + room;
        // Back to the first byte of the character that the cut would split.
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        folded += line.substr(start, cut - start) + "\r\n ";
        start = cut;
        room = longestLineOctets - 1;
    }
    return folded + line.substr(start) + "\r\n";
}

std::optional<std::string> utcInstantText(std::int64_t dayNumber, int localSeconds,
                                          float timeZone, bool summerTime) {
    const std::int64_t zoneSeconds = std::llround(static_cast<double>(timeZone) * secondsPerHour);
    return utcText(dayNumber * secondsPerDay + localSeconds - zoneSeconds -
                   (summerTime ? secondsPerHour : 0));
}

std::optional<std::string> composeCalendar(const CalculationState& state,
                                           std::int64_t stampSeconds) {
    const RunParameters& p = state.parameters;
    const std::optional<std::string> stamp = utcText(dayNumberOf1970 * secondsPerDay + stampSeconds);
    if (!stamp) return std::nullopt;
    std::string text = foldCalendarLine("BEGIN:VCALENDAR");
    text += foldCalendarLine("VERSION:2.0");
    text += foldCalendarLine("PRODID:-//Varerazezidedev//Sonnenauf- und -untergang//DE");
    text += foldCalendarLine("CALSCALE:GREGORIAN");
    text += textProperty("X-WR-CALNAME", "Sonnenauf- und -untergang " + p.placeName + " " +
                                             std::to_string(p.year));
    const std::string mark = placeMark(p.placeName);
    std::int64_t lastDayNumber = std::numeric_limits<std::int64_t>::min();
    for (const TableDay& day : tableDays(state)) {
        // The table's 5 to 14 October 1582 repeat earlier days by day number.
        if (day.dayNumber <= lastDayNumber) continue;
        lastDayNumber = day.dayNumber;
        const std::string date = fourDigits(p.year) + twoDigits(day.month) + twoDigits(day.day);
        for (const auto& [kind, time] : {std::pair{riseKind, day.rise}, std::pair{setKind, day.set}}) {
            if (!time.present) continue;
            const std::optional<std::string> start =
                utcInstantText(day.dayNumber, time.secondsOfDay(), p.timeZone, day.summerTime);
            if (!start) return std::nullopt;
            text += foldCalendarLine("BEGIN:VEVENT");
            text += foldCalendarLine("UID:" + date + "-" + kind.uidMark + "-" + mark +
                                     "@varerazezidedev");
            text += foldCalendarLine("DTSTAMP:" + *stamp);
            text += foldCalendarLine("DTSTART:" + *start);
            text += textProperty("SUMMARY", std::string(kind.summary) + " " +
                                                hoursMinutesSeconds(time.secondsOfDay()));
            text += textProperty("DESCRIPTION", description(state, day));
            text += foldCalendarLine("TRANSP:TRANSPARENT");
            text += foldCalendarLine("END:VEVENT");
        }
    }
    return text + foldCalendarLine("END:VCALENDAR");
}

}  // namespace varerazezidedev
