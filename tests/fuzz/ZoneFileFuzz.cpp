// Fuzz target: the reader of a compiled zone file, and everything a run asks
// of the rules it returns (the time at an instant and at a local time, the
// changes of a year, the summer-time text and a day of the year table).

#include <cstddef>
#include <cstdint>
#include <string>

#include "calendar/CivilDate.h"
#include "calendar/ZoneYearTable.h"
#include "calendar/TimeZoneRules.h"
#include "solar/DateAngle.h"

using namespace varerazezidedev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<TimeZoneRules> rules = TimeZoneRules::fromTzif(bytes);
    if (!rules) return 0;
    // A year of the program's range from the file's last byte.
    const std::int16_t year = static_cast<std::int16_t>(1 + (size ? data[size - 1] * 39 % 9999 : 2026));
    const std::int64_t newYear = daysFromCivil(year, 1, 1) * 86400;
    for (const std::int64_t t : {std::int64_t{0}, newYear, newYear + 200 * 86400}) {
        rules->at(t);
        rules->atLocalTime(t);
    }
    rules->transitionsBetween(newYear, newYear + 366 * 86400);
    zoneSummerTimeText(*rules, year);
    const PlaceSettings place{52.5f, 13.4f, 0, runSunAltitude};
    computeZoneDay(place, *rules, year, 6, 21);
    computeZoneDay(place, *rules, year, 12, 31);
    return 0;
}
