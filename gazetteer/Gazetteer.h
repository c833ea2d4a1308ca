#pragma once
// The gazetteer: the places the program finds by their name (DatenA/Orte.txt,
// made by tools/gazetteer/make-gazetteer.py from GeoNames), and the search
// that a typed name starts.
//
// The file is Windows-1252, LF line ends, in sections that each begin with
// a line "=<name>": "=Länder" (code TAB German name), "=Regionen"
// (country code.region code TAB name), "=Zeitzonen" (a zone's database name
// a line, numbered from 0) and "=Orte": name TAB latitude TAB longitude (both
// in ten-thousandths of a degree, north and east positive) TAB zone number
// TAB country code TAB region code TAB population TAB the other names to
// match, separated by "|". Lines before the first section are comments.
//
// Everything here works on the file's bytes: reading the file is the
// caller's (form/PlaceLookup.h).

#include <string>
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

class Gazetteer {
public:
    // Reads the sections of a gazetteer file. A file that lacks one of its
    // four sections, or whose place lines name a zone that its zone section
    // does not hold, is not a gazetteer: valid() is false then.
    explicit Gazetteer(std::string bytes);

    bool valid() const { return valid_; }

    // The file's places whose names match the typed text, the most populous
    // first (among equals, by name). See searchPlaces.
    struct Search {
        enum class Kind {
            Exact,   // a name of each place is the typed name
            Prefix,  // no name was; a name of each place begins with it
            None,    // no name is, and none begins with it
        };
        Kind kind = Kind::None;
        std::vector<Place> places;
    };
    Search search(const std::string& cp1252Text) const;

    // A place and how far it lies from a point.
    struct NearPlace {
        Place place;
        double distanceKm = 0;  // along the great circle, on a sphere of the Earth's mean radius
    };
    // The `count` places nearest to the point (degrees, north and east
    // positive), the nearest first; fewer where the file holds fewer.
    std::vector<NearPlace> nearestPlaces(double latitudeDegrees, double longitudeDegrees,
                                         std::size_t count) const;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    std::string bytes_;
    bool valid_ = false;
    std::vector<std::pair<std::string, std::string>> countries_;  // code, German name
    std::vector<std::pair<std::string, std::string>> regions_;    // "DE.05", name
    std::vector<std::string> zones_;
    std::vector<Line> places_;

    bool readPlace(const Line& line, Place& place) const;
    const std::string* countryName(const std::string& code) const;
    const std::string* regionName(const std::string& key) const;
};

// The typed text split at its first comma: the name before it and the
// qualifier after it ("Lima, PE": "Lima" and "PE"); each without blanks at
// its ends, the qualifier empty where there is no comma.
struct PlaceQuery {
    std::string name;
    std::string qualifier;
};
PlaceQuery splitPlaceQuery(const std::string& cp1252Text);

}  // namespace varerazezidedev
