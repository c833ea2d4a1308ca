#include "gazetteer/Gazetteer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <queue>

#include "gazetteer/MatchKey.h"

namespace varerazezidedev {
namespace {

constexpr char magic[] = "Varerazezidedev Ortsverzeichnis 1\n";
// The file's text before its header is at most this long.
constexpr std::size_t longestPreface = 4096;
constexpr std::size_t headerSize = 48;
constexpr std::size_t countrySize = 12, regionSize = 12, zoneSize = 4, placeSize = 20, keySize = 8;
constexpr std::uint32_t alternateFlag = 0x80000000u, umlautFlag = 0x40000000u;
constexpr std::uint32_t shortFormFlag = 0x20000000u;
constexpr std::uint32_t placeMask = 0x1FFFFFFFu;
constexpr long largestPopulation = 100000000;
// Where the 20 times rule compares, a place of unknown population (GeoNames
// writes 0 for some seats of administrations) counts as the smallest the
// file holds.
constexpr long smallestPopulation = 500;
constexpr long foremostFactor = 20;
constexpr std::size_t suggestedPlaces = 5;
constexpr double earthRadiusKm = 6371.0088;
constexpr double pi = 3.14159265358979323846;

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> words(const std::string& key) {
    std::vector<std::string> result;
    std::size_t begin = 0;
    while (begin <= key.size()) {
        std::size_t end = key.find(' ', begin);
        if (end == std::string::npos) end = key.size();
        result.push_back(key.substr(begin, end - begin));
        begin = end + 1;
    }
    return result;
}

// Whether one of the "|"-separated names of `names` has the key.
bool oneNameIs(std::string_view names, const std::string& key) {
    std::size_t begin = 0;
    while (begin < names.size()) {
        std::size_t end = names.find('|', begin);
        if (end == std::string_view::npos) end = names.size();
        if (matchNameKey(names.data() + begin, names.data() + end, key) == KeyMatch::Exact) {
            return true;
        }
        begin = end + 1;
    }
    return false;
}

// The edit distance of two keys, or more than `most` where it exceeds it.
std::size_t editDistance(const std::string& a, const std::string& b, std::size_t most) {
    const std::size_t longer = std::max(a.size(), b.size()), shorter = std::min(a.size(), b.size());
    if (longer - shorter > most) return most + 1;
    std::vector<std::size_t> row(b.size() + 1), next(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        next[0] = i;
        std::size_t best = next[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + (a[i - 1] != b[j - 1])});
            best = std::min(best, next[j]);
        }
        if (best > most) return most + 1;
        std::swap(row, next);
    }
    return row[b.size()];
}

// A name that ends in a region a German writes after it ("Halle (Westf.)",
// "Neumarkt i.d. OPf."): the name without it and the key of the Land it
// lies in; empty where it ends in none.
std::pair<std::string, std::string> regionSuffix(const std::string& spelled) {
    static const struct {
        const char* suffix;
        const char* land;
    } suffixes[] = {{" westfalen", "nordrhein westfalen"}, {" oberpfalz", "bayern"}};
    for (const auto& s : suffixes) {
        const std::string suffix = s.suffix;
        if (spelled.size() > suffix.size() &&
            spelled.compare(spelled.size() - suffix.size(), suffix.size(), suffix) == 0) {
            std::string name = spelled.substr(0, spelled.size() - suffix.size());
            for (const char* word : {" in der", " i d"}) {
                const std::string w = word;
                if (name.size() > w.size() && name.compare(name.size() - w.size(), w.size(), w) == 0) {
                    name.erase(name.size() - w.size());
                }
            }
            return {name, s.land};
        }
    }
    return {};
}

double radians(double degrees) { return degrees * pi / 180.0; }

double greatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2) {
    const double dLatitude = radians(latitude2 - latitude1);
    const double dLongitude = radians(longitude2 - longitude1);
    const double s = std::sin(dLatitude / 2), t = std::sin(dLongitude / 2);
    const double h = s * s + std::cos(radians(latitude1)) * std::cos(radians(latitude2)) * t * t;
    return 2 * earthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

}  // namespace

PlaceQuery splitPlaceQuery(const std::string& cp1252Text) {
    const std::size_t comma = cp1252Text.find(',');
    if (comma == std::string::npos) return {trimmed(cp1252Text), {}};
    return {trimmed(cp1252Text.substr(0, comma)), trimmed(cp1252Text.substr(comma + 1))};
}

