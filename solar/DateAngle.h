#pragma once
// Date and angle arithmetic: the floor of a single-precision value, the
// fractional part, the reduction of an angle to one turn, the modified Julian
// day number of a calendar date, and a time in decimal hours packed into
// hours, minutes and seconds.
//
// Every stored quantity is a single-precision float; arithmetic inside one
// step is carried out in double precision and rounded when stored. The
// printed seconds of the year table depend on these roundings.

#include <cmath>
#include <cstdint>
#include <limits>

namespace varerazezidedev {

// A time of day in whole hours, minutes and seconds.
struct ClockTime {
    bool valid = false;  // false for a time that has no value (NaN) or lies before 0 h
    int hours = 0;
    int minutes = 0;     // 0 to 59
    int seconds = 0;     // 0 to 59
    float packed = 0;    // hours + minutes/100 + seconds/10000 (5 h 23 min 41 s is 5.2341)
};

// Floor of a value held in single precision.
//
// Given:    x  any value; it is first rounded to single precision
// Returns:  the largest integer not greater than the rounded value (toward
//           minus infinity, also for negative values: -0.25 gives -1)
// Notes:    every floor of the solar computation is this one. NaN gives 0 and
//           values beyond the 32-bit range are clamped; callers that may see
//           them (packClockTime) test for them first.
inline std::int32_t floorToInt(double x);

// Fractional part x - floorToInt(x), single precision.
//
// Given:    x  single precision
// Returns:  a value in [0, 1), exact for every single-precision x; NaN stays NaN
inline float fractionalPart(float x);

// An angle reduced to one turn.
//
// Given:    x  degrees, single precision
// Returns:  degrees in [0, 360), single precision
// Notes:    the quotient x / 360 is held in single precision, so a large
//           argument loses resolution: around 40000 degrees (the mean
//           longitudes of the sun's theory) the result moves in steps of about
//           0.004 degrees. normalizeDegrees(39160.5) is 280.50018, not 280.5.
inline float normalizeDegrees(float x);

// Modified Julian day number of a calendar date (day 0 is 17 November 1858),
// referring to 0 h Universal Time of the date.
//
// Given:    year (16-bit), month 1 to 12, day 1 to 31
// Returns:  the day number, 32-bit signed
// Notes:    dates up to 4 October 1582 are Julian, later dates Gregorian, so
//           4 and 15 October 1582 are consecutive; the dates 5 to 14 October
//           1582 are numbered by the Gregorian rule. January and February count
//           as months 13 and 14 of the year before.
// Follows:  the classical formula with 30.6001 (as in Montenbruck's
//           "Practical Ephemeris Calculations"), each quotient rounded to single
//           precision before its floor.
std::int32_t modifiedJulianDay(std::int16_t year, std::int8_t month, std::int8_t day);

// A time in decimal hours as whole hours, minutes and seconds.
//
// Given:    hours  decimal hours, single precision
// Returns:  the ClockTime; a fraction of half a second or more raises the
//           seconds by one, except from 59.5 seconds on, where they stay at 59:
//           nothing ever carries into the minutes (5.999999 is 5:59'59).
// Notes:    NaN (no event that day) and negative times give an invalid
//           ClockTime.
ClockTime packClockTime(float hours);

// The three above are called several times in every pass of the solver, so
// they are defined here, where the compiler can inline them.

namespace detail {
// 2^31: every single-precision value strictly between -2^31 and 2^31 has its
// floor in the 32-bit range, and its truncation toward zero is exact.
constexpr double int32Bound = 2147483648.0;
std::int32_t floorToIntBeyondRange(double single);
}  // namespace detail

inline std::int32_t floorToInt(double x) {
    const double single = static_cast<float>(x);
    // The common case without a call: truncate, then step down below zero.
    if (single > -detail::int32Bound && single < detail::int32Bound) {
        const std::int32_t truncated = static_cast<std::int32_t>(single);
        return single < truncated ? truncated - 1 : truncated;
    }
    return detail::floorToIntBeyondRange(single);
}

inline float fractionalPart(float x) {
    if (!std::isfinite(x)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(static_cast<double>(x) - floorToInt(x));
}

inline float normalizeDegrees(float x) {
    const float q = static_cast<float>(static_cast<double>(x) / 360.0);
    const float f = fractionalPart(q);
    return static_cast<float>(static_cast<double>(f) * 360.0);
}

}  // namespace varerazezidedev
