#pragma once
// The gazetteer: the places the program finds by their name (DatenA/Orte.dat,
// made by tools/gazetteer/make-gazetteer.py from GeoNames), and the search
// that a typed name starts.
//
// The file is binary, the same bytes on every system (its layout is
// described in the script). Its key index is sorted by the key of each name
// (matchKey), so a search looks a name up by halving, reading only the few
// bytes it compares: nothing is built when the file is opened, and a file
// mapped into memory is read from the disk only where a search looks. Every
// value is checked as it is read: a value out of its range marks the search
// `damaged` and is never used.
//
// Everything here works on the file's bytes: reading the file is the
// caller's (run/PlaceLookup.h).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varerazezidedev {

struct Place {
    std::string name;         // German where known ("Mailand"), else the local one, Windows-1252
    int latitudeE4 = 0;       // ten-thousandths of a degree, north positive
    int longitudeE4 = 0;      // ten-thousandths of a degree, east positive
    std::string zone;         // the zone's database name ("Europe/Berlin")
    std::string countryCode;  // ISO 3166 ("DE")
    std::string countryName;  // German ("Deutschland"), Windows-1252
    std::string regionName;   // the country's first-level region ("Hessen"), may be empty
    long population = 0;
};

// A place near given coordinates, and how far it is along the great circle.
struct NearPlace {
    Place place;
    double distanceKm = 0;
};

class Gazetteer {
public:
    // The largest gazetteer file the program opens (today's is 8.4 MB).
    static constexpr std::size_t largestFileSize = 32u << 20;

    // The places a search lists at most (the window's chooser shows as many);
    // `Search::total` counts them all.
    static constexpr std::size_t listedPlaces = 200;

    // The gazetteer in `bytes`, which it keeps.
    explicit Gazetteer(std::string bytes);
    // The gazetteer in the bytes `mapped` points to, which it keeps alive.
    explicit Gazetteer(std::shared_ptr<const std::string_view> mapped);

    // Whether the bytes begin as a gazetteer does and their parts, their
    // countries, regions and zones are whole and in range. A file that is
    // not is no gazetteer: every search then finds nothing.
    bool valid() const { return valid_; }

    // The file's places whose names match the typed text, the most populous
    // first (among equals, by name).
    //
    // The text is a name, optionally followed by a comma and a qualifier (a
    // country's ISO code or name, "UK", a region's name, ISO code or usual
    // abbreviation: "NRW", "OÖ", "ZH"), which keeps the places of that
    // country or region. Case, accents, umlauts and punctuation do not
    // count; "St." may stand for Sankt, Saint, San, Santa and Sint, and
    // "a.M.", "i. Br.", "a.d.", "i.d.", "b.", "(Westf.)", "(Opf.)" for am
    // Main, im Breisgau, an der, in der, bei, Westfalen and Oberpfalz.
    struct Search {
        enum class Kind {
            // A name of each place is the typed name: a place's own name
            // (its name, ASCII name or German name) where any place has
            // it, else an alternate name. One place is the one meant;
            // several are for the user to choose.
            Exact,
            // As Exact, but the first place, whose own name (not its short
            // form) is the typed one, has at least 20 times the people of
            // every other match: it is the one meant, and the others are
            // worth a word.
            Foremost,
            // No name is the typed one; a name of each place begins with
            // it. Never the one meant without asking.
            Prefix,
            // Nothing is. `suggestions` may hold places of similar names
            // (a few letters apart), or, where the typed name is a place's
            // but the qualifier rules all such places out, those places
            // (`otherQualifier` true).
            None,
        };
        Kind kind = Kind::None;
        std::vector<Place> places;      // at most listedPlaces
        std::size_t total = 0;          // how many places matched, listed or not
        std::vector<Place> suggestions; // with None: up to five, never meant without asking
        bool otherQualifier = false;    // with None: the name is there, not in the qualifier's land
        bool damaged = false;           // a value read was out of range: the file is damaged
    };
    Search search(const std::string& cp1252Text) const;

    // The `count` places nearest to the coordinates (degrees, north and
    // east positive), the nearest first, with their great-circle distance
    // on a sphere of the Earth's mean radius. Fewer where the file holds
    // fewer; none for coordinates out of range.
    std::vector<NearPlace> nearestPlaces(double latitudeDegrees, double longitudeDegrees,
                                         std::size_t count) const;

private:
    struct Part {
        std::uint32_t count = 0;
        std::uint32_t offset = 0;
    };
    struct Key {
        std::uint32_t place = 0;
        bool alternate = false;
        bool shortForm = false;
        bool umlautsAsE = false;
        std::string_view name;
    };
    // The bytes, shared, so that a copy of the gazetteer reads the same.
    std::shared_ptr<const std::string> owned_;
    std::shared_ptr<const std::string_view> mapped_;
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    bool valid_ = false;
    Part countries_, regions_, zones_, places_, keys_;
    std::uint32_t textsSize_ = 0, textsOffset_ = 0;

    void open();
    std::uint32_t number32(std::size_t offset) const;
    std::uint16_t number16(std::size_t offset) const;
    bool text(std::uint32_t reference, std::string_view& text) const;
    bool keyAt(std::size_t index, Key& key) const;
    bool placeAt(std::uint32_t index, Place& place) const;
    bool populationAt(std::uint32_t index, long& population) const;
    bool latitudeAt(std::uint32_t index, int& latitudeE4) const;
    std::size_t firstKeyNotBefore(const std::string& key, bool& damaged) const;
    bool qualifierNames(std::uint32_t place, const std::string& qualifierKey) const;
};

// The typed text split at its first comma: the name before it and the
// qualifier after it ("Lima, PE": "Lima" and "PE"); each without blanks at
// its ends, the qualifier empty where there is no comma.
struct PlaceQuery {
    std::string name;
    std::string qualifier;
};
PlaceQuery splitPlaceQuery(const std::string& cp1252Text);

// The keys a typed name's key may stand for, itself first: with the German
// abbreviations written out ("frankfurt a m" also as "frankfurt am main",
// "st ingbert" also as "sankt ingbert").
std::vector<std::string> abbreviationForms(const std::string& key);

}  // namespace varerazezidedev
