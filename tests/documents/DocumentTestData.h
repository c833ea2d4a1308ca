#pragma once
// Runs and year tables for the document tests: fixed fake slot texts, so a
// test can tell every cell's day from its text, and temporary folders.

#include <filesystem>
#include <string>
#include <vector>

#include "calendar/CalculationState.h"
#include "tests/support/TemporaryFolder.h"

namespace varerazezidedev::testing {

// A slot whose rise minutes and seconds are the key's month and day:
// " 8:05'17 16:26'21" for 17 May. Every day of every year has one.
std::string fakeSlot(DayKey key);

// Run data of 2008 (leap year, summer time 30.3. to 25.10.) at 47.7533 N
// 9.175 E, zone 1, with every day of the year filled with fakeSlot.
CalculationState leapYearState();
// 2009 (common year) at 33 S 70.5 W, zone 1.5, no summer time, the
// latitude typed without a point; every day filled with fakeSlot.
CalculationState commonYearState();

// A run and the texts its headings and footers must show, as they are
// written into the document (Windows-1252, typed texts escaped).
struct PrintedRun {
    std::string name;
    CalculationState state;
    std::string year;
    std::string place;        // as the headings show it
    std::string summerTime;   // "Sommerzeit vom ..." or "Keine Sommerzeitumstellung"
    std::string latitude;     // "Breite = ... (10er)"
    std::string longitude;    // "L\xE4nge = ... (10er)"
    std::string zone;         // "Zeitzone = ... Std." with " = MEZ" for zone 1
    bool mez;
    std::string yearDigits;   // behind "zB: 17.05."
    std::string sampleDay;    // the footer's sample-day line
};

// Leap and common year, summer time on and off, zones 1, 1.5, -10 and 0,
// north east and south west, a 60er text without a point, a 30-character
// place name, braces and backslashes in typed texts, a one-digit year.
std::vector<PrintedRun> printedRuns();

// Fills the slots of every day of the state's year with fakeSlot.
void fillFakeTable(CalculationState& state);

const std::string crlf = "\r\n";

// Expects every text of the run that its pages show (the year, the place,
// the summer time, both coordinates, the zone, the sample day) once on each
// of the document's `pages`, checked as texts: where they stand in the
// layout, the golden documents show.
void expectRunTextsOnEveryPage(const std::string& document, const PrintedRun& run, int pages);

// The document split at its CR LF line ends; the text after the last CR LF
// is the last element (empty for a complete document).
std::vector<std::string> splitLines(const std::string& bytes);

// Number of times `piece` occurs in `text`.
int countOf(const std::string& text, const std::string& piece);

// The whole content of a file, or "" when it cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace varerazezidedev::testing
