#pragma once
// The instants at which the centre of the sun crosses a given altitude.

#include <cmath>
#include <cstdint>

namespace varerazezidedev {

// The place and altitude of a calculation run, all single precision.
struct PlaceSettings {
    float latitude = 0;     // degrees, north positive
    float longitude = 0;    // degrees, east positive
    float timeZone = 0;     // hours east of Greenwich of local standard time
    float sunAltitude = 0;  // degrees, altitude of the sun's centre at rise and set
};

// Rise and set of one day in decimal hours of local standard time. A value is
// NaN when the sun does not cross the altitude that day (polar night,
// midnight sun, the poles); rise and set are absent independently.
struct RiseSet {
    float rise = NAN;
    float set = NAN;
    bool hasRise() const { return !std::isnan(rise); }
    bool hasSet() const { return !std::isnan(set); }
};

// Half the arc of the day: the hour angle at which the sun's centre stands at h0.
float semiDiurnalArc(float h0, float latitude, float declination);

// Rise and set of the sun's centre at place.sunAltitude on one date.
RiseSet solveRiseSet(const PlaceSettings& place, std::int16_t year, std::int8_t month,
                     std::int8_t day);

}  // namespace varerazezidedev
