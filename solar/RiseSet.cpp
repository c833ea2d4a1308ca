#include "solar/RiseSet.h"

#include <cmath>

#include "solar/DateAngle.h"
#include "solar/DegreeTrigonometry.h"
#include "solar/SolarConstants.h"
#include "solar/SunPosition.h"

namespace varerazezidedev {
namespace {

constexpr int risePasses = 3;
constexpr int setPasses = 2;
constexpr float startHourLocal = 6.0f;  // every solve starts at 6 h local standard time

// One pass's view of the sun at the estimate t (UT hours from 0 h of the date).
struct HourAngles {
    float dt;  // the sun's hour angle at t, hours, in [-12, 12]
    float H;   // half arc of the day at the sun's declination at t, hours
};

HourAngles hourAnglesAt(const PlaceSettings& place, std::int32_t N, float t) {
    const float T = static_cast<float>((N - j2000DayNumber + t / 24.0) / daysPerJulianCentury);
    const SunPosition sun = sunPosition(T);
    const float theta = localSiderealTime(N, t, place.longitude);
    float dt = static_cast<float>(static_cast<double>(theta) - sun.rightAscension);
    if (std::fabs(dt) > 12.0f) dt = static_cast<float>(dt > 0.0f ? dt - 24.0 : dt + 24.0);
    return {dt, semiDiurnalArc(place.sunAltitude, place.latitude, sun.declination)};
}

}  // namespace

float semiDiurnalArc(float h0, float latitude, float declination) {
    const float c = static_cast<float>((sinDeg(h0) - sinDeg(latitude) * sinDeg(declination)) /
                                       (cosDeg(latitude) * cosDeg(declination)));
    const float a = static_cast<float>(std::asin(static_cast<double>(c)));
    return static_cast<float>((90.0 - a / static_cast<double>(degToRad)) / 15.0);
}

RiseSet solveRiseSet(const PlaceSettings& place, std::int16_t year, std::int8_t month,
                     std::int8_t day) {
    const double Z = place.timeZone;
    const std::int32_t N = modifiedJulianDay(year, month, day);
    RiseSet result;

    float t = static_cast<float>(startHourLocal - Z);
    float hr = 0.0f;
    for (int pass = 0; pass < risePasses; ++pass) {
        const HourAngles angles = hourAnglesAt(place, N, t);
        hr = -angles.H;  // the rising sun's hour angle is negative
        t = static_cast<float>(t + (static_cast<double>(hr) - angles.dt));
        result.rise = static_cast<float>(t + Z);
    }

    float hs = -hr;
    t = static_cast<float>(t + 2.0 * hs);
    for (int pass = 0; pass < setPasses; ++pass) {
        const HourAngles angles = hourAnglesAt(place, N, t);
        hs = angles.H;
        t = static_cast<float>(t + (static_cast<double>(hs) - angles.dt));
        result.set = static_cast<float>(t + Z);
    }
    return result;
}

}  // namespace varerazezidedev
