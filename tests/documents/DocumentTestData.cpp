/*
 * Builds calculation states by hand and pairs them with the texts that documents composed from
 * them must contain. The two base states set their parameters, leap data and period and then have
 * the year table filled with slots derived from the day key; the printed runs start from these
 * states and override single fields. The checking function then counts each expected text of a run
 * in a finished document, one occurrence per page.
 */
#include "tests/documents/DocumentTestData.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "documents/PageTexts.h"
#include "documents/TableCells.h"
#include "tests/support/RunParametersOf.h"

namespace varerazezidedev::testing {
namespace {

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// The key is month * 100 + day, so 1231 gives " 8:12'31 16:26'21". Each slot is 17 characters
// wide, and a rise hour below ten is padded with a blank, not a zero.
std::string fakeSlot(DayKey key) {
    return " 8:" + twoDigits(key / 100) + "'" + twoDigits(key % 100) + " 16:26'21";
}

// Needs state.leap to be set first, because it decides whether 229 gets a slot. Keys such as 230
// or 431 are skipped and keep whatever the table already held.
void fillFakeTable(CalculationState& state) {
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day) {
            const DayKey key = month * 100 + day;
            if (!namesNoDay(key, state.leap)) state.yearTable[key] = fakeSlot(key);
        }
}

CalculationState leapYearState() {
    CalculationState state;
    // The literal is split after \xDC because B and E are hex digits and would otherwise be read
    // as part of the escape.
    state.parameters =
        testing::runParametersOf({"\xDC" "BERLINGEN", 47.7533f, 9.175f, 1, "47.4512", "9.1030"}, 2008, true);
    state.leap = {1, "ist ein Schaltjahr!"};
    // The period holds its first and last day twice: as keys (330, 1025) and as days of the year
    // (31 + 29 + 30 = 90, and 299).
    state.period = {true, 330, 1025, 90, 299};
    fillFakeTable(state);
    return state;
}

CalculationState commonYearState() {
    CalculationState state;
    state.parameters =
        testing::runParametersOf({"SANTIAGO", -33.0f, -70.5f, 1.5f, "33", "70.3000"}, 2009, false);
    state.leap = {2, "ist kein Schaltjahr!"};
    state.period = {false, 329, 1024, 88, 297};
    fillFakeTable(state);
    return state;
}

std::vector<PrintedRun> printedRuns() {
    // Matches the slot of key 517, the 17 May that the footer cites.
    const std::string fakeSampleDay = "  SA = 8h 05min 17sec,  SU = 16h 26min 21sec\\par";
    std::vector<PrintedRun> runs;
    runs.push_back({"LeapYearSummerTimeZoneOneNorthEast", leapYearState(), "2008",
                    "\xDC" "BERLINGEN", "Sommerzeit vom 30.3.2008 bis 25.10.2008",
                    "Breite = 47\xB0 45' 12'' N (60er)  bzw. 47.753300\xB0N (10er)",
                    "L\xE4nge = 9\xB0 10' 30'' E (60er)  bzw. 9.175000\xB0" "E (10er)",
                    "Zeitzone = 1.000 Std. = MEZ", true, "08", fakeSampleDay});
    runs.push_back({"CommonYearNoSummerTimeZoneOneAndAHalfSouthWest", commonYearState(), "2009",
                    "SANTIAGO", "Keine Sommerzeitumstellung",
                    "Breite = 33\xB0S (60er)  bzw. 33.000000\xB0S (10er)",
                    "L\xE4nge = 70\xB0 30' 00'' W (60er)  bzw. 70.500000\xB0W (10er)",
                    "Zeitzone = 1.500 Std.", false, "09", fakeSampleDay});

    // 2026 is a common year like 2009, so the leap data and the filled table still fit.
    CalculationState longName = commonYearState();
    longName.parameters.year = 2026;
    longName.parameters.placeName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    longName.parameters.timeZone = -10;
    longName.parameters.summerTime = true;
    longName.period = {true, 329, 1024, 88, 297};
    longName.parameters.latitudeSexagesimal = "48.4633";  // typed 48.7758 in the 10er notation
    longName.parameters.latitude = 48.7758f;
    // The base state lies south, so the sign has to change together with the latitude; the
    // longitude stays west.
    longName.parameters.latitudeSign = 1;
    runs.push_back({"ZoneMinusTenLongNameDecimalTyped", longName, "2026",
                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "Sommerzeit vom 29.3.2026 bis 24.10.2026",
                    "Breite = 48\xB0 46' 33'' N (60er)  bzw. 48.775800\xB0N (10er)",
                    "L\xE4nge = 70\xB0 30' 00'' W (60er)  bzw. 70.500000\xB0W (10er)",
                    "Zeitzone = -10.0 Std.", false, "26", fakeSampleDay});

    CalculationState braces = leapYearState();
    braces.parameters.year = 7;
    braces.parameters.placeName = "ST. {GALLEN}";
    // The typed text is cut by position: "2{" becomes the minutes and "}5" the seconds, each
    // escaped afterwards. The numeric latitude is untouched, so the 10er text remains 47.753300.
    braces.parameters.latitudeSexagesimal = "47.2{}5";
    braces.parameters.longitudeSexagesimal = "9\\.2300";
    braces.parameters.timeZone = 0;
    braces.yearTable[sampleDayKey] = "10:30'15 --:--'--";
    runs.push_back({"BracesAndBackslashesOneDigitYear", braces, "7", "ST. \\{GALLEN\\}",
                    "Sommerzeit vom 30.3.7 bis 25.10.7",
                    "Breite = 47\xB0 2\\{' \\}5'' N (60er)  bzw. 47.753300\xB0N (10er)",
                    "L\xE4nge = 9\\\\\xB0 23' 00'' E (60er)  bzw. 9.175000\xB0" "E (10er)",
                    "Zeitzone = 0.000 Std.", false, "7", "  SA = 10h 30min 15sec,  SU = keiner\\par"});
    return runs;
}

void expectRunTextsOnEveryPage(const std::string& document, const PrintedRun& run, int pages) {
    // The year is searched with its line ends, since the bare digits also occur in the summer time
    // text and would raise the count.
    for (const std::string& text : {crlf + run.year + crlf, run.place, run.summerTime, run.latitude,
                                    run.longitude, run.zone, "zB: 17.05." + run.yearDigits,
                                    run.sampleDay}) {
        EXPECT_EQ(countOf(document, text), pages) << run.name << ": " << text;
    }
}

std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only the CR LF pair separates lines; a lone CR or LF stays inside its line. Empty input
    // yields one empty element.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    lines.push_back(bytes.substr(start));
    return lines;
}

int countOf(const std::string& text, const std::string& piece) {
    int count = 0;
    // Advancing by one character counts overlapping matches too: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

std::string readFile(const std::filesystem::path& path) {
    // Binary mode keeps CR LF intact on Windows, which splitLines relies on.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace varerazezidedev::testing
