// Prints the summer-time text of zone years for zone_summer_judge.py, which
// composes the same texts from Python's zoneinfo. Standard input: lines
// "<zone name> <first year> <last year>"; standard output, UTF-8:
//
//   <zone name> <year> <text>         for each year
//   <zone name> UNREADABLE            for a name that cannot be loaded

#include <iostream>
#include <sstream>
#include <string>

#include "calendar/ZoneYearTable.h"
#include "platform/Cp1252.h"
#include "platform/TimeZoneDatabase.h"

using namespace varerazezidedev;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zone_summer_dump <zoneinfo folder with trailing separator> < requests\n";
        return 2;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string name;
        int first = 0, last = 0;
        if (!(words >> name >> first >> last)) continue;
        const std::optional<TimeZoneRules> rules = TimeZoneRules::fromTzif(loadTimeZone(argv[1], name).bytes);
        if (!rules) {
            std::cout << name << " UNREADABLE\n";
            continue;
        }
        for (int year = first; year <= last; ++year) {
            std::cout << name << " " << year << " "
                      << cp1252ToUtf8(zoneSummerTimeText(*rules, static_cast<std::int16_t>(year))) << "\n";
        }
    }
    return 0;
}
