#pragma once
// The year table as a PDF document: the pages of the RTF document of the
// same style, with every text where the RTF has it, laid out once by the
// program instead of by each reader. It opens in every browser and prints
// the same pages on every machine. The run saves it under the place's name
// and ".pdf" (runDocumentFileName, DocumentFile.h).
//
// The faces are two of the standard fonts that every PDF reader provides,
// Courier-Bold for the table (fixed pitch, as Lucida Console in the RTF) and
// Helvetica-Bold for the headings and footers (as Arial), in
// WinAnsiEncoding, which is Windows-1252: the program's texts go in as they
// are. Their widths are fixed by the standard and given in the file, so
// every column is straight in every reader. No font is embedded.

#include <cstdint>
#include <string>

#include "calendar/CalculationState.h"

namespace varerazezidedev {

// The whole PDF file of a run's year table.
//
// Given:    state            the run's data and filled year table (left as
//                            it is: the keys that name no day are printed
//                            as 17 blanks, as in the RTF)
//           creationSeconds  UTC seconds since 1970 of the document's making
// Returns:  small print (parameters.documentStyle): two A4 landscape pages,
//           January to June and July to December; large print: four A4
//           portrait pages of three months each. Each page holds the
//           heading, the month names, the column headings, the 31 day rows
//           and the footer of the RTF page, the same texts in the same
//           lines. The document information names the title
//           (documentTitle), the program as producer and the creation date;
//           the same state and seconds give the same bytes on every system.
// Notes:    a heading wider than the room between the margins (a long place
//           name) is set smaller until it fits one line, where readers of
//           the RTF break it into two; every other line stands where it
//           stands under a short heading, and no ink enters the margins.
std::string composePdfYearTable(const CalculationState& state, std::int64_t creationSeconds);

// The document's title, which a reader shows in its tab or title bar:
// "Sonnenauf- und -untergang " + place + " " + year, then ", kleine Schrift"
// or ", große Schrift", and ", amtliche Zeiten" for the published
// convention, so that the documents of one place and year tell apart
// (Windows-1252).
std::string documentTitle(const RunParameters& parameters);

}  // namespace varerazezidedev
