/*
 * Builds the complete bytes of a gazetteer file in memory from lists of countries and places.
 * Strings go into one shared pool, and the fixed-size records of five tables (countries, regions,
 * zones, places, keys) refer to them by offset and to each other by position. The places are
 * therefore sorted before anything is numbered. The directory of counts and offsets is written
 * last, once the size of each table and of the pool is final.
 */
#pragma once
// A gazetteer file made of a few places, laid out as
// tools/gazetteer/make-gazetteer.py lays out DatenA/Orte.dat, its key index
// sorted by the program's own keys: the fixture of the gazetteer's tests and
// the seed of its fuzz target.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "gazetteer/MatchKey.h"

namespace varerazezidedev::testing {

struct FilePlace {
    std::vector<std::string> own;         // name shown first, Windows-1252
    std::vector<std::string> alternates;  // other names
    // Ten-thousandths of a degree, south and west negative: Lima's -12.0432 is -120432.
    int latitudeE4;
    int longitudeE4;
    std::uint32_t population;
    std::string zone;
    std::string country;  // ISO code
    std::string region;   // shown name, may be empty
    std::string regionNames = {};  // "|"-separated names a qualifier may give
    std::vector<std::string> shortForms = {};  // short forms of the own names ("Frankfurt")
};

struct FileCountry {
    std::string code, name, others;
};

// Takes the places by value because it sorts them. Each place needs at least one own name, and
// country codes need two letters for the records to keep their size. Zones and regions are
// numbered in 16 bits.
inline std::string gazetteerFile(const std::vector<FileCountry>& countries, std::vector<FilePlace> places) {
    std::string texts;
    std::map<std::string, std::uint32_t> offsets;
    // Returns the pool offset of a string, adding it on first use as a two-byte length, low byte
    // first, and its bytes. The first string "Lima" lies at 0 and takes 6 bytes, so the next one
    // lies at 6; a second "Lima" gives 0 again.
    const auto text = [&](const std::string& t) {
        const auto found = offsets.find(t);
        if (found != offsets.end()) return found->second;
        const auto at = static_cast<std::uint32_t>(texts.size());
        texts += static_cast<char>(t.size() & 0xFF);
        texts += static_cast<char>(t.size() >> 8);
        texts += t;
        offsets[t] = at;
        return at;
    };
    const auto put32 = [](std::string& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    const auto put16 = [](std::string& out, std::uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    // A place's number is its index after this sort, and the keys carry that number, so sorting
    // later would point them at the wrong places.
    std::sort(places.begin(), places.end(), [](const FilePlace& a, const FilePlace& b) {
        return std::tie(a.latitudeE4, a.longitudeE4) < std::tie(b.latitudeE4, b.longitudeE4);
    });
    std::string countryPart, regionPart, zonePart, placePart, keyPart;
    // The first element is the joined text that regions are compared by, then come the shown name
    // and the country's number. The index here is the region's number in the file.
    std::vector<std::tuple<std::string, std::string, std::uint16_t>> regions;  // country, name, names
    std::vector<std::string> zones;
    for (const FileCountry& c : countries) {
        // Two zero bytes fill a two-letter code to four, which makes the record 12 bytes with its
        // two offsets.
        countryPart += c.code + std::string(2, '\0');
        put32(countryPart, text(c.name));
        put32(countryPart, text(c.others));
    }
    const auto countryNumber = [&](const std::string& code) {
        for (std::size_t i = 0; i < countries.size(); ++i) {
            if (countries[i].code == code) return static_cast<std::uint16_t>(i);
        }
        // Marks a country code that is not in the list.
        return std::uint16_t{0xFFFF};
    };
    // Entry i of keys was made from keyNames[i], so both lists grow together.
    std::vector<std::pair<std::string, std::uint32_t>> keys;  // key, place and flags
    std::vector<std::string> keyNames;
    for (std::size_t number = 0; number < places.size(); ++number) {
        const FilePlace& p = places[number];
        auto zone = std::find(zones.begin(), zones.end(), p.zone);
        // insert returns an iterator to the new element; the old one may be invalid once the
        // vector has grown.
        if (zone == zones.end()) zone = zones.insert(zones.end(), p.zone);
        const std::string regionKey = p.country + "." + p.region + "." + p.regionNames;
        std::size_t region = 0;
        for (; region < regions.size(); ++region) {
            if (std::get<0>(regions[region]) == regionKey) break;
        }
        if (region == regions.size()) {
            regions.emplace_back(regionKey, p.region, countryNumber(p.country));
            put16(regionPart, countryNumber(p.country));
            put16(regionPart, 0);
            put32(regionPart, text(p.region));
            put32(regionPart, text(p.regionNames));
        }
        // The cast keeps the two's complement bits: -120432 becomes 0xFFFE2990, stored as 90 29 FE
        // FF.
        put32(placePart, static_cast<std::uint32_t>(p.latitudeE4));
        put32(placePart, static_cast<std::uint32_t>(p.longitudeE4));
        put32(placePart, p.population);
        put32(placePart, text(p.own.front()));
        put16(placePart, static_cast<std::uint16_t>(zone - zones.begin()));
        put16(placePart, static_cast<std::uint16_t>(region));
        // Own names come first, then short forms, then alternates. The first name to give a key
        // for this place keeps it, so an alternate never displaces an own name.
        for (const int kind : {0, 1, 2}) {
            const bool alternate = kind == 2;
            for (const std::string& name : kind == 0 ? p.own : kind == 1 ? p.shortForms : p.alternates) {
                for (const UmlautForm form : {UmlautForm::Vowel, UmlautForm::VowelAndE}) {
                    const std::string key = matchKey(name, form);
                    // The low 29 bits are the place's number, the top three tell how the key
                    // arose: "koeln" from the own name of place 3 is 0x40000003.
                    const std::uint32_t flags = static_cast<std::uint32_t>(number) |
                                                (alternate ? 0x80000000u : 0) |
                                                (kind == 1 ? 0x20000000u : 0) |
                                                (form == UmlautForm::VowelAndE ? 0x40000000u : 0);
                    // The mask strips the flags, so only a repeat for the same place is dropped,
                    // such as a name whose two umlaut forms agree. Places that share a name each
                    // keep their key.
                    const bool known = std::any_of(keys.begin(), keys.end(), [&](const auto& k) {
                        return k.first == key && (k.second & 0x1FFFFFFFu) == number;
                    });
                    if (key.empty() || known) continue;
                    keys.emplace_back(key, flags);
                    keyNames.push_back(name);
                }
            }
        }
    }
    for (const std::string& zone : zones) put32(zonePart, text(zone));
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indexes, so that keys and keyNames stay in step. Among equal keys the flags decide
    // before the place number, being the higher bits: unflagged own names come first, alternates
    // last.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(keys[a].first, keys[a].second) < std::tie(keys[b].first, keys[b].second);
    });
    for (const std::size_t i : order) {
        put32(keyPart, text(keyNames[i]));
        put32(keyPart, keys[i].second);
    }
    std::string file = "Varerazezidedev Ortsverzeichnis 1\nEin paar Orte.\n";
    file += '\0';
    while (file.size() % 4) file += '\0';
    // The directory takes 48 bytes: six pairs of count and offset, four bytes each. The heading
    // with its zero bytes is 52 long, so the first table starts at 100.
    std::uint32_t offset = static_cast<std::uint32_t>(file.size()) + 48;
    // Counts, offsets and the tables themselves must all follow this one order.
    const std::string* parts[] = {&countryPart, &regionPart, &zonePart, &placePart, &keyPart};
    const std::size_t counts[] = {countries.size(), regions.size(), zones.size(), places.size(), keys.size()};
    for (int i = 0; i < 5; ++i) {
        put32(file, static_cast<std::uint32_t>(counts[i]));
        put32(file, offset);
        offset += static_cast<std::uint32_t>(parts[i]->size());
    }
    // For the pool the count is its size in bytes. It is read only here because writing the zones
    // and keys still adds strings.
    put32(file, static_cast<std::uint32_t>(texts.size()));
    put32(file, offset);
    for (const std::string* part : parts) file += *part;
    return file + texts;
}

}  // namespace varerazezidedev::testing
