#include "app/CompanionPlaces.h"

#include "app/Companion.h"

#include <cmath>
#include <cstdlib>

#include "calendar/CoordinateNotation.h"
#include "form/PlaceLookup.h"
#include "platform/Cp1252.h"

namespace varerazezidedev {
namespace {

// Places listed where a name is not unique: enough to see the ones meant,
// few enough for one screen.
constexpr std::size_t listedPlaces = 20;
// Places listed around a point.
constexpr std::size_t nearPlacesListed = 10;

// The search, or nothing where the gazetteer cannot be read (`err` says so).
std::optional<Gazetteer::Search> search(const std::string& typed, const std::string& dataFolder,
                                        std::ostream& err) {
    std::optional<Gazetteer> gazetteer;
    std::string failedFile;
    const Gazetteer* found = gazetteerOf(gazetteer, dataFolder, failedFile);
    if (!found) {
        err << "Das Ortsverzeichnis " << failedFile << " l\xC3\xA4sst sich nicht lesen.\n";
        return std::nullopt;
    }
    return found->search(utf8ToNearestCp1252(typed));
}

void notFound(const std::string& typed, std::ostream& err) {
    err << "Den Ort \xE2\x80\x9E" << typed << "\xE2\x80\x9C gibt es im Ortsverzeichnis nicht; "
        << "geben Sie --breitengrad und --laengengrad an.\n";
}

}  // namespace

std::optional<SearchPoint> searchPointOf(const std::string& typed) {
    const std::size_t comma = typed.find(',');
    if (comma == std::string::npos || typed.find(',', comma + 1) != std::string::npos) return std::nullopt;
    const std::string latitude = typed.substr(0, comma);
    const std::string longitude = typed.substr(comma + 1);
    if (!isWholeDecimalNumber(latitude) || !isWholeDecimalNumber(longitude)) return std::nullopt;
    SearchPoint point{std::strtod(latitude.c_str(), nullptr), std::strtod(longitude.c_str(), nullptr)};
    if (std::fabs(point.latitude) > 90 || std::fabs(point.longitude) > 180) return std::nullopt;
    return point;
}

std::optional<Place> findOnePlace(const std::string& typed, const std::string& dataFolder,
                                  CoordinateNotation notation, std::ostream& err) {
    const std::optional<Gazetteer::Search> found = search(typed, dataFolder, err);
    if (!found) return std::nullopt;
    if (found->places.empty()) {
        notFound(typed, err);
        return std::nullopt;
    }
    if (found->places.size() == 1) return found->places.front();
    err << "\xE2\x80\x9E" << typed << "\xE2\x80\x9C passt auf " << found->places.size()
        << " Orte, keiner wurde gew\xC3\xA4hlt:\n";
    for (std::size_t i = 0; i < found->places.size() && i < listedPlaces; ++i) {
        err << "  " << cp1252ToUtf8(placeLine(found->places[i], notation)) << "\n";
    }
    if (found->places.size() > listedPlaces) {
        err << "  und " << found->places.size() - listedPlaces << " weitere\n";
    }
    err << "Bitte nach einem Komma das Land (Code oder Name) oder die Region nennen, etwa\n"
           "--ort \"Lima, PE\", --ort \"Lima, Peru\" oder --ort \"Frankfurt, Brandenburg\".\n";
    return std::nullopt;
}

int listPlaces(const std::string& typed, const std::string& dataFolder, CoordinateNotation notation,
               std::ostream& out, std::ostream& err) {
    if (const std::optional<SearchPoint> point = searchPointOf(typed)) {
        std::optional<Gazetteer> gazetteer;
        std::string failedFile;
        const Gazetteer* found = gazetteerOf(gazetteer, dataFolder, failedFile);
        if (!found) {
            err << "Das Ortsverzeichnis " << failedFile << " l\xC3\xA4sst sich nicht lesen.\n";
            return companionRefused;
        }
        for (const Gazetteer::NearPlace& near : found->nearestPlaces(point->latitude, point->longitude, nearPlacesListed)) {
            const long kilometres = std::lround(near.distanceKm);
            out << cp1252ToUtf8(placeLine(near.place, notation)) << "; "
                << (kilometres < 1 ? std::string("unter 1") : std::to_string(kilometres)) << " km\n";
        }
        return companionSaved;
    }
    const std::optional<Gazetteer::Search> found = search(typed, dataFolder, err);
    if (!found) return companionRefused;
    if (found->places.empty()) {
        notFound(typed, err);
        return companionRefused;
    }
    for (const Place& place : found->places) out << cp1252ToUtf8(placeLine(place, notation)) << "\n";
    return companionSaved;
}

}  // namespace varerazezidedev
