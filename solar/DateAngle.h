#pragma once
// Date and angle arithmetic of the solar computation.

#include <cstdint>

namespace varerazezidedev {

// A time of day as whole hours, minutes and seconds. `valid` is false for a
// time that has no value (NaN) or lies before 0 h.
struct ClockTime {
    bool valid = false;
    int hours = 0;
    int minutes = 0;   // 0 to 59
    int seconds = 0;   // 0 to 59
    float packed = 0;  // hours + minutes/100 + seconds/10000, single precision
};

std::int32_t floorToInt(double x);
float fractionalPart(float x);
float normalizeDegrees(float x);
std::int32_t modifiedJulianDay(std::int16_t year, std::int8_t month, std::int8_t day);
ClockTime packClockTime(float hours);

}  // namespace varerazezidedev
