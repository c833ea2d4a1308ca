#pragma once
// Which sunrise and sunset a run computes: the program's own (the sun's
// centre on the true horizon) or the one that almanacs, weather services
// and newspapers publish. The two differ only in the altitude of the sun's
// centre that the rise and set solver is given; every other step, the
// single-precision rules, the passes, the polar days and the day texts, is
// the same for both.

namespace varerazezidedev {

enum class HorizonConvention {
    TrueCentre,  // "wahr": the sun's centre just above the true geocentric horizon
    Published,   // "amtlich": the upper limb on the horizon, with standard refraction
};

// The altitude of the sun's centre at the published rise and set: the upper
// limb (16' above the centre, the sun's mean semi-diameter) touches the
// horizon, which the standard refraction of 34' lifts into view while the
// sun is still below it: 16' + 34' = 50' = 0.8333 degrees below the
// horizon. Every almanac service and astronomy library uses this value.
constexpr float publishedSunAltitude = -0.8333f;

// The altitude in degrees of the sun's centre that a convention gives the
// solver: runSunAltitude (calendar/RunParameters.h) or publishedSunAltitude.
float sunAltitudeOf(HorizonConvention horizon);

}  // namespace varerazezidedev
