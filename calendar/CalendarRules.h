#pragma once
// Leap year and summer-time period of a run's year.

#include <cstdint>
#include <string>

#include "solar/DayEntry.h"

namespace varerazezidedev {

// The leap-year verdict of a run's year. leapFactor is the factor K of the
// day-of-year formula (see determineDstPeriod); everything else asks
// isLeapYear().
struct LeapYear {
    int leapFactor = 2;    // 1 for a leap year, 2 for a common year
    std::string leapText;  // "ist ein Schaltjahr!" or "ist kein Schaltjahr!"

    bool isLeapYear() const { return leapFactor == 1; }
};

// Summer time from the last Sunday of March to the Saturday before the last
// Sunday of October, both days included. The dates are computed for every
// year, also when summer time is not applied. A day is a summer-time day when
// `active` is true and startDayOfYear <= its day of the year <= endDayOfYear.
struct DstPeriod {
    bool active = false;              // summer time is applied in this run
    int startKey = 0;                 // 300 + day of the last Sunday of March (325 to 331)
    int endKey = 0;                   // 1000 + day of the Saturday before the last Sunday of October (1024 to 1030)
    std::int16_t startDayOfYear = 0;  // day of the year of startKey, 1 = 1 January
    std::int16_t endDayOfYear = 0;    // day of the year of endKey

    SummerTimeDays days() const { return {active, startDayOfYear, endDayOfYear}; }
};

// Whether a year is a leap year, by the Gregorian rule.
//
// Given:    year      the run's year, any 16-bit value
// Returns:  leapFactor 1 and "ist ein Schaltjahr!" when the year is divisible
//           by 4 and either not by 100 or by 400; otherwise leapFactor 2 and
//           "ist kein Schaltjahr!".
// Notes:    the Gregorian rule holds for every year alike, also before 1582,
//           for year 0 (a leap year) and for negative years. "Divisible by n"
//           means that the single-precision quotient year/n equals its floor,
//           which is exact for every 16-bit year.
// Follows:  the Gregorian calendar rule.
LeapYear determineLeapYear(std::int16_t year);

struct DstResult {
    DstPeriod period;
    std::string statusLine;  // e.g. "ist ein Schaltjahr! mit SZ-Umschaltung:30.3.- 25.10."
};

// The summer-time period of a year and the calendar status line of the run.
//
// Given:    year        the run's year, any 16-bit value
//           leap        its verdict from determineLeapYear
//           summerTime  whether the run applies summer time
// Returns:  period      the last Sunday of March (startKey) and the Saturday
//                       before the last Sunday of October (endKey) with their
//                       days of the year; `active` = summerTime
//           statusLine  leapText + " mit SZ-Umschaltung:" + start day + ".3.- "
//                       + end day + ".10." when summerTime is on, leapText +
//                       " keine SZ-Umstellung" when it is off; plain integers
//                       without leading zeros.
// Notes:    the dates are computed also when summerTime is off. The weekday of
//           day d of month M is w mod 7 (1 = Sunday, 0 = Saturday) with
//             w = d + 2M + floor(0.6 (M+1)) + Y + floor(Y/4) - floor(Y/100) + floor(Y/400) + 2,
//           0.6 a single-precision constant; it is only used for March and
//           October, so no month is moved into the previous year. The day of
//           the year is N = floor(275 M / 9) - K floor((M + 9) / 12) + d - 30
//           with K = leapFactor. Every quotient is rounded to single precision
//           before its floor; that is exact for every 16-bit year. A last
//           Sunday of October on the 31st ends summer time on the 30th.
// Follows:  the European summer-time rule; a Zeller-type weekday congruence;
//           the day-of-year formula of Meeus, Astronomical Algorithms, ch. 7.
DstResult determineDstPeriod(std::int16_t year, const LeapYear& leap, bool summerTime);

}  // namespace varerazezidedev
