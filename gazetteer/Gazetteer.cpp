/*
 * Splits a gazetteer's text into sections, then answers name searches and nearest-place queries by
 * walking its place lines. Countries, regions and zones are copied out when the object is built,
 * while a place is kept as a byte range into bytes_, so bytes_ must not change afterwards. The
 * constructor decides valid_, and both queries return an empty result while it is false. Each
 * query turns a range into a Place through readPlace, which resolves the zone, country and region
 * from the tables and makes the query pass over a line it rejects.
 */
#include "gazetteer/Gazetteer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gazetteer/MatchKey.h"

namespace varerazezidedev {
namespace {

// The field `index` (from 0) of a line split at `separator`; false when the
// line has fewer fields.
bool field(const std::string& bytes, std::size_t begin, std::size_t end, char separator,
           int index, std::size_t& fieldBegin, std::size_t& fieldEnd) {
    // Each search for a separator runs over the whole buffer and may land in a later line, so its
    // result is always checked against `end`. A last field may be empty: then both its bounds
    // equal `end`.
    std::size_t start = begin;
    for (int i = 0; i < index; ++i) {
        const std::size_t next = bytes.find(separator, start);
        if (next == std::string::npos || next >= end) return false;
        start = next + 1;
    }
    std::size_t stop = bytes.find(separator, start);
    if (stop == std::string::npos || stop > end) stop = end;
    fieldBegin = start;
    fieldEnd = stop;
    return true;
}

// The whole number in [begin, end), an optional "-" and digits; false for
// anything else.
bool readWholeNumber(const std::string& bytes, std::size_t begin, std::size_t end, long& number) {
    const bool negative = begin < end && bytes[begin] == '-';
    if (negative) ++begin;
    // A lone "-" fails here, as nothing is left after the sign. The length limit counts the digits
    // only.
    if (begin == end || end - begin > 12) return false;
    number = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (bytes[i] < '0' || bytes[i] > '9') return false;
        number = number * 10 + (bytes[i] - '0');
    }
    if (negative) number = -number;
    return true;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // Text of blanks alone has no first character to keep; without this return, substr would be
    // given npos and throw.
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Whether a name, under either umlaut form, is the key or begins with it.
void compareName(const char* begin, const char* end, const std::string& key, bool& exact,
                 bool& prefix) {
    // The flags are only ever set, never cleared, so the caller can pass one place's names in turn
    // and gather the best match.
    const KeyMatch match = matchNameKey(begin, end, key);
    if (match == KeyMatch::Exact) exact = true;
    if (match == KeyMatch::Prefix) prefix = true;
}

// Whether a qualifier names the text under either umlaut form.
bool qualifierNames(const std::string& qualifierKey, const std::string& text) {
    if (text.empty()) return false;
    // "Österreich" is thus met by the key "osterreich" as well as by "oesterreich".
    return matchKey(text, UmlautForm::Vowel) == qualifierKey ||
           matchKey(text, UmlautForm::VowelAndE) == qualifierKey;
}

}  // namespace

PlaceQuery splitPlaceQuery(const std::string& cp1252Text) {
    // Only the first comma splits: "A, B, C" gives the name "A" and the qualifier "B, C".
    const std::size_t comma = cp1252Text.find(',');
    if (comma == std::string::npos) return {trimmed(cp1252Text), {}};
    return {trimmed(cp1252Text.substr(0, comma)), trimmed(cp1252Text.substr(comma + 1))};
}

Gazetteer::Gazetteer(std::string bytes) : bytes_(std::move(bytes)) {
    enum class Section { Comments, Countries, Regions, Zones, Places, Unknown };
    Section section = Section::Comments;
    bool seen[4] = {false, false, false, false};
    std::size_t begin = 0;
    while (begin < bytes_.size()) {
        std::size_t end = bytes_.find('\n', begin);
        // The last line may lack its line break; it then ends with the bytes.
        if (end == std::string::npos) end = bytes_.size();
        const std::string_view line(bytes_.data() + begin, end - begin);
        if (!line.empty() && line[0] == '=') {
            const std::string_view name = line.substr(1);
            // Headings are compared byte for byte, here with the Windows-1252 "ä". A blank or a
            // carriage return after the name makes the section unknown.
            if (name == "L\xE4nder") {
                section = Section::Countries;
                seen[0] = true;
            } else if (name == "Regionen") {
                section = Section::Regions;
                seen[1] = true;
            } else if (name == "Zeitzonen") {
                section = Section::Zones;
                seen[2] = true;
            } else if (name == "Orte") {
                section = Section::Places;
                seen[3] = true;
            } else {
                section = Section::Unknown;
            }
        } else if (!line.empty()) {
            const std::size_t tab = line.find('\t');
            switch (section) {
            case Section::Countries:
            case Section::Regions:
                // Leaving here keeps valid_ at its initial false, so one country or region line
                // without a tab rejects the whole file.
                if (tab == std::string_view::npos) return;
                (section == Section::Countries ? countries_ : regions_)
                    .emplace_back(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
                break;
            case Section::Zones:
                // Zones keep the file's order and are never sorted, because a place names its zone
                // by its index in this list.
                zones_.emplace_back(line);
                break;
            case Section::Places:
                places_.push_back({begin, end});
                break;
            case Section::Comments:
            case Section::Unknown:
                break;
            }
        }
        begin = end + 1;
    }
    // All four headings must occur, in whatever order; a section without lines still counts as
    // seen.
    valid_ = seen[0] && seen[1] && seen[2] && seen[3];
    // countryName and regionName search by halving, which needs both tables sorted.
    std::sort(countries_.begin(), countries_.end());
    std::sort(regions_.begin(), regions_.end());
    // Every place must have its fields, whole numbers where numbers stand,
    // and a zone of the zone section, or the file is not a gazetteer. (The
    // texts of a place are read when a search finds it.)
    for (const Line& line : places_) {
        if (!valid_) break;
        long numbers[7] = {};
        // Latitude, longitude, zone index and population. This waits until the whole file is read,
        // so that zones_ has its final size for the range check below.
        for (const int index : {1, 2, 3, 6}) {
            std::size_t b = 0, e = 0;
            valid_ = valid_ && field(bytes_, line.begin, line.end, '\t', index, b, e) &&
                     readWholeNumber(bytes_, b, e, numbers[index]);
        }
        valid_ = valid_ && numbers[3] >= 0 && numbers[3] < static_cast<long>(zones_.size());
    }
}

const std::string* Gazetteer::countryName(const std::string& code) const {
    // An empty second half sorts before every real name, so the search lands on the first entry
    // with this code. Where a code occurs twice, the name that sorts first wins.
    const auto found = std::lower_bound(countries_.begin(), countries_.end(),
                                        std::make_pair(code, std::string()));
    return found != countries_.end() && found->first == code ? &found->second : nullptr;
}

const std::string* Gazetteer::regionName(const std::string& key) const {
    const auto found =
        std::lower_bound(regions_.begin(), regions_.end(), std::make_pair(key, std::string()));
    return found != regions_.end() && found->first == key ? &found->second : nullptr;
}

bool Gazetteer::readPlace(const Line& line, Place& place) const {
    std::string fields[7];
    // Seven fields are required; the eighth, with the alternate names, may be missing and is read
    // by search itself.
    for (int i = 0; i < 7; ++i) {
        std::size_t b = 0, e = 0;
        if (!field(bytes_, line.begin, line.end, '\t', i, b, e)) return false;
        fields[i] = bytes_.substr(b, e - b);
    }
    char* stop = nullptr;
    place.name = fields[0];
    place.latitudeE4 = static_cast<int>(std::strtol(fields[1].c_str(), &stop, 10));
    // strtol leaves `stop` at the terminator for an empty field too, hence the separate test for
    // empty. The limit is 90 degrees in ten-thousandths; the constructor checks only that the
    // number is whole.
    if (*stop || fields[1].empty() || std::abs(place.latitudeE4) > 900000) return false;
    place.longitudeE4 = static_cast<int>(std::strtol(fields[2].c_str(), &stop, 10));
    if (*stop || fields[2].empty() || std::abs(place.longitudeE4) > 1800000) return false;
    const long zone = std::strtol(fields[3].c_str(), &stop, 10);
    if (*stop || fields[3].empty() || zone < 0 || zone >= static_cast<long>(zones_.size())) return false;
    place.zone = zones_[static_cast<std::size_t>(zone)];
    place.countryCode = fields[4];
    const std::string* country = countryName(fields[4]);
    // An unlisted country shows its code instead, while an unlisted region stays empty.
    place.countryName = country ? *country : fields[4];
    const std::string* region = regionName(fields[4] + "." + fields[5]);
    place.regionName = region ? *region : std::string();
    place.population = std::strtol(fields[6].c_str(), &stop, 10);
    return !place.name.empty() && *stop == 0;
}

Gazetteer::Search Gazetteer::search(const std::string& cp1252Text) const {
    Search result;
    if (!valid_) return result;
    const PlaceQuery query = splitPlaceQuery(cp1252Text);
    const std::string key = matchKey(query.name);
    // A name of punctuation alone has an empty key, which every name would begin with.
    if (key.empty()) return result;
    const std::string qualifierKey = matchKey(query.qualifier);

    // The qualifier is asked only of the places whose name matched, so that
    // "Lima, PE" finds the Peruvian Lima by its exact name even where other
    // places begin with "Lima".
    std::vector<Place> exact, prefix;
    for (const Line& line : places_) {
        bool isExact = false, isPrefix = false;
        std::size_t b = 0, e = 0;
        const char* data = bytes_.data();
        field(bytes_, line.begin, line.end, '\t', 0, b, e);
        compareName(data + b, data + e, key, isExact, isPrefix);
        // Alternate names stand in the eighth field, parted by "|". After the last one `bar` is
        // the field's end, so `b` passes `e` and the loop stops.
        if (field(bytes_, line.begin, line.end, '\t', 7, b, e)) {
            while (b < e && !isExact) {
                const char* bar = std::find(data + b, data + e, '|');
                compareName(data + b, bar, key, isExact, isPrefix);
                b = static_cast<std::size_t>(bar - data) + 1;
            }
        }
        // Once an exact match has been kept, places that merely begin with the key are no longer
        // gathered. An exact name that the qualifier rules out is not kept, so prefix matches
        // still count.
        if (!isExact && !(isPrefix && exact.empty())) continue;
        Place place;
        if (!readPlace(line, place)) continue;
        if (!qualifierKey.empty() && !qualifierNames(qualifierKey, place.countryCode) &&
            !qualifierNames(qualifierKey, place.countryName) &&
            !qualifierNames(qualifierKey, place.regionName)) {
            continue;
        }
        (isExact ? exact : prefix).push_back(std::move(place));
    }
    // Prefix matches found before the first exact one are dropped here.
    if (!exact.empty()) {
        result.kind = Search::Kind::Exact;
        result.places = std::move(exact);
    } else if (!prefix.empty()) {
        result.kind = Search::Kind::Prefix;
        result.places = std::move(prefix);
    }
    // The most populous come first, then names in byte order; places equal in both keep the file's
    // order.
    std::stable_sort(result.places.begin(), result.places.end(), [](const Place& a, const Place& b) {
        if (a.population != b.population) return a.population > b.population;
        return a.name < b.name;
    });
    return result;
}

namespace {

constexpr double earthRadiusKm = 6371.0088;
constexpr double radiansPerDegree = 3.14159265358979323846 / 180.0;

// The great-circle distance by the haversine formula, sound for near points.
double greatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2) {
    const double phi1 = latitude1 * radiansPerDegree;
    const double phi2 = latitude2 * radiansPerDegree;
    const double halfDeltaPhi = (phi2 - phi1) / 2;
    // The longitudes need no wrapping at the date line: 179 and -179 differ by 358, and the
    // squared sine of half that, 179 degrees, equals that of 1 degree.
    const double halfDeltaLambda = (longitude2 - longitude1) * radiansPerDegree / 2;
    const double a = std::sin(halfDeltaPhi) * std::sin(halfDeltaPhi) +
                     std::cos(phi1) * std::cos(phi2) * std::sin(halfDeltaLambda) * std::sin(halfDeltaLambda);
    // Rounding can lift the root slightly above 1 for opposite points, where asin would give no
    // number.
    return 2 * earthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

}  // namespace

std::vector<Gazetteer::NearPlace> Gazetteer::nearestPlaces(double latitudeDegrees, double longitudeDegrees,
                                                           std::size_t count) const {
    std::vector<NearPlace> nearest;
    if (!valid_ || count == 0) return nearest;
    for (const Line& line : places_) {
        NearPlace near;
        if (!readPlace(line, near.place)) continue;
        near.distanceKm = greatCircleKm(latitudeDegrees, longitudeDegrees, near.place.latitudeE4 / 1e4,
                                        near.place.longitudeE4 / 1e4);
        // With the list full, a place no nearer than the last is skipped, so of equally distant
        // places the earlier in the file stays. `count` is not zero here, so back() has an
        // element.
        if (nearest.size() == count && near.distanceKm >= nearest.back().distanceKm) continue;
        const auto at = std::upper_bound(nearest.begin(), nearest.end(), near.distanceKm,
                                         [](double d, const NearPlace& p) { return d < p.distanceKm; });
        // The list stays sorted and holds one place too many at most for a moment: with `count` 2
        // and places at 3 and 9 km, one at 5 km goes between them and the one at 9 km drops out.
        nearest.insert(at, std::move(near));
        if (nearest.size() > count) nearest.pop_back();
    }
    return nearest;
}

}  // namespace varerazezidedev
