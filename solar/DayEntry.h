#pragma once
// One day's line of the year table: sunrise and sunset in local clock time.

#include <cstdint>
#include <string>

#include "solar/DateAngle.h"
#include "solar/RiseSet.h"

namespace varerazezidedev {

// The days of the year (1 = 1 January) on which clocks show summer time,
// both bounds included; nothing is shifted when `active` is false.
struct SummerTimeDays {
    bool active = false;
    std::int16_t startDayOfYear = 0;
    std::int16_t endDayOfYear = 0;
};

// Length of a day's text in the year table.
constexpr int dayEntryLength = 17;

// Moves a time one hour later on summer-time days.
//
// Given:    time       decimal hours of local standard time, single precision
//           dayOfYear  running day number of the year, 1 = 1 January
// Returns:  time + 1 (stored in single precision) when the days are active and
//           startDayOfYear <= dayOfYear <= endDayOfYear; otherwise time.
// Notes:    the whole day moves, with no regard to the hour at which the clocks
//           change.
float applySummerTime(float time, std::int16_t dayOfYear, const SummerTimeDays& summerTime);

// The 17-character text of one day: the rise right-aligned in 8 characters,
// one blank, the set right-aligned in 8 ("h:mm'ss" for hours below 10,
// "hh:mm'ss" from 10 on): " 8:20'27 16:26'21", "10:30'15 15:02'44",
// " 0:30'30 22:10'05", " 4:10'00  9:30'15".
// Notes:    a time without a value (no rise or no set that day) is written
//           " -:--'--" as the rise and "--:--'--" as the set.
std::string formatDayEntry(const ClockTime& rise, const ClockTime& set);

// The year-table text of one day at one place.
//
// Given:    place      the run's place and altitude
//           year, month, day, dayOfYear  the day (dayOfYear 1 = 1 January)
//           summerTime the run's summer-time days
// Returns:  formatDayEntry of the day's rise and set, each moved one hour
//           later on summer-time days.
std::string computeDayEntry(const PlaceSettings& place, std::int16_t year, std::int8_t month,
                            std::int8_t day, std::int16_t dayOfYear,
                            const SummerTimeDays& summerTime);

}  // namespace varerazezidedev
