#pragma once
// The rules of one zone of the time-zone database: which offset from
// Universal Time its clocks showed at any instant, and when they changed.
//
// The rules are read from a compiled zone file (TZif, RFC 8536): of version 2
// or later the 64-bit section and the footer, a POSIX TZ rule for the
// instants after the last stored change; of version 1 its one section of
// 32-bit instants, whose last change then holds. Reading the bytes needs no
// file system; the database folder and its files are in
// platform/TimeZoneDatabase.h.
//
// Instants are whole seconds since 1 January 1970 0 h UT, counted without
// leap seconds (as the zone files of the database count them); every year is
// a year of the proleptic Gregorian calendar.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varerazezidedev {

// A local time type: the offset its clocks show and what the database says
// of it.
struct ZoneTimeType {
    std::int32_t utcOffset = 0;  // seconds east of Greenwich (Berlin's CEST: 7200)
    bool isDst = false;          // the database's flag (negative in Dublin's winter)
    std::string abbreviation;    // "CEST", "LMT", "-03"
};

// The time in force at one instant.
struct ZoneInstant {
    std::int32_t utcOffset = 0;       // seconds east of Greenwich
    bool isDst = false;               // the database's flag
    // The offset of the zone's standard time then: the offset itself outside
    // summer time, else the standard time the summer time is ahead of (of
    // the standard periods before and after a saving period, the one it is
    // least ahead of).
    std::int32_t standardOffset = 0;
    // The clocks are ahead of the zone's other time of the year: the saving
    // period where it adds time, and Dublin's summer (which the database
    // writes as standard time with a negative saving in winter).
    bool summerTime = false;
};

// One change of the clocks.
struct ZoneTransition {
    std::int64_t instant = 0;  // the first second of the new time, UT
    ZoneInstant before;
    ZoneInstant after;
};

// A day of the POSIX TZ rule: "Jn" (1 to 365, 29 February never counted),
// "n" (0 to 365, counting it) or "Mm.w.d" (weekday d, 0 = Sunday, of week w,
// 5 = the last, of month m), at `time` seconds of local time, which the
// extension of RFC 8536 lets run from -167 h to +167 h.
struct PosixRuleDay {
    enum class Kind { JulianNoLeap, ZeroBased, MonthWeekDay };
    Kind kind = Kind::MonthWeekDay;
    int day = 0;    // Jn: 1 to 365; n: 0 to 365
    int month = 0;  // Mm.w.d
    int week = 0;
    int weekday = 0;
    std::int32_t time = 7200;  // the default 2:00:00
};

// A POSIX TZ rule such as "CET-1CEST,M3.5.0,M10.5.0/3" or "<-03>3".
struct PosixTimeZone {
    ZoneTimeType standard;
    bool hasDaylightSaving = false;
    ZoneTimeType daylight;  // its offset defaults to one hour ahead of standard
    PosixRuleDay start;     // in the local standard time
    PosixRuleDay end;       // in the local daylight-saving time

    // The type in force at an instant, decided with the rule of the UT
    // year of the instant.
    const ZoneTimeType& typeAt(std::int64_t instant) const;
    // The UT instants at which saving starts and ends in a year.
    std::int64_t startInstant(std::int64_t year) const;
    std::int64_t endInstant(std::int64_t year) const;
};

// Reads a POSIX TZ rule. std and dst names: three or more letters, or
// "<...>" of letters, digits, '+' and '-'; offsets [+-]hh[:mm[:ss]] west of
// Greenwich (hours 0 to 24); rule times [+-]hh[:mm[:ss]] with hours 0 to 167.
// Nothing for a text that is no such rule, or with a saving time but no
// dates (the files of the database always give them).
std::optional<PosixTimeZone> parsePosixTimeZone(const std::string& text);

class TimeZoneRules {
public:
    // The rules of a zone file's bytes. Nothing for bytes that are not a
    // zone file, that hold leap seconds (the "right/" files: their instants
    // count them), or whose footer is not a rule.
    static std::optional<TimeZoneRules> fromTzif(const std::string& bytes);

    // The time in force at an instant. Before the first change: the file's
    // first type, the local mean time of the zone's place; after the last
    // stored change: the footer rule, or where the file has none (version 1,
    // or an empty footer) the time of that change.
    ZoneInstant at(std::int64_t instant) const;

    // The time in force at a local clock time, in seconds since 1 January
    // 1970 0 h of the zone's clocks. A clock time that the clocks skipped,
    // or showed twice, is read in the time before the change (as Python's
    // zoneinfo reads it with fold 0).
    ZoneInstant atLocalTime(std::int64_t localSeconds) const;

    // The changes at the instants from `from` to `to`, both included, in
    // order of time.
    std::vector<ZoneTransition> transitionsBetween(std::int64_t from, std::int64_t to) const;

private:
    struct Period {
        std::int64_t start = 0;  // the period's first second (the first: none)
        ZoneInstant time;
    };
    ZoneInstant footerAt(std::int64_t instant) const;

    std::vector<Period> periods_;  // periods_[0] is the time before the first change
    std::optional<PosixTimeZone> footer_;
};

}  // namespace varerazezidedev
