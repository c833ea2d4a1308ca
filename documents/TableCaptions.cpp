/*
 * Turns run parameters and one table slot into the caption texts, in Windows-1252 with RTF markup
 * where a text needs it. Latitude and longitude both go through coordinateText, which joins the
 * typed 60er form to the computed 10er form. Decimal numbers go through sixDecimals, whose
 * std::to_chars writes a point whatever the locale. Nothing is kept between calls.
 */
#include "documents/TableCaptions.h"

#include <charconv>
#include <cmath>

namespace varerazezidedev {
namespace {

// Windows-1252 byte of the degree sign.
const std::string degreeSign = "\xB0";

// The usual "%f": six decimals, rounded to the nearest.
std::string sixDecimals(double value) {
    // The largest float has 39 digits before the point; with sign, point and six decimals that
    // makes 47 characters, so 64 are enough for values that come from floats.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::fixed, 6).ptr;
    return std::string(buffer, end);
}

std::string northSouth(int latitudeSign) { return latitudeSign < 0 ? "S" : "N"; }
std::string eastWest(int longitudeSign) { return longitudeSign < 0 ? "W" : "E"; }

// Escaping comes after the formatting, which counts characters: a backslash added earlier would
// shift the minutes and seconds.
std::string coordinateText(const std::string& label, const std::string& sexagesimal,
                           float degrees, const std::string& letter) {
    return label + escapeRtf(formatDegreesMinutesSeconds(sexagesimal)) + letter +
           " (60er)  bzw. " + formatDecimalDegrees(degrees) + degreeSign + letter + " (10er)";
}

// Characters `from` (counted from 0) to `from + count` of t, or fewer where
// t ends earlier.
std::string piece(const std::string& t, std::size_t from, std::size_t count) {
    // substr throws when its start lies beyond the end, so that case is answered with an empty
    // text first.
    return from < t.size() ? t.substr(from, count) : std::string();
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One field of a slot, "h:mm'ss" or "hh:mm'ss" possibly with blanks before
// it, as "5h 32min 10sec"; "keiner" when it holds no time.
std::string sampleTime(const std::string& field) {
    const std::size_t start = field.find_first_not_of(' ');
    const std::string t = start == std::string::npos ? std::string() : field.substr(start);
    // "20:55'47" has 8 characters and so two hour digits, "5:32'10" has 7 and one. Other lengths
    // fail the size test in the next statement.
    const std::size_t hourDigits = t.size() == 8 ? 2 : 1;
    bool isTime = t.size() == hourDigits + 6 && t[hourDigits] == ':' && t[hourDigits + 3] == '\'';
    for (std::size_t i = 0; isTime && i < t.size(); ++i) {
        if (i != hourDigits && i != hourDigits + 3) isTime = isDigit(t[i]);
    }
    if (!isTime) return "keiner";
    return t.substr(0, hourDigits) + "h " + t.substr(hourDigits + 1, 2) + "min " +
           t.substr(hourDigits + 4, 2) + "sec";
}

}  // namespace

// The document's own group, opened by the first brace, also stays open; the composer's last "}"
// ends it.
void writeSharedPreamble(DocumentText& text) {
    text.line("{\\rtf1\\ansi\\ansicpg1252\\uc1");
    text.line("\\deff0\\deflang1031\\deflangfe1031{\\fonttbl");
    text.line("{\\f1\\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0604020202020204}Arial;}");
    text.line("{\\f43\\fmodern\\fcharset0\\fprq1{\\*\\panose 020b0609040504020204}Lucida Console;}");
}

std::string summerTimeText(const RunParameters& parameters, const DstPeriod& period) {
    if (!parameters.summerTime) return "Keine Sommerzeitumstellung";
    const std::string year = std::to_string(parameters.year);
    // Keys are month * 100 + day: 330 gives 30 % and 3 by division, printed as "30.3." and the
    // year.
    auto date = [&](int key) {
        return std::to_string(key % 100) + "." + std::to_string(key / 100) + "." + year;
    };
    return "Sommerzeit vom " + date(period.startKey) + " bis " + date(period.endKey);
}

std::string formatDegreesMinutesSeconds(const std::string& t) {
    const std::size_t point = t.find('.');
    if (point == std::string::npos) return t + degreeSign;
    return t.substr(0, point) + degreeSign + " " + piece(t, point + 1, 2) + "' " +
           piece(t, point + 3, 2) + "'' ";
}

std::string formatDecimalDegrees(float degrees) {
    char shortest[32];
    const auto end = std::to_chars(shortest, shortest + sizeof shortest, std::fabs(degrees)).ptr;
    // Read back as a double, not a float: the double lies so close to the short decimal that six
    // decimals no longer show the float's binary error.
    double meant = 0;
    std::from_chars(shortest, end, meant);
    return sixDecimals(meant);
}

std::string latitudeText(const RunParameters& parameters) {
    return coordinateText("Breite = ", parameters.latitudeSexagesimal, parameters.latitude,
                          northSouth(parameters.latitudeSign));
}

std::string longitudeText(const RunParameters& parameters) {
    return coordinateText("L\xE4nge = ", parameters.longitudeSexagesimal, parameters.longitude,
                          eastWest(parameters.longitudeSign));
}

// The cut does not round: 5.7666 gives "5.766".
std::string timeZoneText(float timeZone) { return sixDecimals(timeZone).substr(0, 5); }

std::string timeZoneStatement(float timeZone) {
    const std::string statement = "Zeitzone = " + timeZoneText(timeZone) + " Std.";
    // An exact comparison: 1.0001 also prints as "1.000" but gets no MEZ.
    return timeZone == 1.0f ? statement + " = MEZ" : statement;
}

std::string altitudeText(float sunAltitude) { return sixDecimals(sunAltitude); }

std::string yearLastDigits(int year) {
    const std::string digits = std::to_string(year);
    return digits.size() > 2 ? digits.substr(digits.size() - 2) : digits;
}

// Rise in characters 0 to 7, a blank at 8, set in 9 to 16; a short slot yields shorter fields,
// which read "keiner".
std::string formatSampleDay(const std::string& slot) {
    return "  SA = " + sampleTime(piece(slot, 0, 8)) + ",  SU = " + sampleTime(piece(slot, 9, 8)) +
           "\\par";
}

}  // namespace varerazezidedev
