#pragma once
// The year table in the civil time of a named zone of the time-zone
// database: each rise and each set in the offset that the zone's clocks
// showed at its own instant (standard time, summer time, double summer time
// or, before the zone's first rule, the local mean time of its place).

#include <array>
#include <cstdint>
#include <string>

#include "calendar/CalendarRules.h"
#include "calendar/RunParameters.h"
#include "calendar/YearTable.h"
#include "calendar/TimeZoneRules.h"

namespace varerazezidedev {

// The offsets in which a day's two printed times are written.
struct CivilOffsets {
    std::int32_t rise = 0;  // seconds east of Greenwich
    std::int32_t set = 0;
    bool riseInSummerTime = false;
    bool setInSummerTime = false;
    bool noonInSummerTime = false;  // the day counts as a day of summer time
    // The zone's clocks skipped the whole date, jumping across the date line
    // (Samoa's 30.12.2011): it has no rise and no set there.
    bool dateSkipped = false;
    // A date the clocks showed twice, once on each side of a jump back
    // across the date line (Alaska's 18.10.1867): the rise and the set of
    // its other showing, which the row has no room for, as formatDayEntry
    // writes them (empty on every other date), and their offsets.
    std::string otherEntry;
    std::int32_t otherRise = 0;
    std::int32_t otherSet = 0;
};

// One slot per DayKey, as the year table's.
using CivilOffsetTable = std::array<CivilOffsets, yearTableSlots>;

// One day's text and its offsets.
struct ZoneDay {
    std::string entry;  // as formatDayEntry writes it
    CivilOffsets offsets;
};

// One day at one place in the civil time of a zone.
//
// Given:    place             the run's place and altitude (its time zone unused)
//           zone              the zone's rules
//           year, month, day  the day, as the year table counts it
// Returns:  the day's entry, the offset of each of its two times and whether
//           the clocks show summer time at the day's noon.
// Notes:    the solver works in the zone's standard time of the day (the
//           offset outside summer time at the place's mean noon), so a day of
//           standard time prints exactly the seconds of the same zone typed
//           as a number. Each time t is then the instant t - standard in UT,
//           and is printed as t + (offset at that instant - standard): a
//           rise before the clocks change on a switch day stays in the old
//           time, a set after it is in the new one. A time whose offset is
//           half a day or more from the standard time lies across a jump of
//           the date line, on another date, and is left out: on a day the
//           clocks skip (Samoa's 30.12.2011) the entry shows no rise and no
//           set, so that no row holds a time of another day and none is
//           printed twice.
ZoneDay computeZoneDay(const PlaceSettings& place, const TimeZoneRules& zone, std::int16_t year,
                       std::int8_t month, std::int8_t day);

// The year table of a run in a zone's civil time, with the offsets of every
// day; progress and pauses as buildYearTable has them.
void buildZoneYearTable(const RunParameters& parameters, const LeapYear& leap, const TimeZoneRules& zone,
                        YearTable& table, CivilOffsetTable& offsets, const ProgressSink& progress,
                        const PauseFunction& pause);

// The periods of summer time of a (Gregorian) year in a zone, as the status
// line and the documents write them (Windows-1252, 0x96 the en dash):
// "mit SZ: 29.3.\x96" "24.10.", "SZ bis 4.4. und ab 4.10." (a southern year),
// "SZ ganzj\xE4hrig", or "keine SZ". A period runs from the first to the last
// day whose local noon is in summer time, so it names days that have summer
// time whatever the hour of the change (Dhaka's began on 19.6.2009 at 23:00:
// "SZ ab 20.6."), as the summer-time box's period does.
std::string zoneSummerTimeText(const TimeZoneRules& zone, std::int16_t year);

}  // namespace varerazezidedev
