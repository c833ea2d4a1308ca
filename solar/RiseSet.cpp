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

// One date of the solver: its day number and what depends on it alone.
struct SolverDay {
    std::int32_t N;
    double daysSinceJ2000;  // N - 51544.5
    SiderealDay sidereal;
};

SolverDay solverDay(std::int32_t N) { return {N, N - j2000DayNumber, siderealDay(N)}; }

// The sun at the instant t (UT hours from 0 h of the date N).
struct SunAtInstant {
    float declination;  // degrees
    float dt;           // the sun's hour angle, hours, in [-12, 12]
};

SunAtInstant sunAt(const SolverPlace& place, const SolverDay& day, float t) {
    const float T = static_cast<float>((day.daysSinceJ2000 + t / 24.0) / daysPerJulianCentury);
    const SunPosition sun = sunPosition(T);
    const float theta = localSiderealTime(day.sidereal, t, place.longitudeHours);
    float dt = static_cast<float>(static_cast<double>(theta) - sun.rightAscension);
    if (std::fabs(dt) > 12.0f) dt = static_cast<float>(dt > 0.0f ? dt - 24.0 : dt + 24.0);
    return {sun.declination, dt};
}

// One pass's view of the sun at the estimate t.
struct HourAngles {
    float dt;  // the sun's hour angle at t, hours, in [-12, 12]
    float H;   // half arc of the day at the sun's declination at t, hours
};

// semiDiurnalArc with the place's sines and cosines taken once.
float halfArc(const SolverPlace& place, float declination) {
    const float c = static_cast<float>((place.sinAltitude - place.sinLatitude * sinDeg(declination)) /
                                       (place.cosLatitude * cosDeg(declination)));
    const float a = static_cast<float>(std::asin(static_cast<double>(c)));
    return static_cast<float>((90.0 - a / static_cast<double>(degToRad)) / 15.0);
}

HourAngles hourAnglesAt(const SolverPlace& place, const SolverDay& day, float t) {
    const SunAtInstant sun = sunAt(place, day, t);
    return {sun.dt, halfArc(place, sun.declination)};
}

