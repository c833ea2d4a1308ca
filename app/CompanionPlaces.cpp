/*
 * Looks places up in the gazetteer of the data folder and turns the outcome into German console
 * text. Name queries from both entry points pass through one search helper, which reports an
 * unreadable or damaged gazetteer itself, so an empty result there means that the user has already
 * been told. findOnePlace settles on one place or explains on `err` why it can't, while listPlaces
 * prints matches on `out` and first tests whether the text is a coordinate pair. The gazetteer is
 * opened anew for each call and no state is kept between calls.
 */
#include "app/CompanionPlaces.h"

#include "app/Companion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calendar/CoordinateNotation.h"
#include "run/PlaceLookup.h"
#include "platform/Cp1252.h"
#include "platform/ShownText.h"

namespace varerazezidedev {
namespace {

// Places listed where a name is not unique: enough to see the ones meant,
// few enough for one screen.
constexpr std::size_t listedPlaces = 20;
// Other places named where the most populous one was taken.
constexpr std::size_t namedOthers = 3;
// The lines --ortssuche prints at most, the most populous places first.
constexpr std::size_t searchLinesListed = 100;
// Places listed around a point.
constexpr std::size_t nearPlacesListed = 10;

// The UTF-8 bytes of U+201E and U+201C, the German opening and closing quotation marks.
const char* const openQuote = "\xE2\x80\x9E";
const char* const closeQuote = "\xE2\x80\x9C";

// The typed text as a message quotes it: at most 60 characters, control
// characters as "?".
std::string quoted(const std::string& typed) { return openQuote + quotedArgument(typed) + closeQuote; }

// The gazetteer of the data folder, opened into `slot`; null where it cannot
// be read (`err` says so).
const Gazetteer* openGazetteer(std::optional<Gazetteer>& slot, const std::string& dataFolder,
                               std::ostream& err) {
    std::string failedFile;
    const Gazetteer* found = gazetteerOf(slot, dataFolder, failedFile);
    if (!found) err << "Das Ortsverzeichnis " << failedFile << " l\xC3\xA4sst sich nicht lesen.\n";
    return found;
}

// The search, or nothing where the gazetteer cannot be read or is damaged
// (`err` says so).
std::optional<Gazetteer::Search> search(const std::string& typed, const std::string& dataFolder,
                                        std::ostream& err) {
    std::optional<Gazetteer> gazetteer;
    const Gazetteer* found = openGazetteer(gazetteer, dataFolder, err);
    if (!found) return std::nullopt;
    Gazetteer::Search result = found->search(utf8ToNearestCp1252(typed));
    // A damaged file is known only after the search has run. Its result is dropped here, so that
    // damage isn't mistaken for a name that doesn't exist.
    if (result.damaged) {
        // The message is split after \xA4 because a hex escape takes in every hex digit that
        // follows, and the "d" of "digt" is one.
        err << "Das Ortsverzeichnis " << dataFolder + gazetteerFileName
            << " ist besch\xC3\xA4" "digt.\n";
        return std::nullopt;
    }
    return result;
}

// `total` counts all matches and may exceed the places held in the vector. With 150 matches, 100
// held and `most` 20, it prints 20 lines and then "und 130 weitere".
void listLines(const std::vector<Place>& places, std::size_t total, std::size_t most,
               CoordinateNotation notation, std::ostream& err) {
    for (std::size_t i = 0; i < places.size() && i < most; ++i) {
        err << "  " << cp1252ToUtf8(placeLine(places[i], notation)) << "\n";
    }
    if (total > std::min(most, places.size())) err << "  und " << total - std::min(most, places.size()) << " weitere\n";
}

// Says that no place bears the name, and what the user may do instead:
// a similar name, another qualifier, or the coordinates typed.
void notFound(const std::string& typed, const Gazetteer::Search& found, CoordinateNotation notation,
              std::ostream& err) {
    const PlaceQuery query = splitPlaceQuery(typed);
    // The name exists, only not under the qualifier after the comma, so the suggestions are shown
    // as where it does exist, and the advice on typing coordinates is left out.
    if (found.otherQualifier) {
        err << quoted(query.name) << " gibt es im Ortsverzeichnis, aber nicht in " << quoted(query.qualifier)
            << ":\n";
        listLines(found.suggestions, found.suggestions.size(), listedPlaces, notation, err);
        return;
    }
    err << "Den Ort " << quoted(typed) << " gibt es im Ortsverzeichnis (den Orten mit 500 Einwohnern "
        << "oder mehr) nicht.\n";
    if (!found.suggestions.empty()) {
        err << "Meinten Sie:\n";
        listLines(found.suggestions, found.suggestions.size(), listedPlaces, notation, err);
    }
    err << "Sonst geben Sie die Koordinaten an, etwa --ortsname NAME --breitengrad 50.5600 "
           "--laengengrad 6.5700 --zeitzone Europe/Berlin.\n";
}

}  // namespace

// A single comma alone doesn't make a point: "Lima, PE" has one too, but its parts aren't numbers,
// so it stays a name. "50.9333,6.95" splits into 50.9333 and 6.95.
std::optional<SearchPoint> searchPointOf(const std::string& typed) {
    const std::size_t comma = typed.find(',');
    if (comma == std::string::npos || typed.find(',', comma + 1) != std::string::npos) return std::nullopt;
    const std::string latitude = typed.substr(0, comma);
    const std::string longitude = typed.substr(comma + 1);
    // Checked before the conversion because strtod stops quietly at the first character it can't
    // use and returns 0 where it finds no number at all.
    if (!isWholeDecimalNumber(latitude) || !isWholeDecimalNumber(longitude)) return std::nullopt;
    SearchPoint point{std::strtod(latitude.c_str(), nullptr), std::strtod(longitude.c_str(), nullptr)};
    if (std::fabs(point.latitude) > 90 || std::fabs(point.longitude) > 180) return std::nullopt;
    return point;
}

std::optional<Place> findOnePlace(const std::string& typed, const std::string& dataFolder,
                                  CoordinateNotation notation, std::ostream& err) {
    const std::optional<Gazetteer::Search> found = search(typed, dataFolder, err);
    if (!found) return std::nullopt;
    using Kind = Gazetteer::Search::Kind;
    // Comes first because the branches below call front(), which needs at least one place.
    if (found->places.empty()) {
        notFound(typed, *found, notation, err);
        return std::nullopt;
    }
    // An exact name borne by several places isn't settled here; it falls through to the list at
    // the end.
    if (found->kind == Kind::Exact && found->places.size() == 1) return found->places.front();
    if (found->kind == Kind::Foremost) {
        // The place is taken, and the user told which, and that there are others.
        err << quotedArgument(typed) << ": " << cp1252ToUtf8(placeUsedText(found->places.front())) << "; auch: ";
        // Starts at 1, since place 0 is the one taken and already named.
        for (std::size_t i = 1; i < found->places.size() && i <= namedOthers; ++i) {
            err << (i > 1 ? "; " : "") << cp1252ToUtf8(placeUsedText(found->places[i]));
        }
        // Takes off the chosen place and the three others named: of 7 matches, "und 3 weitere"
        // remain. With 4 or fewer nothing is left to count.
        if (found->total > namedOthers + 1) err << " und " << found->total - namedOthers - 1 << " weitere";
        err << "\n";
        return found->places.front();
    }
    // Refused even when a single place begins with the text, so that an unfinished name never
    // picks a place unasked.
    if (found->kind == Kind::Prefix) {
        err << quoted(typed) << " ist kein Ortsname des Ortsverzeichnisses, aber der Anfang von "
            << (found->total == 1 ? "einem" : std::to_string(found->total)) << ". Meinten Sie:\n";
        listLines(found->places, found->total, listedPlaces, notation, err);
        if (!found->suggestions.empty()) {
            err << "oder:\n";
            listLines(found->suggestions, found->suggestions.size(), listedPlaces, notation, err);
        }
        err << "Bitte den ganzen Namen nennen, etwa --ort \"" << cp1252ToUtf8(found->places.front().name)
            << "\".\n";
        return std::nullopt;
    }
    err << quoted(typed) << " passt auf " << found->total << " Orte, keiner wurde gew\xC3\xA4hlt:\n";
    listLines(found->places, found->total, listedPlaces, notation, err);
    err << "Bitte nach einem Komma das Land (Code oder Name) oder die Region nennen, etwa\n"
           "--ort \"Lima, PE\", --ort \"Lima, Peru\" oder --ort \"Frankfurt, Brandenburg\".\n";
    return std::nullopt;
}

int listPlaces(const std::string& typed, const std::string& dataFolder, CoordinateNotation notation,
               std::ostream& out, std::ostream& err) {
    // Tried before the name search; text that isn't a valid point, an out-of-range pair included,
    // is searched as a name.
    if (const std::optional<SearchPoint> point = searchPointOf(typed)) {
        std::optional<Gazetteer> gazetteer;
        const Gazetteer* found = openGazetteer(gazetteer, dataFolder, err);
        if (!found) return companionRefused;
        for (const NearPlace& near : found->nearestPlaces(point->latitude, point->longitude, nearPlacesListed)) {
            // Rounded to whole kilometres: 12.6 gives "13 km", while 0.4 rounds to 0 and is shown
            // as "unter 1 km".
            const long kilometres = std::lround(near.distanceKm);
            out << cp1252ToUtf8(placeLine(near.place, notation)) << "; "
                << (kilometres < 1 ? std::string("unter 1") : std::to_string(kilometres)) << " km\n";
        }
        return companionSaved;
    }
    const std::optional<Gazetteer::Search> found = search(typed, dataFolder, err);
    if (!found) return companionRefused;
    if (found->places.empty()) {
        notFound(typed, *found, notation, err);
        return companionRefused;
    }
    const std::size_t printed = std::min(found->places.size(), searchLinesListed);
    for (std::size_t i = 0; i < printed; ++i) out << cp1252ToUtf8(placeLine(found->places[i], notation)) << "\n";
    // The count of the rest goes to `err`, so `out` holds nothing but place lines. With 250
    // matches and 100 printed it reports 150.
    if (found->total > printed) {
        err << "und " << found->total - printed << " weitere Orte; genauer suchen, etwa "
            << "mit einem Komma und dem Land.\n";
    }
    return companionSaved;
}

}  // namespace varerazezidedev
