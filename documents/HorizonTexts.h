#pragma once
// What the documents say about the convention of their times. A document of
// the program's own convention reads as it always has; one of the published
// convention names it (the RTF tables in their footers, the calendar file
// in its description and in every event's, any other writer with
// conventionLine); its file name carries "-amtlich" (runDocumentFileName,
// DocumentFile.h).

#include <string>

#include "calendar/RunParameters.h"

namespace varerazezidedev {

// The line that names the published convention, Windows-1252:
// "Zeiten wie in amtlichen Tafeln: oberer Sonnenrand, mit Lichtbrechung
// (-50')"; empty for the program's own convention. The 50' below the
// horizon are written with the hyphen and the apostrophe: Windows-1252 has
// neither the minus sign nor the prime.
std::string conventionLine(const RunParameters& parameters);

// The small-print footer's statement of the altitude, behind the time zone:
// "Sonnenmitte über dem wahren geozentrischen Horizont: Höhenwinkel =
// 0.002444", or conventionLine for the published convention (no longer,
// so that the footer keeps its three lines).
std::string smallPrintHorizonText(const RunParameters& parameters);

// The large-print footer's two lines of the altitude, the first a paragraph
// of its own, the second followed by the accuracy note: "Sonnenmitte über
// dem wahren geozentrischen Horizont:" and "Höhenwinkel = 0.002444", or
// conventionLine cut after "Sonnenrand," so that each half fits the
// portrait page's line as the two lines of the program's own do.
struct LargePrintHorizonLines {
    std::string first;
    std::string second;
};
LargePrintHorizonLines largePrintHorizonLines(const RunParameters& parameters);

}  // namespace varerazezidedev
