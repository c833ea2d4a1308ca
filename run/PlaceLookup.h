#pragma once
// A place typed by its name instead of its coordinates: the gazetteer read
// from the data folder on first use, and the form's entries filled from the
// place found, for the window program and the companion alike.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calendar/RunParameters.h"
#include "run/CalculationRun.h"
#include "run/FormEntries.h"
#include "gazetteer/Gazetteer.h"

namespace varerazezidedev {

// The gazetteer's file in the data folder.
constexpr const char* gazetteerFileName = "Orte.dat";

// The gazetteer of the data folder `dataFolder` (UTF-8, trailing separator),
// opened into `slot` when it is empty (mapped into memory, so that only the
// bytes a search looks at are read), when a name is first looked up. Null when the file cannot be read or is no
// gazetteer; `failedFile` then names it.
const Gazetteer* gazetteerOf(std::optional<Gazetteer>& slot, const std::string& dataFolder,
                             std::string& failedFile);

// A coordinate of the gazetteer as the form's field takes it.
//
// Given:    degreesE4  ten-thousandths of a degree, signed (the sign is the
//                      hemisphere, which the form's options carry)
//           notation   the form's notation
// Returns:  the unsigned text: Decimal in degrees with four decimals
//           ("50.9333"), Sexagesimal as degrees.MMSS ("50.5600")
// Notes:    the seconds are rounded half up in whole numbers (a
//           ten-thousandth is 0.36''), so 59.5'' and more carry into the
//           minutes and degrees: 52.99999 never reads as 52.5960.
// Follows:  the form's two notations, as the run reads them back.
std::string placeCoordinateText(int degreesE4, CoordinateNotation notation);

// Fills the coordinate fields in the entries' notation, the hemispheres and
// the time-zone field (the zone's database name) from the place.
void fillPlaceEntries(FormEntries& entries, const Place& place);

// The place's name for the document: in capitals, each of the characters a
// file name may not hold (\ / : * ? < > # |) written as "-" ("LAHR-SCHWARZWALD").
std::string documentPlaceName(const Place& place);

// One line about a place, Windows-1252: name, region, country, the
// coordinates in the notation with their hemispheres, the zone, the
// population: "Frankfurt am Main; Hessen; Deutschland (DE); 50.0655 nord;
// 8.4103 ost; Europe/Berlin; 650000 Einwohner".
std::string placeLine(const Place& place, CoordinateNotation notation);

// The place a lookup used, as the form and the companion name it, Windows-1252:
// "Köln, Nordrhein-Westfalen, Deutschland" (the region left out where the
// gazetteer has none).
std::string placeUsedText(const Place& place);

// The zone of the gazetteer's place nearest to the point, for a run whose
// time-zone text asks for it (NearestZoneFinder, form/CalculationRun.h). The
// gazetteer is read into `slot` on first use (gazetteerOf); where it cannot
// be read, `failure` says so.
NearestZone nearestZoneOf(std::optional<Gazetteer>& slot, const std::string& dataFolder,
                          double latitudeDegrees, double longitudeDegrees);

// The chooser's table of places: its headings (Ort, Region, Land, Breite,
// Länge, Zeitzone, Einwohner) and a place's cells, the coordinates as
// degrees and whole minutes with the hemisphere's letter ("50° 56' N",
// "6° 57' O", "77° 01' W"), which read the same in either notation, the
// population with thousands points ("963.395").
std::vector<std::string> placeColumnHeadings();
std::vector<std::string> placeCells(const Place& place);

// The chooser's line above the table: "„FRANKFURT“ passt auf 2 Orte. Bitte
// wählen Sie einen:", where it shows only `shown` of them "„S“ passt auf
// 2940 Orte, hier die 200 mit den meisten Einwohnern. Bitte wählen Sie
// einen:".
std::string chooserHeadline(const std::string& typed, std::size_t found, std::size_t shown);
// The line below it: how to name the place more closely.
std::string qualifyLine(const std::string& typed);

// The message of a place name the gazetteer does not hold, the text of the
// missing entry's message followed by the sentence that says so.
std::string unknownPlaceText(const std::string& missingEntryText);

}  // namespace varerazezidedev
