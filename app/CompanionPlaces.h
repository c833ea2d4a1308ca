#pragma once
// The companion's --ort and --ortssuche: a place found by its name in the
// gazetteer of the data folder, told on the console.

#include <optional>
#include <ostream>
#include <string>

#include "calendar/RunParameters.h"
#include "gazetteer/Gazetteer.h"

namespace varerazezidedev {

// The one place that `typed` (UTF-8) names in the gazetteer of `dataFolder`:
// the only place of that name, or the most populous where it has 20 times
// the people of every other (`err` then names it and a few others). Where
// there is none, several, a name that only begins place names, or the
// gazetteer cannot be read, nothing: `err` then says why (several are
// listed, up to 20, the most populous first, with how to tell them apart;
// similar names where none matches). The typed text is quoted up to 60
// characters, control characters as "?".
std::optional<Place> findOnePlace(const std::string& typed, const std::string& dataFolder,
                                  CoordinateNotation notation, std::ostream& err);

// --ortssuche: the places that `typed` names (or whose names begin with
// it), a line each on `out`, at most 100, the most populous first; `err`
// counts the rest.
// Returns the companion's status: 0 where it found any, 1 where none (or the
// gazetteer cannot be read; `err` says so).
// Given "Breite,Länge" in decimal degrees, negative for south and west
// ("50.9333,6.95"), the places nearest to that point instead, the nearest
// first, each with its distance.
int listPlaces(const std::string& typed, const std::string& dataFolder, CoordinateNotation notation,
               std::ostream& out, std::ostream& err);

// The point of --ortssuche "Breite,Länge": two decimal numbers around a
// comma, blanks aside, the latitude from -90 to 90, the longitude from -180
// to 180; nothing for any other text (a name).
struct SearchPoint {
    double latitude = 0;
    double longitude = 0;
};
std::optional<SearchPoint> searchPointOf(const std::string& typed);

}  // namespace varerazezidedev
