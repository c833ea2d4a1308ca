#include "solar/DateAngle.h"

#include <cmath>
#include <limits>

namespace varerazezidedev {

namespace detail {

// NaN and values beyond the 32-bit range: NaN gives 0, the others are clamped.
std::int32_t floorToIntBeyondRange(double single) {
    if (std::isnan(single)) return 0;
    const double floored = std::floor(single);
    if (floored <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (floored >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(floored);
}

}  // namespace detail

std::int32_t modifiedJulianDay(std::int16_t yearIn, std::int8_t monthIn, std::int8_t dayIn) {
    int year = yearIn;
    int month = monthIn;
    const int day = dayIn;

    // The calendar decision is taken on the date as it comes in.
    const float a = static_cast<float>(10000.0 * year + 100.0 * month + day);

    if (month <= 2) {
        month += 12;
        year -= 1;
    }

    // Whole numbers below 2^24 are exact in a float, so neighbouring dates around this limit stay
    // distinct.
    constexpr float lastJulianDate = 15821004.0f;  // 4 October 1582
    float b;
    if (a > lastJulianDate) {
        // Leap days by the Gregorian rule: 1582 gives 3 - 15 + 395 = 383, ten fewer than the 393
        // of the Julian branch, which matches the ten dates skipped.
        b = static_cast<float>(floorToInt(year / 400.0) - floorToInt(year / 100.0) +
                               floorToInt(year / 4.0));
    } else {
        b = static_cast<float>(floorToInt((year + 4716) / 4.0) - 1181);
    }
    const float c = static_cast<float>(365.0 * year - 679004.0);

    constexpr float daysPerMonthFactor = 30.6001f;
    // For 1 January 2000, counted as month 13 of 1999, this is 50631 + 484 + 428 + 1 = 51544.
    const double sum = static_cast<double>(c) + b +
                       floorToInt(static_cast<double>(daysPerMonthFactor) * (month + 1)) + day;
    return static_cast<std::int32_t>(std::lround(sum));
}

ClockTime packClockTime(float hoursIn) {
    ClockTime time;
    if (std::isnan(hoursIn) || hoursIn < 0.0f) return time;

    // Each remainder is stored in single precision before the next floor. 7.34375 h gives 7 h,
    // 20.625 min and 37.5 s, which rounds to 38 s and packs as 7.2038.
    const float h = static_cast<float>(floorToInt(hoursIn));
    const float mf = static_cast<float>((static_cast<double>(hoursIn) - h) * 60.0);
    const float m = static_cast<float>(floorToInt(mf));
    const float sf = static_cast<float>((static_cast<double>(mf) - m) * 60.0);

    // Half a second or more rounds up, but never from 59.5 s on: the seconds
    // must not carry into the minutes.
    int s = floorToInt(sf);
    if (sf < 59.5f && static_cast<double>(sf) - floorToInt(sf) >= 0.5) s += 1;

    time.valid = true;
    time.hours = static_cast<int>(h);
    time.minutes = static_cast<int>(m);
    time.seconds = s;
    time.packed = static_cast<float>(h + m / 100.0 + s / 10000.0);
    return time;
}

}  // namespace varerazezidedev