std::vector<std::string> abbreviationForms(const std::string& key) {
    // Word sequences of a key and what they stand for, the longer first.
    static const struct {
        const char* written;
        const char* meant;
    } abbreviations[] = {
        {"a m", "am main"}, {"i br", "im breisgau"}, {"a d", "an der"}, {"i d", "in der"},
        {"a rh", "am rhein"}, {"westf", "westfalen"}, {"opf", "oberpfalz"}, {"b", "bei"},
    };
    static const char* const saints[] = {"sankt", "saint", "san", "santa", "sint"};
    const std::vector<std::string> typed = words(key);
    std::string spelled;
    bool hasSaint = false;
    for (std::size_t i = 0; i < typed.size();) {
        bool replaced = false;
        for (const auto& a : abbreviations) {
            const std::vector<std::string> written = words(a.written);
            if (i + written.size() <= typed.size() && i > 0 &&
                std::equal(written.begin(), written.end(), typed.begin() + static_cast<long>(i))) {
                spelled += (spelled.empty() ? "" : " ") + std::string(a.meant);
                i += written.size();
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        if (typed[i] == "st") {
            hasSaint = true;
            spelled += spelled.empty() ? "\x01" : " \x01";
        } else {
            spelled += (spelled.empty() ? "" : " ") + typed[i];
        }
        ++i;
    }
    std::vector<std::string> forms{key};
    const auto add = [&](const std::string& form) {
        if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    };
    if (!hasSaint) {
        add(spelled);
        return forms;
    }
    for (const char* saint : {"st", saints[0], saints[1], saints[2], saints[3], saints[4]}) {
        std::string form = spelled;
        for (std::size_t at = form.find('\x01'); at != std::string::npos; at = form.find('\x01')) {
            form.replace(at, 1, saint);
        }
        add(form);
    }
    return forms;
}

Gazetteer::Gazetteer(std::string bytes) : owned_(std::make_shared<const std::string>(std::move(bytes))) {
    data_ = reinterpret_cast<const unsigned char*>(owned_->data());
    size_ = owned_->size();
    open();
}

Gazetteer::Gazetteer(std::shared_ptr<const std::string_view> mapped) : mapped_(std::move(mapped)) {
    if (mapped_) {
        data_ = reinterpret_cast<const unsigned char*>(mapped_->data());
        size_ = mapped_->size();
    }
    open();
}

std::uint32_t Gazetteer::number32(std::size_t offset) const {
    return static_cast<std::uint32_t>(data_[offset]) | static_cast<std::uint32_t>(data_[offset + 1]) << 8 |
           static_cast<std::uint32_t>(data_[offset + 2]) << 16 |
           static_cast<std::uint32_t>(data_[offset + 3]) << 24;
}

std::uint16_t Gazetteer::number16(std::size_t offset) const {
    return static_cast<std::uint16_t>(data_[offset] | data_[offset + 1] << 8);
}

bool Gazetteer::text(std::uint32_t reference, std::string_view& text) const {
    if (reference > textsSize_ || textsSize_ - reference < 2) return false;
    const std::size_t length = number16(std::size_t{textsOffset_} + reference);
    if (length > textsSize_ - reference - 2) return false;
    text = std::string_view(reinterpret_cast<const char*>(data_) + textsOffset_ + reference + 2, length);
    return true;
}

void Gazetteer::open() {
    const std::size_t magicSize = sizeof magic - 1;
    if (data_ == nullptr || size_ < magicSize || std::memcmp(data_, magic, magicSize) != 0) return;
    const void* end = std::memchr(data_, 0, std::min(size_, longestPreface));
    if (end == nullptr) return;
    std::size_t header = static_cast<std::size_t>(static_cast<const unsigned char*>(end) - data_) + 1;
    header += (4 - header % 4) % 4;
    if (header > size_ || size_ - header < headerSize) return;
    Part* parts[] = {&countries_, &regions_, &zones_, &places_, &keys_};
    const std::size_t sizes[] = {countrySize, regionSize, zoneSize, placeSize, keySize};
    for (int i = 0; i < 5; ++i) {
        parts[i]->count = number32(header + 8 * i);
        parts[i]->offset = number32(header + 8 * i + 4);
        const unsigned long long bytes = static_cast<unsigned long long>(parts[i]->count) * sizes[i];
        if (parts[i]->offset > size_ || bytes > size_ - parts[i]->offset) return;
    }
    textsSize_ = number32(header + 40);
    textsOffset_ = number32(header + 44);
    if (textsOffset_ > size_ || textsSize_ > size_ - textsOffset_) return;
    if (countries_.count > 0xFFFF || regions_.count > 0xFFFF || zones_.count > 0xFFFF ||
        places_.count > placeMask) {
        return;
    }
    // The small tables are checked whole here, so that a place read later
    // needs to check only its own values and its numbers into them.
    std::string_view name;
    for (std::uint32_t i = 0; i < countries_.count; ++i) {
        const std::size_t at = countries_.offset + std::size_t{i} * countrySize;
        if (data_[at] < 'A' || data_[at] > 'Z' || data_[at + 1] < 'A' || data_[at + 1] > 'Z') return;
        if (!text(number32(at + 4), name) || !text(number32(at + 8), name)) return;
    }
    for (std::uint32_t i = 0; i < regions_.count; ++i) {
        const std::size_t at = regions_.offset + std::size_t{i} * regionSize;
        if (number16(at) >= countries_.count) return;
        if (!text(number32(at + 4), name) || !text(number32(at + 8), name)) return;
    }
    for (std::uint32_t i = 0; i < zones_.count; ++i) {
        if (!text(number32(zones_.offset + std::size_t{i} * zoneSize), name) || name.empty()) return;
    }
    valid_ = true;
}

bool Gazetteer::keyAt(std::size_t index, Key& key) const {
    const std::size_t at = keys_.offset + index * keySize;
    const std::uint32_t place = number32(at + 4);
    key.place = place & placeMask;
    key.alternate = (place & alternateFlag) != 0;
    key.shortForm = (place & shortFormFlag) != 0;
    key.umlautsAsE = (place & umlautFlag) != 0;
    return key.place < places_.count && text(number32(at), key.name);
}

bool Gazetteer::populationAt(std::uint32_t index, long& population) const {
    // Checked before it becomes a long, which holds 32 bits on Windows.
    const std::uint32_t raw = number32(places_.offset + std::size_t{index} * placeSize + 8);
    population = raw <= largestPopulation ? static_cast<long>(raw) : 0;
    return raw <= largestPopulation;
}

bool Gazetteer::latitudeAt(std::uint32_t index, int& latitudeE4) const {
    const std::uint32_t raw = number32(places_.offset + std::size_t{index} * placeSize);
    const long long value = raw >= 0x80000000u ? static_cast<long long>(raw) - 0x100000000LL : raw;
    latitudeE4 = static_cast<int>(std::clamp(value, -1000000LL, 1000000LL));
    return value >= -900000 && value <= 900000;
}

bool Gazetteer::placeAt(std::uint32_t index, Place& place) const {
    if (index >= places_.count) return false;
    const std::size_t at = places_.offset + std::size_t{index} * placeSize;
    const auto signedAt = [&](std::size_t offset) {
        const std::uint32_t raw = number32(offset);
        return raw >= 0x80000000u ? static_cast<long long>(raw) - 0x100000000LL : static_cast<long long>(raw);
    };
    const long long latitude = signedAt(at), longitude = signedAt(at + 4);
    if (latitude < -900000 || latitude > 900000 || longitude < -1800000 || longitude > 1800000) {
        return false;
    }
    if (!populationAt(index, place.population)) return false;
    std::string_view name, zone, countryName, regionName;
    const std::uint16_t zoneNumber = number16(at + 16), regionNumber = number16(at + 18);
    if (!text(number32(at + 12), name) || name.empty() || zoneNumber >= zones_.count ||
        regionNumber >= regions_.count) {
        return false;
    }
    // The tables were checked when the file was opened.
    text(number32(zones_.offset + std::size_t{zoneNumber} * zoneSize), zone);
    const std::size_t region = regions_.offset + std::size_t{regionNumber} * regionSize;
    text(number32(region + 4), regionName);
    const std::size_t country = countries_.offset + std::size_t{number16(region)} * countrySize;
    text(number32(country + 4), countryName);
    place.name.assign(name);
    place.latitudeE4 = static_cast<int>(latitude);
    place.longitudeE4 = static_cast<int>(longitude);
    place.zone.assign(zone);
    place.countryCode.assign(reinterpret_cast<const char*>(data_) + country, 2);
    place.countryName.assign(countryName);
    place.regionName.assign(regionName);
    return true;
}

bool Gazetteer::qualifierNames(std::uint32_t index, const std::string& qualifierKey) const {
    const std::size_t at = places_.offset + std::size_t{index} * placeSize;
    const std::uint16_t regionNumber = number16(at + 18);
    if (regionNumber >= regions_.count) return false;
    const std::size_t region = regions_.offset + std::size_t{regionNumber} * regionSize;
    const std::size_t country = countries_.offset + std::size_t{number16(region)} * countrySize;
    std::string_view names;
    const char* code = reinterpret_cast<const char*>(data_) + country;
    if (matchNameKey(code, code + 2, qualifierKey) == KeyMatch::Exact) return true;
    for (const std::size_t reference : {country + 4, country + 8, region + 4, region + 8}) {
        if (text(number32(reference), names) && oneNameIs(names, qualifierKey)) return true;
    }
    return false;
}

std::size_t Gazetteer::firstKeyNotBefore(const std::string& key, bool& damaged) const {
    std::size_t low = 0, high = keys_.count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        Key entry;
        bool begins = false;
        if (!keyAt(middle, entry)) {
            damaged = true;
            return keys_.count;
        }
        const int order = compareNameKey(entry.name.data(), entry.name.data() + entry.name.size(),
                                         entry.umlautsAsE ? UmlautForm::VowelAndE : UmlautForm::Vowel,
                                         key, begins);
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

Gazetteer::Search Gazetteer::search(const std::string& cp1252Text) const {
    Search result;
    if (!valid_) return result;
    const PlaceQuery query = splitPlaceQuery(cp1252Text);
    const std::string key = matchKey(query.name);
    if (key.empty()) return result;

    struct Match {
        std::uint32_t place;
        bool alternate;
        long population;
        bool shortForm = false;  // an own name matched only as a short form
    };
    // Adds a place once, an own-name match over an alternate one, a whole
    // name over a short form.
    const auto add = [](std::vector<Match>& matches, const Match& match) {
        for (Match& m : matches) {
            if (m.place == match.place) {
                if (m.alternate && !match.alternate) m.shortForm = match.shortForm;
                if (!m.alternate && !match.alternate) m.shortForm = m.shortForm && match.shortForm;
                m.alternate = m.alternate && match.alternate;
                return;
            }
        }
        matches.push_back(match);
    };
    const auto read = [&](const Key& entry, Match& match) {
        match = {entry.place, entry.alternate, 0, entry.shortForm};
        if (!populationAt(entry.place, match.population)) {
            result.damaged = true;
            return false;
        }
        return true;
    };
    const auto order = [&](std::vector<Match>& matches) {
        std::vector<std::pair<Match, Place>> placed;
        for (const Match& m : matches) {
            Place place;
            if (!placeAt(m.place, place)) {
                result.damaged = true;
                continue;
            }
            placed.emplace_back(m, std::move(place));
        }
        std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
            if (a.second.population != b.second.population) return a.second.population > b.second.population;
            if (a.second.name != b.second.name) return a.second.name < b.second.name;
            return a.first.place < b.first.place;
        });
        matches.clear();
        std::vector<Place> places;
        for (auto& p : placed) {
            matches.push_back(p.first);
            places.push_back(std::move(p.second));
        }
        return places;
    };

    // Exact matches, under every form the abbreviations allow.
    const auto exactMatches = [&](const std::string& form, std::vector<Match>& matches) {
        for (std::size_t i = firstKeyNotBefore(form, result.damaged); i < keys_.count; ++i) {
            Key entry;
            bool begins = false;
            if (!keyAt(i, entry)) {
                result.damaged = true;
                break;
            }
            if (compareNameKey(entry.name.data(), entry.name.data() + entry.name.size(),
                               entry.umlautsAsE ? UmlautForm::VowelAndE : UmlautForm::Vowel, form,
                               begins) != 0) {
                break;
            }
            Match match;
            if (read(entry, match)) add(matches, match);
        }
    };
    std::vector<Match> exact;
    const std::string qualifierKey = matchKey(query.qualifier);
    const std::vector<std::string> forms = abbreviationForms(key);
    for (const std::string& form : forms) exactMatches(form, exact);
    const std::pair<std::string, std::string> land = regionSuffix(forms.back());
    if (exact.empty() && qualifierKey.empty() && !land.first.empty()) {
        // "Halle (Westf.)": GeoNames names the place "Halle", in its Land.
        std::vector<Match> named;
        exactMatches(land.first, named);
        for (const Match& m : named) {
            if (qualifierNames(m.place, land.second)) exact.push_back(m);
        }
    }
    if (!exact.empty() && !qualifierKey.empty()) {
        std::vector<Match> kept;
        for (const Match& m : exact) {
            if (qualifierNames(m.place, qualifierKey)) kept.push_back(m);
        }
        if (kept.empty()) {
            result.otherQualifier = true;
            std::vector<Match> own;
            for (const Match& m : exact) {
                if (!m.alternate) own.push_back(m);
            }
            result.suggestions = order(own.empty() ? exact : own);
            if (result.suggestions.size() > suggestedPlaces) result.suggestions.resize(suggestedPlaces);
            return result;
        }
        exact = std::move(kept);
    }
    if (!exact.empty()) {
        // Own names first: alternate names count only where no own name is
        // the typed one.
        std::vector<Match> own;
        for (const Match& m : exact) {
            if (!m.alternate) own.push_back(m);
        }
        std::vector<Match> listed = own.empty() ? exact : own;
        result.places = order(listed);
        result.kind = Search::Kind::Exact;
        result.total = result.places.size();
        // The first must bear the name itself, not as the short form of a
        // longer one: "Ehingen" is the village, not Ehingen an der Donau.
        if (!own.empty() && listed.size() > 1 && !listed.front().shortForm) {
            const std::uint32_t first = listed.front().place;
            bool foremost = true;
            for (const Match& m : listed) {
                if (m.place == first) continue;
                foremost = foremost && static_cast<long long>(listed.front().population) >=
                                           foremostFactor * static_cast<long long>(std::max(m.population, smallestPopulation));
            }
            if (foremost) result.kind = Search::Kind::Foremost;
        }
        if (result.places.size() > listedPlaces) result.places.resize(listedPlaces);
        return result;
    }

    // Names that begin with the typed one.
    std::vector<Match> listed;
    std::vector<std::uint32_t> beginning;
    for (std::size_t i = firstKeyNotBefore(key, result.damaged); i < keys_.count; ++i) {
        Key entry;
        bool begins = false;
        if (!keyAt(i, entry)) {
            result.damaged = true;
            break;
        }
        compareNameKey(entry.name.data(), entry.name.data() + entry.name.size(),
                       entry.umlautsAsE ? UmlautForm::VowelAndE : UmlautForm::Vowel, key, begins);
        if (!begins) break;
        if (qualifierKey.empty() || qualifierNames(entry.place, qualifierKey)) {
            beginning.push_back(entry.place);
        }
    }
    std::sort(beginning.begin(), beginning.end());
    beginning.erase(std::unique(beginning.begin(), beginning.end()), beginning.end());
    if (!beginning.empty()) {
        std::vector<Match> matches;
        for (const std::uint32_t place : beginning) {
            Match match{place, false, 0};
            if (!populationAt(place, match.population)) {
                result.damaged = true;
                continue;
            }
            matches.push_back(match);
        }
        // Only the most populous are read whole.
        const auto byPopulation = [](const Match& a, const Match& b) {
            if (a.population != b.population) return a.population > b.population;
            return a.place < b.place;
        };
        const std::size_t shown = std::min(matches.size(), listedPlaces);
        std::partial_sort(matches.begin(), matches.begin() + static_cast<long>(shown), matches.end(),
                          byPopulation);
        result.total = matches.size();
        matches.resize(shown);
        result.places = order(matches);
        result.kind = Search::Kind::Prefix;
        listed = std::move(matches);
    }

    // Names a few letters apart, of the same first letter: a letter too
    // many, too few or another in a longer name; besides the names that
    // begin with the typed one, those not listed already ("Müchen" begins
    // "Mucheng", and is a letter from "München").
    const std::size_t most = key.size() <= 4 ? 1 : 2;
    const std::string first = key.substr(0, 1);
    std::vector<std::pair<std::size_t, Match>> near;
    for (std::size_t i = firstKeyNotBefore(first, result.damaged); i < keys_.count; ++i) {
        Key entry;
        bool begins = false;
        if (!keyAt(i, entry)) {
            result.damaged = true;
            break;
        }
        const char* nameBegin = entry.name.data();
        const char* nameEnd = nameBegin + entry.name.size();
        const UmlautForm umlauts = entry.umlautsAsE ? UmlautForm::VowelAndE : UmlautForm::Vowel;
        compareNameKey(nameBegin, nameEnd, umlauts, first, begins);
        if (!begins) break;
        const std::size_t distance =
            editDistance(nameKey(nameBegin, nameEnd, umlauts, key.size() + most + 1), key, most);
        if (distance > most) continue;
        if (!qualifierKey.empty() && !qualifierNames(entry.place, qualifierKey)) continue;
        Match match;
        if (!read(entry, match)) continue;
        if (std::any_of(listed.begin(), listed.end(), [&](const Match& m) { return m.place == match.place; })) {
            continue;
        }
        const auto same = std::find_if(near.begin(), near.end(),
                                       [&](const auto& n) { return n.second.place == match.place; });
        if (same == near.end()) {
            near.emplace_back(distance, match);
        } else if (distance < same->first ||
                   (distance == same->first && same->second.alternate && !match.alternate)) {
            *same = {distance, match};
        }
    }
    std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        if (a.second.alternate != b.second.alternate) return !a.second.alternate;
        if (a.second.population != b.second.population) return a.second.population > b.second.population;
        return a.second.place < b.second.place;
    });
    std::vector<Match> suggested;
    for (std::size_t i = 0; i < near.size() && i < suggestedPlaces; ++i) suggested.push_back(near[i].second);
    result.suggestions = order(suggested);
    return result;
}

