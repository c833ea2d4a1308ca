#pragma once
// The year as a CSV file for LibreOffice Calc and Excel with German
// settings: one row per day with the date, the weekday, the two times as
// the table prints them and the length of the day. The run saves it under
// the place's name and ".csv" (runDocumentFileName, DocumentFile.h).

#include <string>

#include "calendar/CalculationState.h"

namespace varerazezidedev {

// The whole CSV text of a run's year.
//
// Given:    state  the run's data and filled year table
// Returns:  UTF-8 behind a byte-order mark (so that Excel reads the umlauts),
//           cells apart by ";", rows ended by CR LF. The header row
//           "Datum;Wochentag;Sonnenaufgang;Sonnenuntergang;Tageslänge", then
//           every day of the table in order: "01.01.2026;Donnerstag;8:07:55;
//           16:16:36;8:08:41". The date is the table's (Julian up to 4
//           October 1582, as printed), the weekday that of the day itself;
//           the times are the printed ones with ":" for "'", a set after
//           midnight keeps its "24:..."; the day length is set minus rise.
// Notes:    a missing rise or set leaves its cell and the day length empty.
std::string composeSpreadsheet(const CalculationState& state);

}  // namespace varerazezidedev
