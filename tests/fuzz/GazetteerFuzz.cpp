// Fuzz target: the reader of the gazetteer file, and everything a lookup
// asks of it (exact names, beginnings, similar names, qualifiers,
// abbreviations, the places nearest to a point).

#include <cstddef>
#include <cstdint>
#include <string>

#include "gazetteer/Gazetteer.h"

using namespace varerazezidedev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Gazetteer gazetteer(std::string(reinterpret_cast<const char*>(data), size));
    if (!gazetteer.valid()) return 0;
    // A typed text from the file's last bytes besides a few fixed ones.
    const std::size_t tail = size < 12 ? size : 12;
    const std::string typed(reinterpret_cast<const char*>(data) + size - tail, tail);
    for (const std::string& text : {std::string("K\xF6ln"), std::string("Lo"), std::string("Lodnon, XY"),
                                    std::string("St. Augustin, NRW"), std::string("Halle (Westf.)"), typed}) {
        const Gazetteer::Search search = gazetteer.search(text);
        for (const Place& place : search.places) {
            if (place.latitudeE4 < -900000 || place.latitudeE4 > 900000) __builtin_trap();
            if (place.longitudeE4 < -1800000 || place.longitudeE4 > 1800000) __builtin_trap();
        }
    }
    const double latitude = size ? data[0] * 180.0 / 255 - 90 : 0;
    const double longitude = size > 1 ? data[1] * 360.0 / 255 - 180 : 0;
    gazetteer.nearestPlaces(latitude, longitude, 5);
    return 0;
}
