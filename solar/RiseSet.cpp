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

RiseSet solveOnDayNumber(const PlaceSettings& place, std::int32_t N) {
    const double Z = place.timeZone;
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

// The search of dayRiseSet.
constexpr double scanStepHours = 1.0 / 6.0;  // 10 minutes
constexpr int bisectionSteps = 32;           // 12 hours / 2^32: far below the float's resolution
constexpr int culminationPasses = 3;

// The sun at one instant of the search: how far the sine of its altitude
// lies above that of the run's altitude, and its hour angle.
struct AltitudeSample {
    double t;       // UT hours from 0 h of the date
    double excess;  // sin(altitude) - sin(h0); >= 0 counts as up
    float dt;       // the hour angle, hours, in [-12, 12]
};

AltitudeSample altitudeAt(const PlaceSettings& place, std::int32_t N, double t) {
    const float tf = static_cast<float>(t);
    const float T = static_cast<float>((N - j2000DayNumber + tf / 24.0) / daysPerJulianCentury);
    const SunPosition sun = sunPosition(T);
    const float theta = localSiderealTime(N, tf, place.longitude);
    float dt = static_cast<float>(static_cast<double>(theta) - sun.rightAscension);
    if (std::fabs(dt) > 12.0f) dt = static_cast<float>(dt > 0.0f ? dt - 24.0 : dt + 24.0);
    const double sinAltitude = sinDeg(place.latitude) * sinDeg(sun.declination) +
                               cosDeg(place.latitude) * cosDeg(sun.declination) * cosDeg(15.0 * dt);
    return {tf, sinAltitude - sinDeg(place.sunAltitude), dt};
}

// The instant near t at which the sun's hour angle is `target` (0: the
// upper culmination, 12: the lower one). The sun's hour angle advances
// about one hour per hour, so each pass moves t by what is left.
double culminationNear(const PlaceSettings& place, std::int32_t N, double t, double target) {
    for (int pass = 0; pass < culminationPasses; ++pass) {
        double left = altitudeAt(place, N, t).dt - target;
        if (left < -12.0) left += 24.0;
        if (left > 12.0) left -= 24.0;
        t -= left;
    }
    return t;
}

// Where between two samples of opposite sides the sun crosses.
double bisect(const PlaceSettings& place, std::int32_t N, AltitudeSample low, AltitudeSample high) {
    const bool lowUp = low.excess >= 0;
    double a = low.t, b = high.t;
    for (int step = 0; step < bisectionSteps; ++step) {
        const double middle = 0.5 * (a + b);
        if ((altitudeAt(place, N, middle).excess >= 0) == lowUp) a = middle;
        else b = middle;
    }
    return 0.5 * (a + b);
}

// The first rise and the last set between two instants (UT hours), NaN for
// none, from samples every scanStepHours and at both ends.
struct Crossings {
    double firstRise = NAN;
    double lastSet = NAN;
};

void scanBetween(const PlaceSettings& place, std::int32_t N, double from, double to, Crossings& found) {
    const int steps = static_cast<int>(std::ceil((to - from) / scanStepHours));
    AltitudeSample previous = altitudeAt(place, N, from);
    for (int i = 1; i <= steps; ++i) {
        const AltitudeSample next = altitudeAt(place, N, i == steps ? to : from + i * scanStepHours);
        const bool up = previous.excess >= 0, nextUp = next.excess >= 0;
        if (up != nextUp) {
            const double t = bisect(place, N, previous, next);
            if (nextUp && std::isnan(found.firstRise)) found.firstRise = t;
            if (!nextUp) found.lastSet = t;
        }
        previous = next;
    }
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
    return solveOnDayNumber(place, modifiedJulianDay(year, month, day));
}

RiseSet dayRiseSet(const PlaceSettings& place, std::int16_t year, std::int8_t month,
                   std::int8_t day) {
    const std::int32_t N = modifiedJulianDay(year, month, day);
    RiseSet result = solveOnDayNumber(place, N);
    if (result.hasRise() && result.hasSet()) return result;

    // The solver's day: from the lower culmination before the upper one that
    // its passes aim at (hour angle 0 counted from 6 h local standard time)
    // to the lower culmination after it. The days of a year follow each
    // other without gap or overlap, and every time the solver finds lies in
    // its own day.
    const double Z = place.timeZone;
    const double noon = culminationNear(place, N, startHourLocal - Z, 0.0);
    const double dayStart = culminationNear(place, N, noon - 12.0, 12.0);
    const double dayEnd = culminationNear(place, N, noon + 12.0, 12.0);
    Crossings found;
    scanBetween(place, N, dayStart, noon, found);
    scanBetween(place, N, noon, dayEnd, found);
    if (!result.hasRise()) result.rise = static_cast<float>(static_cast<float>(found.firstRise) + Z);
    if (!result.hasSet()) result.set = static_cast<float>(static_cast<float>(found.lastSet) + Z);
    return result;
}

}  // namespace varerazezidedev
