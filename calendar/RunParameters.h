#pragma once
// The validated input of one calculation run: what its checks and
// conversions made of the typed texts, for the year table and the
// documents.

#include <cstdint>
#include <string>

#include "calendar/Horizon.h"
#include "solar/RiseSet.h"

namespace varerazezidedev {

// The two ways of typing a coordinate: decimal degrees ("10er", 9.175) or
// degrees with two digits of minutes and two of seconds behind the point
// ("60er", 9.1030 for 9 degrees 10' 30'').
enum class CoordinateNotation { Decimal, Sexagesimal };

enum class DocumentStyle { SmallPrint, LargePrint };

struct RunParameters {
    std::int16_t year = 0;
    std::string placeName;             // at most 35 characters, Windows-1252
    std::string longitudeSexagesimal;  // 60er text, unsigned
    std::string latitudeSexagesimal;   // 60er text, unsigned
    float longitude = 0;               // degrees, east positive
    float latitude = 0;                // degrees, north positive
    int longitudeSign = 0;             // +1 east, -1 west
    int latitudeSign = 0;              // +1 north, -1 south
    float timeZone = 0;                // hours east of Greenwich
    // A zone of the time-zone database typed instead of the hours
    // ("Europe/Berlin"); empty when the hours were typed. With a name the
    // summer-time box has no effect: timeZone is 0 and summerTime false,
    // the zone's own offsets apply (the year table's civil offsets), and
    // zoneSummerTime states its periods ("mit SZ: 29.3.\x96" "25.10.").
    std::string timeZoneName;
    std::string zoneSummerTime;
    float sunAltitude = 0;             // degrees; the window program's runs set 0.002444
    HorizonConvention horizon = HorizonConvention::TrueCentre;  // whose times; gives sunAltitude
    bool summerTime = false;
    CoordinateNotation notation = CoordinateNotation::Decimal;
    DocumentStyle documentStyle = DocumentStyle::SmallPrint;

    PlaceSettings place() const { return {latitude, longitude, timeZone, sunAltitude}; }
};

// The altitude of the sun's centre at rise and set of the program's own
// convention (HorizonConvention::TrueCentre, every run of the window
// program): just above the true geocentric horizon, with no refraction and
// no semi-diameter.
constexpr float runSunAltitude = 0.002444f;

}  // namespace varerazezidedev
