#pragma once
// The run parameters of a place and a year as a run fills them after its
// checks, for the tests, the benchmarks and the tools that start from a
// place rather than from typed entries: the hemisphere signs from the signs
// of the coordinates (+1 for 0), the sun's altitude from the convention.
// Header only, so that a program without GoogleTest can use it.

#include <cstdint>
#include <string>

#include "calendar/Horizon.h"
#include "calendar/RunParameters.h"

namespace varerazezidedev::testing {

struct RunPlace {
    std::string name;       // placeName, Windows-1252
    float latitude = 0;     // degrees, north positive
    float longitude = 0;    // degrees, east positive
    float timeZone = 1;     // hours east of Greenwich
    // The 60er texts as the run writes them, unsigned; empty where nothing
    // prints them.
    std::string latitudeSexagesimal;
    std::string longitudeSexagesimal;
};

inline RunParameters runParametersOf(const RunPlace& place, std::int16_t year, bool summerTime,
                                     HorizonConvention horizon = HorizonConvention::TrueCentre) {
    RunParameters p;
    p.year = year;
    p.placeName = place.name;
    p.latitudeSexagesimal = place.latitudeSexagesimal;
    p.longitudeSexagesimal = place.longitudeSexagesimal;
    p.latitude = place.latitude;
    p.longitude = place.longitude;
    p.latitudeSign = place.latitude < 0 ? -1 : 1;
    p.longitudeSign = place.longitude < 0 ? -1 : 1;
    p.timeZone = place.timeZone;
    p.horizon = horizon;
    p.sunAltitude = sunAltitudeOf(horizon);
    p.summerTime = summerTime;
    return p;
}

}  // namespace varerazezidedev::testing
