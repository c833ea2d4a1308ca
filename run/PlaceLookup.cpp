/*
 * Turns gazetteer records into the texts that the form, the documents and the place chooser use. A
 * search goes through gazetteerOf, which opens the file once and keeps it in the caller's slot;
 * the place found then becomes form entries, a document name or display text. Coordinates stay
 * signed ten-thousandths of a degree until they are written out, where the sign turns into a
 * hemisphere.
 */
#include "run/PlaceLookup.h"

#include <cstdio>
#include <cstdlib>

#include "run/CalculationRun.h"
#include "platform/Cp1252.h"
#include "platform/FileNames.h"
#include "platform/MappedFile.h"

namespace varerazezidedev {

// A file that cannot be mapped leaves the slot empty, so the next call tries it again. One that is
// mapped but not valid stays in the slot and is refused on every later call without being mapped
// anew. The pointer returned points into the slot, so it must not be used after the slot is reset
// or destroyed.
const Gazetteer* gazetteerOf(std::optional<Gazetteer>& slot, const std::string& dataFolder,
                             std::string& failedFile) {
    if (!slot) {
        const std::string path = dataFolder + gazetteerFileName;
        std::shared_ptr<const std::string_view> bytes = mapWholeFile(path, Gazetteer::largestFileSize);
        if (!bytes) {
            failedFile = path;
            return nullptr;
        }
        slot.emplace(std::move(bytes));
    }
    if (!slot->valid()) {
        failedFile = dataFolder + gazetteerFileName;
        return nullptr;
    }
    return &*slot;
}

std::string placeCoordinateText(int degreesE4, CoordinateNotation notation) {
    const int magnitude = std::abs(degreesE4);
    char text[32];
    if (notation == CoordinateNotation::Decimal) {
        std::snprintf(text, sizeof text, "%d.%04d", magnitude / 10000, magnitude % 10000);
    } else {
        // A ten-thousandth of a degree is 0.36 seconds: the seconds are
        // magnitude * 36 / 100, rounded half up.
        const long seconds = (static_cast<long>(magnitude) * 36 + 50) / 100;
        // All three parts come from one rounded total, which makes the carry work. 80110 gives
        // 28840 seconds and so "8.0040"; without the zero padding the minutes and seconds would
        // lose their fixed places.
        std::snprintf(text, sizeof text, "%ld.%02ld%02ld", seconds / 3600, seconds / 60 % 60,
                      seconds % 60);
    }
    return text;
}

// The notation must be chosen before this call, as both texts are written in it. The hemispheres
// are assigned in either case, so none is left over from an earlier place; zero counts as north
// and east.
void fillPlaceEntries(FormEntries& entries, const Place& place) {
    entries.latitudeText = placeCoordinateText(place.latitudeE4, entries.notation);
    entries.longitudeText = placeCoordinateText(place.longitudeE4, entries.notation);
    entries.south = place.latitudeE4 < 0;
    entries.west = place.longitudeE4 < 0;
    entries.timeZoneText = place.zone;
}

// Replaces exactly the characters for which the run refuses a place name, so that a gazetteer name
// is not turned away because of them.
std::string documentPlaceName(const Place& place) {
    std::string name = upperCaseCp1252(place.name);
    for (char& c : name) {
        if (std::string(forbiddenPlaceCharacters).find(c) != std::string::npos) c = '-';
    }
    return name;
}

std::string placeLine(const Place& place, CoordinateNotation notation) {
    std::string line = place.name + "; ";
    if (!place.regionName.empty()) line += place.regionName + "; ";
    line += place.countryName + " (" + place.countryCode + "); ";
    // The literal is split after \xFC because the compiler would otherwise read the following d as
    // one more hexadecimal digit.
    line += placeCoordinateText(place.latitudeE4, notation) +
            (place.latitudeE4 < 0 ? " s\xFC" "d; " : " nord; ");
    line += placeCoordinateText(place.longitudeE4, notation) +
            (place.longitudeE4 < 0 ? " west; " : " ost; ");
    line += place.zone + "; " + std::to_string(place.population) + " Einwohner";
    return line;
}

std::string placeUsedText(const Place& place) {
    std::string text = place.name;
    if (!place.regionName.empty()) text += ", " + place.regionName;
    return text + ", " + place.countryName;
}

// An empty zone is the sign that nothing was found: failure is filled only when the gazetteer
// cannot be used, and stays empty when the search returns no place.
NearestZone nearestZoneOf(std::optional<Gazetteer>& slot, const std::string& dataFolder,
                          double latitudeDegrees, double longitudeDegrees) {
    NearestZone found;
    std::string failedFile;
    const Gazetteer* gazetteer = gazetteerOf(slot, dataFolder, failedFile);
    if (gazetteer == nullptr) {
        // The path is UTF-8 while the message is Windows-1252, so the path is converted before it
        // is joined in.
        found.failure = "Die Zeitzone w\xE4hlt das Programm nach dem n\xE4" "chsten Ort des Ortsverzeichnisses, "
                        "doch " + utf8ToCp1252(failedFile) + " l\xE4sst sich nicht lesen. Bitte die Stunden "
                        "\xF6stlich von Greenwich eingeben (zum Beispiel 1) oder den Namen der Zone, zum "
                        "Beispiel Europe/Berlin.";
        return found;
    }
    const std::vector<NearPlace> nearest = gazetteer->nearestPlaces(latitudeDegrees, longitudeDegrees, 1);
    if (nearest.empty()) return found;
    found.zone = nearest.front().place.zone;
    found.placeName = nearest.front().place.name;
    found.distanceKm = nearest.front().distanceKm;
    return found;
}

std::vector<std::string> placeColumnHeadings() {
    return {"Ort", "Region", "Land", "Breite", "L\xE4nge", "Zeitzone", "Einwohner"};
}

namespace {

// Degrees and whole minutes, rounded half up, and the hemisphere's letter.
std::string degreesAndMinutes(int degreesE4, char positive, char negative) {
    // Adding 5000, half the divisor, rounds half up: -770090 gives 4621 minutes, shown as 77
    // degrees 01 minutes with the negative letter.
    const long minutes = (static_cast<long>(std::abs(degreesE4)) * 60 + 5000) / 10000;
    char text[32];
    std::snprintf(text, sizeof text, "%ld\xB0 %02ld' %c", minutes / 60, minutes % 60,
                  degreesE4 < 0 ? negative : positive);
    return text;
}

// A whole number with points between the thousands: "963.395".
std::string withThousandsPoints(long number) {
    std::string digits = std::to_string(number);
    // Working from the right keeps the positions still to come valid: 1234567 gets a point at 4,
    // then at 1. The index is signed because numbers of one or two digits start it below zero.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ".");
    return digits;
}

}  // namespace

// The cells must keep the order of placeColumnHeadings, since nothing else ties a value to its
// column.
std::vector<std::string> placeCells(const Place& place) {
    return {place.name,
            place.regionName,
            place.countryName,
            degreesAndMinutes(place.latitudeE4, 'N', 'S'),
            degreesAndMinutes(place.longitudeE4, 'O', 'W'),
            place.zone,
            withThousandsPoints(place.population)};
}

std::string chooserHeadline(const std::string& typed, std::size_t found, std::size_t shown) {
    std::string line = "\x84" + typed + "\x93 passt auf " + std::to_string(found) + " Orte";
    if (shown < found) line += ", hier die " + std::to_string(shown) + " mit den meisten Einwohnern";
    return line + ". Bitte w\xE4hlen Sie einen:";
}

std::string qualifyLine(const std::string& typed) {
    // Only the name part is used, so that a country or region already typed does not stand before
    // the suggested one.
    const std::string name = splitPlaceQuery(typed).name;
    return "Nicht dabei? Nennen Sie nach einem Komma das Land oder die Region, etwa \x84" + name +
           ", DE\x93 oder \x84" + name + ", Bayern\x93.";
}

std::string unknownPlaceText(const std::string& missingEntryText) {
    return missingEntryText +
           " Den Ort gibt es im Ortsverzeichnis (den Orten mit 500 Einwohnern oder mehr) nicht; "
           "geben Sie Breiten- und L\xE4ngengrad ein.";
}

}  // namespace varerazezidedev
