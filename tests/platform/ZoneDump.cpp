// Prints what the program's reader of the time-zone database says of the
// zones named on standard input, one per line, in the format that
// zone_judge.py computes with Python's zoneinfo from the same files:
//
//   ZONE <name>
//   D <year> <day> <offset> <dst>     noon UT of each day of the year where the
//                                     offset or the flag differs from the day before
//   T <instant> then offset and flag at instant - 1, instant and instant + 1:
//                                     each change of 2025 to 2027
//   P <instant> <offset> <dst>        each extra instant asked for with "AT <instant>"
//
// A name that cannot be loaded prints "ZONE <name> UNREADABLE".

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "calendar/CivilDate.h"
#include "calendar/TimeZoneRules.h"
#include "platform/TimeZoneDatabase.h"

using namespace varerazezidedev;

namespace {

constexpr int sampledYears[] = {1900, 1950, 1990, 2026, 2100};
constexpr std::int64_t secondsPerDay = 86400;

void dumpZone(const std::string& name, const TimeZoneRules& rules) {
    std::cout << "ZONE " << name << "\n";
    for (const int year : sampledYears) {
        const std::int64_t first = daysFromCivil(year, 1, 1);
        const std::int64_t end = daysFromCivil(year + 1, 1, 1);
        std::int64_t lastOffset = -1;
        int lastDst = -1;
        for (std::int64_t day = first; day < end; ++day) {
            const ZoneInstant time = rules.at(day * secondsPerDay + secondsPerDay / 2);
            if (time.utcOffset != lastOffset || int(time.isDst) != lastDst) {
                std::cout << "D " << year << " " << day - first << " " << time.utcOffset << " "
                          << int(time.isDst) << "\n";
                lastOffset = time.utcOffset;
                lastDst = int(time.isDst);
            }
        }
    }
    const std::int64_t from = daysFromCivil(2025, 1, 1) * secondsPerDay;
    const std::int64_t to = daysFromCivil(2028, 1, 1) * secondsPerDay - 1;
    for (const ZoneTransition& change : rules.transitionsBetween(from, to)) {
        std::cout << "T " << change.instant;
        for (const std::int64_t t : {change.instant - 1, change.instant, change.instant + 1}) {
            const ZoneInstant time = rules.at(t);
            std::cout << " " << time.utcOffset << " " << int(time.isDst);
        }
        std::cout << "\n";
        // The change's own record of the times beside it.
        if (change.before.utcOffset != rules.at(change.instant - 1).utcOffset ||
            change.after.utcOffset != rules.at(change.instant).utcOffset) {
            std::cout << "T record differs\n";
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zone_dump <zoneinfo folder with trailing separator> < names\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::string line;
    std::optional<TimeZoneRules> current;
    while (std::getline(std::cin, line)) {
        if (line.rfind("AT ", 0) == 0) {
            if (!current) continue;
            const std::int64_t instant = std::stoll(line.substr(3));
            const ZoneInstant time = current->at(instant);
            std::cout << "P " << instant << " " << time.utcOffset << " " << int(time.isDst) << "\n";
            continue;
        }
        current = TimeZoneRules::fromTzif(loadTimeZone(folder, line).bytes);
        if (!current) {
            std::cout << "ZONE " << line << " UNREADABLE\n";
            continue;
        }
        dumpZone(line, *current);
    }
    return 0;
}