std::vector<NearPlace> Gazetteer::nearestPlaces(double latitudeDegrees, double longitudeDegrees,
                                                std::size_t count) const {
    std::vector<NearPlace> result;
    if (!valid_ || count == 0 || !(std::abs(latitudeDegrees) <= 90) ||
        !(std::abs(longitudeDegrees) <= 180) || places_.count == 0) {
        return result;
    }
    // The places are sorted by latitude: from the first one at or north of
    // the point, outward both ways, until the latitude alone puts a place
    // farther than the farthest of the nearest found.
    const int target = static_cast<int>(std::lround(latitudeDegrees * 10000));
    std::size_t low = 0, high = places_.count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        int latitude = 0;
        latitudeAt(static_cast<std::uint32_t>(middle), latitude);
        if (latitude < target) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    using Found = std::pair<double, std::uint32_t>;
    std::priority_queue<Found> nearest;  // the farthest on top
    const auto consider = [&](std::size_t index) {
        // Whether a place farther in latitude can still be nearer.
        int latitude = 0;
        if (!latitudeAt(static_cast<std::uint32_t>(index), latitude)) return true;
        const double bound = radians(std::abs(latitude / 10000.0 - latitudeDegrees)) * earthRadiusKm;
        if (nearest.size() == count && bound > nearest.top().first) return false;
        const std::size_t at = places_.offset + index * placeSize;
        const std::uint32_t raw = number32(at + 4);
        const long long longitude = raw >= 0x80000000u ? static_cast<long long>(raw) - 0x100000000LL : raw;
        if (longitude < -1800000 || longitude > 1800000) return true;
        const double distance =
            greatCircleKm(latitudeDegrees, longitudeDegrees, latitude / 10000.0, static_cast<double>(longitude) / 10000.0);
        if (nearest.size() < count) {
            nearest.emplace(distance, static_cast<std::uint32_t>(index));
        } else if (distance < nearest.top().first) {
            nearest.pop();
            nearest.emplace(distance, static_cast<std::uint32_t>(index));
        }
        return true;
    };
    std::size_t north = low, south = low;  // north: next to look at; south: one past it
    bool northOpen = true, southOpen = true;
    while (northOpen || southOpen) {
        if (northOpen) northOpen = north < places_.count && consider(north++);
        if (southOpen) southOpen = south > 0 && consider(--south);
    }
    std::vector<Found> found;
    while (!nearest.empty()) {
        found.push_back(nearest.top());
        nearest.pop();
    }
    std::sort(found.begin(), found.end());
    for (const Found& f : found) {
        NearPlace near;
        if (!placeAt(f.second, near.place)) continue;
        near.distanceKm = f.first;
        result.push_back(std::move(near));
    }
    return result;
}

}  // namespace varerazezidedev
