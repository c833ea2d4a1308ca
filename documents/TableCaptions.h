#pragma once
// The texts both layouts share: the start of the preamble with the font
// table, and the pieces of the page headings and footers that say where,
// when and how the table was computed.

#include <string>

#include "calendar/CalculationState.h"
#include "documents/RtfText.h"

namespace varerazezidedev {

// The first four lines of the preamble: RTF version, code page, default
// language and the fonts 1 (Arial) and 43 (Lucida Console). The font table
// stays open; the layout's next line closes it.
void writeSharedPreamble(DocumentText& text);

// "Sommerzeit vom 30.3.2008 bis 25.10.2008" when summer time is applied,
// otherwise "Keine Sommerzeitumstellung". Numbers without leading zeros.
std::string summerTimeText(const RunParameters& parameters, const DstPeriod& period);

// The display of a 60er coordinate text t: the degrees before the first
// point, "° ", the two digits of minutes, "' ", the two of seconds, "'' ".
// Where t ends earlier, fewer characters are taken: "47.4512" gives
// "47° 45' 12'' ", "8.5" gives "8° 5' '' ". Without a point: t and "°"
// ("47°"), so that the hemisphere letter follows directly. The run hands
// over 60er texts completed to four digits (normaliseSexagesimalText) and
// 10er values as six digits, so only an odd typed text ("9.1a") ends early.
std::string formatDegreesMinutesSeconds(const std::string& sexagesimal);

// The absolute value of a coordinate with six decimals, as the user meant
// it: the shortest decimal that reads back as the same float is printed, so
// 48.7758 gives "48.775800", not the "48.775799" of the float's binary
// value; 47.7533 gives "47.753300".
std::string formatDecimalDegrees(float degrees);

// "Breite = 47° 45' 12'' N (60er)  bzw. 47.753300°N (10er)", and the same for
// the longitude with "Länge = " and E or W. The letter follows the sign
// field, not the sign of the number. The typed 60er text is escaped for RTF.
std::string latitudeText(const RunParameters& parameters);
std::string longitudeText(const RunParameters& parameters);

// The time zone with six decimals cut to five characters: 1 gives "1.000",
// -3.5 gives "-3.50", -10 gives "-10.0".
std::string timeZoneText(float timeZone);

// "Zeitzone = 1.000 Std. = MEZ" when the zone is exactly 1, otherwise
// "Zeitzone = " + timeZoneText + " Std.".
std::string timeZoneStatement(float timeZone);

// The altitude of the sun's centre with six decimals: "0.002444".
std::string altitudeText(float sunAltitude);

// The year's last two digits (all of them when there are fewer), for the
// sample day "17.05.08".
std::string yearLastDigits(int year);

// The sample-day text of a slot: "  SA = 5h 32min 10sec,  SU = 20h 55min
// 47sec\par" for " 5:32'10 20:55'47". Rise and set are read from the
// slot's two 8-character fields, so a two-digit rise ("10h") and a one-digit
// set ("9h") read right. A field without a time (a day without rise or set)
// reads "keiner": "  SA = keiner,  SU = 15h 02min 44sec\par".
std::string formatSampleDay(const std::string& slot);

}  // namespace varerazezidedev
