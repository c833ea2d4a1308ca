// Prints the year tables of a fixed set of places and years, one line per
// day: the day's text and the bit patterns of the single-precision rise and
// set behind it. The Linux and the Windows build must print the same bytes;
// the bit patterns show a difference in the runtime's sine or arc tangent
// even where it does not yet reach the printed seconds. A time without a
// value prints as "nan": the sign of a NaN differs between the C libraries
// (glibc's asin gives -NaN, mingw's +NaN) and means nothing.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "solar/DayEntry.h"
#include "solar/RiseSet.h"

namespace {

using varerazezidedev::PlaceSettings;

struct Place {
    const char* name;
    PlaceSettings settings;
};

// Places chosen for their edges: mid latitudes both sides of Greenwich and
// of the equator, a half-hour time zone, the tropics, the polar circle where
// the crossings graze the horizon, and polar night and midnight sun.
constexpr float altitude = 0.002444f;
constexpr Place places[] = {
    {"Bad Herrenalb", {48.8f, 8.4333f, 1.0f, altitude}},
    {"Lima", {-12.0464f, -77.0428f, -5.0f, altitude}},
    {"Neu-Delhi", {28.6139f, 77.209f, 5.5f, altitude}},
    {"Quito", {-0.1807f, -78.4678f, -5.0f, altitude}},
    {"Rovaniemi", {66.5039f, 25.7294f, 2.0f, altitude}},
    {"Tromsoe", {69.6492f, 18.9553f, 1.0f, altitude}},
    {"Punta Arenas", {-53.1638f, -70.9171f, -4.0f, altitude}},
    {"Honolulu", {21.3069f, -157.8583f, -10.0f, altitude}},
};

constexpr std::int16_t years[] = {1950, 2008, 2023, 2024, 2100};

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::string bitsOf(float value) {
    if (std::isnan(value)) return "     nan";
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(bits));
    return text;
}

}  // namespace

int main() {
#ifdef _WIN32
    // Line ends as on Linux: the comparison is byte for byte.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    constexpr int monthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const varerazezidedev::SummerTimeDays noSummerTime{};
    for (const Place& place : places) {
        for (std::int16_t year : years) {
            std::printf("%s %d\n", place.name, year);
            std::int16_t dayOfYear = 0;
            for (int month = 1; month <= 12; ++month) {
                int length = monthLengths[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
                for (int day = 1; day <= length; ++day) {
                    ++dayOfYear;
                    auto m = static_cast<std::int8_t>(month);
                    auto d = static_cast<std::int8_t>(day);
                    varerazezidedev::RiseSet times =
                        varerazezidedev::dayRiseSet(place.settings, year, m, d);
                    std::string entry = varerazezidedev::computeDayEntry(
                        place.settings, year, m, d, dayOfYear, noSummerTime);
                    std::printf("%4d %s %s %s\n", month * 100 + day, entry.c_str(),
                                bitsOf(times.rise).c_str(), bitsOf(times.set).c_str());
                }
            }
        }
    }
    return 0;
}
