#pragma once
// Dates of the proleptic Gregorian calendar and the two day counts of the
// program: the days since 1 January 1970, from whose midnight the clock's and
// the zone files' seconds count, and the modified Julian day number of the
// solar computation (modifiedJulianDay, solar/DateAngle.h), which counts
// from 17 November 1858 and reaches 1 January 1970 at dayNumberOf1970.

#include <cstdint>

namespace varerazezidedev {

// The modified Julian day number of 1 January 1970.
constexpr std::int64_t dayNumberOf1970 = 40587;

// a / b rounded down, also for a negative `a` (C++ rounds towards zero).
//
// Given:    a  any value; b  greater than 0
// Returns:  the largest q with q * b <= a
std::int64_t floorDivide(std::int64_t a, std::int64_t b);

// A date of the proleptic Gregorian calendar.
struct CivilDate {
    std::int64_t year = 0;  // year 0 is 1 BC
    int month = 0;          // 1 to 12
    int day = 0;            // 1 to 31
};

// The days since 1 January 1970 of a Gregorian date, and back.
//
// Given:    year, month, day  a date of the proleptic Gregorian calendar,
//                             before 1582 too; days  any count whose date's
//                             year fits 64 bits
// Returns:  daysFromCivil: days since 1 January 1970, negative before it;
//           civilFromDays: the date of such a count
// Follows:  H. Hinnant, "chrono-Compatible Low-Level Date Algorithms"
//           (days_from_civil, civil_from_days), counted in eras of 400 years
//           from 1 March of year 0.
std::int64_t daysFromCivil(std::int64_t year, int month, int day);
CivilDate civilFromDays(std::int64_t days);

// The weekday of a day: 0 Monday, 1 Tuesday ... 6 Sunday.
//
// Given:    days  days since 1 January 1970 (a Thursday)
// Returns:  0 to 6, Monday first
// Notes:    the weeks run on through every change of calendars, so the
//           weekday of a modified Julian day number n is weekdayOf(n -
//           dayNumberOf1970) whatever calendar names its date.
int weekdayOf(std::int64_t days);

}  // namespace varerazezidedev
