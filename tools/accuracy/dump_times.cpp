// Prints the program's sunrise and sunset of every day of one year at one
// place, for the accuracy comparison in compare.py.
//
// Usage:   dump_times LATITUDE LONGITUDE ZONE YEAR [ALTITUDE]
//          degrees (north and east positive), hours east of Greenwich,
//          altitude of the sun's centre in degrees (0.002444 unless given)
// Prints:  one line per day: month, day, rise and set in decimal hours of
//          local standard time (no summer time) as the year table has them (dayRiseSet),
//          and both as the seconds of the day that the year table prints
//          (after packClockTime); "nan" and -1 for a day without the event.

#include <cstdio>
#include <cstdlib>

#include "solar/DateAngle.h"
#include "solar/RiseSet.h"

using namespace varerazezidedev;

namespace {

int printedSeconds(float hours) {
    ClockTime clock = packClockTime(hours);
    if (!clock.valid) return -1;
    return clock.hours * 3600 + clock.minutes * 60 + clock.seconds;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5 || argc > 6) {
        std::fprintf(stderr, "usage: %s LATITUDE LONGITUDE ZONE YEAR [ALTITUDE]\n", argv[0]);
        return 2;
    }
    PlaceSettings place;
    place.latitude = std::strtof(argv[1], nullptr);
    place.longitude = std::strtof(argv[2], nullptr);
    place.timeZone = std::strtof(argv[3], nullptr);
    place.sunAltitude = argc == 6 ? std::strtof(argv[5], nullptr) : 0.002444f;
    const int year = std::atoi(argv[4]);

    const int monthLengths[12] = {31, isLeapYear(year) ? 29 : 28, 31, 30, 31, 30,
                                  31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= monthLengths[month - 1]; ++day) {
            RiseSet times = dayRiseSet(place, static_cast<std::int16_t>(year),
                                       static_cast<std::int8_t>(month),
                                       static_cast<std::int8_t>(day));
            std::printf("%d %d %.7f %.7f %d %d\n", month, day, times.rise, times.set,
                        times.hasRise() ? printedSeconds(times.rise) : -1,
                        times.hasSet() ? printedSeconds(times.set) : -1);
        }
    }
    return 0;
}
