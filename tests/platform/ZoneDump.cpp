// Prints what the program's reader of the time-zone database says of the
// zones named on standard input, one per line, in the format that
// zone_judge.py computes with Python's zoneinfo from the same files:
//
//   ZONE <name>
//   D <year> <day> <offset> <dst>     noon UT of each day of the year where the
//                                     offset or the flag differs from the day before
//   T <instant> <offset> <dst> <offset> <dst>   each change of 2025 to 2027
//   P <instant> <offset> <dst>        each extra instant asked for with "AT <instant>"
//
// A name that cannot be loaded prints "ZONE <name> UNREADABLE".

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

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
        // The second before and the change agree with the reader's own
        // answers; the second after must hold the new time too.
        const ZoneInstant next = rules.at(change.instant + 1);
        std::cout << "T " << change.instant << " " << change.before.utcOffset << " "
                  << int(change.before.isDst) << " " << change.after.utcOffset << " "
                  << int(change.after.isDst) << "\n";
        if (next.utcOffset != change.after.utcOffset || next.isDst != change.after.isDst) {
            std::cout << "T+1 differs\n";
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
        const TimeZoneLoad load = loadTimeZone(folder, line);
        current = load.rules;
        if (!load.rules) {
            std::cout << "ZONE " << line << " UNREADABLE\n";
            continue;
        }
        dumpZone(line, *load.rules);
    }
    return 0;
}