RiseSet solveOnDay(const SolverPlace& place, const SolverDay& day) {
    const double Z = place.settings.timeZone;
    RiseSet result;

    float t = static_cast<float>(startHourLocal - Z);
    float hr = 0.0f;
    for (int pass = 0; pass < risePasses; ++pass) {
        const HourAngles angles = hourAnglesAt(place, day, t);
        hr = -angles.H;  // the rising sun's hour angle is negative
        t = static_cast<float>(t + (static_cast<double>(hr) - angles.dt));
        result.rise = static_cast<float>(t + Z);
    }

    float hs = -hr;
    t = static_cast<float>(t + 2.0 * hs);
    for (int pass = 0; pass < setPasses; ++pass) {
        const HourAngles angles = hourAnglesAt(place, day, t);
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
// How far (in the sine of the altitude) the sun must stay from the run's
// altitude at both ends of a stretch between culminations for the scan of
// that stretch to be left out: between culminations the altitude only rises
// or only falls, so it lies between its values at the ends. The model's
// single-precision steps move it by about 1e-5 (T changes in steps of a
// minute and a half, the declination by up to 0.0005 degrees in each), and a
// culmination found a minute off changes it by as little: a hundredth of
// this. (Checked bit for bit against the full scan from 60 to 90 degrees N
// and S in steps of 0.25 degrees.)
constexpr double clearlyOneSide = 0.002;
// How much the sine of the altitude can rise within shortNightHours of the
// lower culmination, per unit of cos phi: 1 - cos(15.5 degrees) is 0.0364,
// the hour angle of an hour of the search and a little more.
constexpr double shortNightRise = 0.04;

// The sun at one instant of the search: how far the sine of its altitude
// lies above that of the run's altitude, and its hour angle.
struct AltitudeSample {
    double t;       // UT hours from 0 h of the date
    double excess;  // sin(altitude) - sin(h0); >= 0 counts as up
    float dt;       // the hour angle, hours, in [-12, 12]
};

AltitudeSample altitudeAt(const SolverPlace& place, const SolverDay& day, double t) {
    const float tf = static_cast<float>(t);
    const SunAtInstant sun = sunAt(place, day, tf);
    const double sinAltitude = place.sinLatitude * sinDeg(sun.declination) +
                               place.cosLatitude * cosDeg(sun.declination) * cosDeg(15.0 * sun.dt);
    return {tf, sinAltitude - place.sinAltitude, sun.dt};
}

// The instant near t at which the sun's hour angle is `target` (0: the
// upper culmination, 12: the lower one). The sun's hour angle advances
// about one hour per hour, so each pass moves t by what is left.
double culminationNear(const SolverPlace& place, const SolverDay& day, double t, double target) {
    for (int pass = 0; pass < culminationPasses; ++pass) {
        double left = altitudeAt(place, day, t).dt - target;
        if (left < -12.0) left += 24.0;
        if (left > 12.0) left -= 24.0;
        t -= left;
    }
    return t;
}

// Where between two samples of opposite sides the sun crosses.
double bisect(const SolverPlace& place, const SolverDay& day, AltitudeSample low, AltitudeSample high) {
    const bool lowUp = low.excess >= 0;
    double a = low.t, b = high.t;
    for (int step = 0; step < bisectionSteps; ++step) {
        const double middle = 0.5 * (a + b);
        if ((altitudeAt(place, day, middle).excess >= 0) == lowUp) a = middle;
        else b = middle;
    }
    return 0.5 * (a + b);
}

// Whether the altitude can cross the run's between two culminations whose
// excesses (sin altitude - sin h0) are these.
bool mayCross(double excessAtOneEnd, double excessAtOtherEnd) {
    return !((excessAtOneEnd > clearlyOneSide && excessAtOtherEnd > clearlyOneSide) ||
             (excessAtOneEnd < -clearlyOneSide && excessAtOtherEnd < -clearlyOneSide));
}

// Whether the altitude can cross the run's within shortNightHours of a lower
// culmination, the lowest point of the sun's path, whose excess this is.
bool mayCrossNearLowerCulmination(const SolverPlace& place, double excessAtCulmination) {
    return excessAtCulmination <= clearlyOneSide &&
           excessAtCulmination + shortNightRise * std::fabs(place.cosLatitude) >= -clearlyOneSide;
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
void scanBetween(const SolverPlace& place, const SolverDay& day, double from, double to,
                 std::vector<Crossing>& found) {
    AltitudeSample previous = altitudeAt(place, day, from);
    for (double t = from; t < to;) {
        const bool nearEnd = t - from < nearEndHours || to - t <= nearEndHours;
        t = std::min(t + (nearEnd ? fineStepHours : scanStepHours), to);
        const AltitudeSample next = altitudeAt(place, day, t);
        if ((previous.excess >= 0) != (next.excess >= 0))
            found.push_back({bisect(place, day, previous, next), next.excess >= 0});
        previous = next;
    }
}

}  // namespace

SolverPlace::SolverPlace(const PlaceSettings& place)
    : settings(place),
      sinLatitude(sinDeg(place.latitude)),
      cosLatitude(cosDeg(place.latitude)),
      sinAltitude(sinDeg(place.sunAltitude)),
      longitudeHours(place.longitude / 15.0) {}

float semiDiurnalArc(float h0, float latitude, float declination) {
    const float c = static_cast<float>((sinDeg(h0) - sinDeg(latitude) * sinDeg(declination)) /
                                       (cosDeg(latitude) * cosDeg(declination)));
    const float a = static_cast<float>(std::asin(static_cast<double>(c)));
    return static_cast<float>((90.0 - a / static_cast<double>(degToRad)) / 15.0);
}

RiseSet solveRiseSet(const PlaceSettings& place, std::int16_t year, std::int8_t month,
                     std::int8_t day) {
    return solveOnDay(SolverPlace(place), solverDay(modifiedJulianDay(year, month, day)));
}

RiseSet dayRiseSet(const PlaceSettings& place, std::int16_t year, std::int8_t month,
                   std::int8_t day) {
    return dayRiseSet(SolverPlace(place), year, month, day);
}

RiseSet dayRiseSet(const SolverPlace& place, std::int16_t year, std::int8_t month, std::int8_t dayOfMonth) {
    const SolverDay day = solverDay(modifiedJulianDay(year, month, dayOfMonth));
    RiseSet result = solveOnDay(place, day);
    if (result.hasRise() && result.hasSet()) return result;

    // The solver's day: from the lower culmination before the upper one that
    // its passes aim at (hour angle 0 counted from 6 h local standard time)
    // to the lower culmination after it. The days of a year follow each
    // other without gap or overlap, and every time the solver finds lies in
    // its own day.
    const double Z = place.settings.timeZone;
    const double noon = culminationNear(place, day, startHourLocal - Z, 0.0);
    const double dayStart = culminationNear(place, day, noon - 12.0, 12.0);
    const double dayEnd = culminationNear(place, day, noon + 12.0, 12.0);
    // Each half of the day is scanned only where its two culminations do not
    // lie clearly on one side of the altitude: in the polar day and night
    // neither is, and the scan would find nothing.
    const double excessAtStart = altitudeAt(place, day, dayStart).excess;
    const double excessAtNoon = altitudeAt(place, day, noon).excess;
    const double excessAtEnd = altitudeAt(place, day, dayEnd).excess;
    std::vector<Crossing> crossings;
    if (mayCross(excessAtStart, excessAtNoon)) scanBetween(place, day, dayStart, noon, crossings);
    if (mayCross(excessAtNoon, excessAtEnd)) scanBetween(place, day, noon, dayEnd, crossings);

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
    if (!result.hasRise() && std::isnan(rise) && mayCrossNearLowerCulmination(place, excessAtStart) &&
        solveOnDay(place, solverDay(day.N - 1)).hasRise()) {
        std::vector<Crossing> before;
        scanBetween(place, day, dayStart - shortNightHours, dayStart, before);
        for (std::size_t i = 1; i < before.size(); ++i)
            if (before[i].rising && !before[i - 1].rising) rise = before[i].t;
    }
    if (!result.hasSet() && std::isnan(set) && mayCrossNearLowerCulmination(place, excessAtEnd) &&
        solveOnDay(place, solverDay(day.N + 1)).hasSet()) {
        std::vector<Crossing> after;
        scanBetween(place, day, dayEnd, dayEnd + shortNightHours, after);
        for (std::size_t i = 1; i < after.size() && std::isnan(set); ++i)
            if (after[i].rising && !after[i - 1].rising) set = after[i - 1].t;
    }
    if (!result.hasRise()) result.rise = static_cast<float>(static_cast<float>(rise) + Z);
    if (!result.hasSet()) result.set = static_cast<float>(static_cast<float>(set) + Z);
    return result;
}

}  // namespace varerazezidedev
