// Fuzz target: the reader of the POSIX TZ rule of a zone file's footer, and
// the instants of its changes over the years a run may ask for.

#include <cstddef>
#include <cstdint>
#include <string>

#include "calendar/TimeZoneRules.h"

using namespace varerazezidedev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<PosixTimeZone> zone = parsePosixTimeZone(text);
    if (!zone || !zone->hasDaylightSaving) return 0;
    for (const std::int64_t year : {1, 1970, 2026, 9999}) {
        const std::int64_t start = zone->startInstant(year);
        const std::int64_t end = zone->endInstant(year);
        zone->typeAt(start);
        zone->typeAt(end - 1);
    }
    return 0;
}
