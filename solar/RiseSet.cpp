#include "solar/RiseSet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "solar/DateAngle.h"
#include "solar/DegreeTrigonometry.h"
#include "solar/SolarConstants.h"
#include "solar/SunPosition.h"

namespace varerazezidedev {
namespace {

constexpr int risePasses = 3;
constexpr int setPasses = 2;
constexpr float startHourLocal = 6.0f;  // every solve starts at 6 h local standard time

// The sun at the instant t (UT hours from 0 h of the date N).
struct SunAtInstant {
    float declination;  // degrees
    float dt;           // the sun's hour angle, hours, in [-12, 12]
};

SunAtInstant sunAt(const PlaceSettings& place, std::int32_t N, float t) {
    const float T = static_cast<float>((N - j2000DayNumber + t / 24.0) / daysPerJulianCentury);
    const SunPosition sun = sunPosition(T);
    const float theta = localSiderealTime(N, t, place.longitude);
    float dt = static_cast<float>(static_cast<double>(theta) - sun.rightAscension);
    if (std::fabs(dt) > 12.0f) dt = static_cast<float>(dt > 0.0f ? dt - 24.0 : dt + 24.0);
    return {sun.declination, dt};
}

// One pass's view of the sun at the estimate t.
struct HourAngles {
    float dt;  // the sun's hour angle at t, hours, in [-12, 12]
    float H;   // half arc of the day at the sun's declination at t, hours
};

HourAngles hourAnglesAt(const PlaceSettings& place, std::int32_t N, float t) {
    const SunAtInstant sun = sunAt(place, N, t);
    return {sun.dt, semiDiurnalArc(place.sunAltitude, place.latitude, sun.declination)};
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
constexpr double scanStepHours = 1.0 / 6.0;    // 10 minutes
constexpr double fineStepHours = 1.0 / 240.0;  // 15 seconds
constexpr double nearEndHours = 0.25;          // the fine steps near a culmination
constexpr int bisectionSteps = 32;             // 10 minutes / 2^32: far below the float's resolution
constexpr int culminationPasses = 3;           // the hour angle keeps nearly one hour per hour
// How far from the lower culmination a short night is looked for that the
// model's single-precision steps put on the other side of it.
constexpr double shortNightHours = 1.0;

// The sun at one instant of the search: how far the sine of its altitude
// lies above that of the run's altitude, and its hour angle.
struct AltitudeSample {
    double t;       // UT hours from 0 h of the date
    double excess;  // sin(altitude) - sin(h0); >= 0 counts as up
    float dt;       // the hour angle, hours, in [-12, 12]
};

AltitudeSample altitudeAt(const PlaceSettings& place, std::int32_t N, double t) {
    const float tf = static_cast<float>(t);
    const SunAtInstant sun = sunAt(place, N, tf);
    const double sinAltitude = sinDeg(place.latitude) * sinDeg(sun.declination) +
                               cosDeg(place.latitude) * cosDeg(sun.declination) * cosDeg(15.0 * sun.dt);
    return {tf, sinAltitude - sinDeg(place.sunAltitude), sun.dt};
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

// One change of side: the instant (UT hours) and whether the sun comes up.
struct Crossing {
    double t;
    bool rising;
};

// Every change of side between two instants, in order, from samples every
// scanStepHours, and every fineStepHours within nearEndHours of either end:
// the ends are culminations, where the altitude turns, and the model's
// single-precision steps can move the turn by a minute.
void scanBetween(const PlaceSettings& place, std::int32_t N, double from, double to,
                 std::vector<Crossing>& found) {
    AltitudeSample previous = altitudeAt(place, N, from);
    for (double t = from; t < to;) {
        const bool nearEnd = t - from < nearEndHours || to - t <= nearEndHours;
        t = std::min(t + (nearEnd ? fineStepHours : scanStepHours), to);
        const AltitudeSample next = altitudeAt(place, N, t);
        if ((previous.excess >= 0) != (next.excess >= 0))
            found.push_back({bisect(place, N, previous, next), next.excess >= 0});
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
    std::vector<Crossing> crossings;
    scanBetween(place, N, dayStart, noon, crossings);
    scanBetween(place, N, noon, dayEnd, crossings);

    double rise = NAN, set = NAN;
    for (const Crossing& c : crossings) {
        if (c.rising && std::isnan(rise)) rise = c.t;
        if (!c.rising) set = c.t;
    }
    // A night of minutes at the lower culmination, where the altitude hardly
    // moves, can lie wholly on one side of it by the model's single-precision
    // steps. Its rise then comes just before this day starts, after the set
    // that ends the day before (whose own rise lies before its noon); its set
    // comes just after this day ends, before the rise that starts the day
    // after (whose own set lies after its noon). Either belongs to this day.
    if (!result.hasRise() && std::isnan(rise) && solveOnDayNumber(place, N - 1).hasRise()) {
        std::vector<Crossing> before;
        scanBetween(place, N, dayStart - shortNightHours, dayStart, before);
        for (std::size_t i = 1; i < before.size(); ++i)
            if (before[i].rising && !before[i - 1].rising) rise = before[i].t;
    }
    if (!result.hasSet() && std::isnan(set) && solveOnDayNumber(place, N + 1).hasSet()) {
        std::vector<Crossing> after;
        scanBetween(place, N, dayEnd, dayEnd + shortNightHours, after);
        for (std::size_t i = 1; i < after.size() && std::isnan(set); ++i)
            if (after[i].rising && !after[i - 1].rising) set = after[i - 1].t;
    }
    if (!result.hasRise()) result.rise = static_cast<float>(static_cast<float>(rise) + Z);
    if (!result.hasSet()) result.set = static_cast<float>(static_cast<float>(set) + Z);
    return result;
}

}  // namespace varerazezidedev
