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
// Returns:  the day's entry and the offset of each of its two times.
// Notes:    the solver works in the zone's standard time of the day (the
//           offset outside summer time at the place's mean noon), so a day of
//           standard time prints exactly the seconds of the same zone typed
//           as a number. Each time t is then the instant t - standard in UT,
//           and is printed as t + (offset at that instant - standard): a
//           rise before the clocks change on a switch day stays in the old
//           time, a set after it is in the new one.
ZoneDay computeZoneDay(const PlaceSettings& place, const TimeZoneRules& zone, std::int16_t year,
                       std::int8_t month, std::int8_t day);

// The year table of a run in a zone's civil time, with the offsets of every
// day; progress and pauses as buildYearTable has them.
void buildZoneYearTable(const RunParameters& parameters, const LeapYear& leap, const TimeZoneRules& zone,
                        YearTable& table, CivilOffsetTable& offsets, const ProgressSink& progress,
                        const PauseFunction& pause);

// The periods of summer time of a (Gregorian) year in a zone, as the status
// line and the documents write them (Windows-1252, 0x96 the en dash):
// "mit SZ: 29.3.\x96" "25.10.", "SZ bis 5.4. und ab 27.9." (a southern year),
// "SZ ganzj\xE4hrig", or "keine SZ". A day is that of the change in the time
// before it.
std::string zoneSummerTimeText(const TimeZoneRules& zone, std::int16_t year);

}  // namespace varerazezidedev
