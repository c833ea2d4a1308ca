#pragma once
// One day's text of the year table: sunrise and sunset in local clock time,
// one hour later on summer-time days.

#include <cstdint>
#include <string>

#include "solar/DateAngle.h"
#include "solar/RiseSet.h"

namespace varerazezidedev {

// The days of the year (1 = 1 January) on which the clocks show summer time,
// both bounds included; nothing is shifted when `active` is false.
struct SummerTimeDays {
    bool active = false;
    std::int16_t startDayOfYear = 0;
    std::int16_t endDayOfYear = 0;
};

// Length of every day's text in the year table and of every table cell.
constexpr int dayEntryLength = 17;

// The two texts of a time without a value.
constexpr const char* noRiseText = " -:--'--";
constexpr const char* noSetText = "--:--'--";

// Whether the clocks show summer time on a day: `active` and
// startDayOfYear <= dayOfYear <= endDayOfYear.
bool isSummerTimeDay(std::int16_t dayOfYear, const SummerTimeDays& summerTime);

// A time moved one hour later on summer-time days.
//
// Given:    time        decimal hours of local standard time, single precision
//           dayOfYear   running day number of the year, 1 = 1 January
//           summerTime  the run's summer-time days
// Returns:  time + 1, stored in single precision, when summer time is active
//           and startDayOfYear <= dayOfYear <= endDayOfYear; otherwise time
// Notes:    the whole day moves, rise and set alike, with no regard to the
//           hour at which the clocks change.
float applySummerTime(float time, std::int16_t dayOfYear, const SummerTimeDays& summerTime);

// The 17-character text of one day, as the year table holds it and the
// documents print it in their cells.
//
// Given:    rise, set  the two times as ClockTime
// Returns:  the rise right-aligned in 8 characters, one blank, the set
//           right-aligned in 8. A time is written "h:mm'ss" below 10 h and
//           "hh:mm'ss" from 10 h on, so an ordinary day reads
//           " 8:20'27 16:26'21"; a rise from 10 h takes the leading blank
//           ("10:30'15 15:02'44"), a set before 10 h gets one (" 9:30'15"), a
//           set from 24 h on (summer time near the midnight sun) keeps its
//           hours ("24:15'00").
// Notes:    a time without a value (no rise or no set that day, see RiseSet)
//           is written " -:--'--" as the rise and "--:--'--" as the set.
std::string formatDayEntry(const ClockTime& rise, const ClockTime& set);

// The year-table text of one day at one place.
//
// Given:    place               the run's place, time zone and altitude
//           year, month, day    the day
//           dayOfYear           its running number, 1 = 1 January
//           summerTime          the run's summer-time days
// Returns:  formatDayEntry of the day's rise and set (dayRiseSet), each
//           moved one hour later on summer-time days and packed into whole
//           seconds with packClockTime.
std::string computeDayEntry(const PlaceSettings& place, std::int16_t year, std::int8_t month,
                            std::int8_t day, std::int16_t dayOfYear,
                            const SummerTimeDays& summerTime);
// The same for a place made ready once (every day of a year table).
std::string computeDayEntry(const SolverPlace& place, std::int16_t year, std::int8_t month,
                            std::int8_t day, std::int16_t dayOfYear,
                            const SummerTimeDays& summerTime);

}  // namespace varerazezidedev
