// The documents of the published convention: each names it, in its own
// place, and differs from the document of the program's own times in
// nothing else; the file names carry "-amtlich".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/Horizon.h"
#include "documents/CalendarFile.h"
#include "documents/DocumentFile.h"
#include "documents/HorizonTexts.h"
#include "documents/LargePrintDocument.h"
#include "documents/SmallPrintDocument.h"
#include "documents/SpreadsheetFile.h"
#include "tests/documents/DocumentTestData.h"

namespace varerazezidedev::testing {
namespace {

const std::string convention =
    "Zeiten wie in amtlichen Tafeln: oberer Sonnenrand, mit Lichtbrechung (-50')";

CalculationState published(CalculationState state) {
    state.parameters.horizon = HorizonConvention::Published;
    state.parameters.sunAltitude = sunAltitudeOf(HorizonConvention::Published);
    return state;
}

// The lines in which two documents differ, as pairs (own, published); the
// documents must have the same number of lines.
std::vector<std::pair<std::string, std::string>> differingLines(const std::string& own,
                                                                const std::string& other) {
    const std::vector<std::string> a = splitLines(own);
    const std::vector<std::string> b = splitLines(other);
    EXPECT_EQ(a.size(), b.size()) << "want the same lines";
    std::vector<std::pair<std::string, std::string>> differing;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) differing.push_back({a[i], b[i]});
    }
    return differing;
}

TEST(ConventionLine, NamesOnlyThePublishedConvention) {
    const CalculationState own = leapYearState();
    EXPECT_EQ(conventionLine(own.parameters), "");
    EXPECT_EQ(conventionLine(published(own).parameters), convention);
}

// Every page's footer replaces its statement of the altitude with the
// convention, in as many lines: the pages stay two and four.
TEST(PublishedConvention, TheRtfFootersNameItOnEveryPage) {
    struct Case {
        const char* style;
        std::string (*compose)(const CalculationState&);
        int pages;
        std::vector<std::pair<std::string, std::string>> perPage;  // own line, published line
    };
    const Case cases[] = {
        {"small print", composeSmallPrintDocument, 2,
         {{",  Sonnenmitte \xFC" "ber dem wahren geozentrischen Horizont: H\xF6henwinkel = 0.002444\\par",
           ",  " + convention + "\\par"}}},
        {"large print", composeLargePrintDocument, 4,
         {{"Sonnenmitte \xFC" "ber dem wahren geozentrischen Horizont: \\par",
           "Zeiten wie in amtlichen Tafeln: oberer Sonnenrand, \\par"},
          {"H\xF6henwinkel = 0.002444,  ", "mit Lichtbrechung (-50'),  "}}},
    };
    for (const Case& c : cases) {
        CalculationState own = leapYearState();
        CalculationState other = published(own);
        const auto differing = differingLines(c.compose(own), c.compose(other));
        std::vector<std::pair<std::string, std::string>> want;
        for (int page = 0; page < c.pages; ++page) want.insert(want.end(), c.perPage.begin(), c.perPage.end());
        EXPECT_EQ(differing, want) << c.style;
    }
}

// The calendar says it once for itself and in every event's description, in
// place of the program's own sentence, in either form; the events stay the
// same.
TEST(PublishedConvention, TheCalendarNamesItInItsDescriptionAndEveryEvent) {
    struct Case {
        CalendarForm form;
        const char* ownStart;
        int events;
    };
    const Case cases[] = {
        {CalendarForm::Events, "DESCRIPTION:Die Zeit gilt f\xC3\xBCr die Mitte der Sonne", 2 * 366},
        {CalendarForm::AllDay, "DESCRIPTION:Die Zeiten gelten f\xC3\xBCr die Mitte der Sonne", 366},
    };
    const CalculationState own = leapYearState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownStart);
        const std::string ownText = composeCalendar(own, 0, c.form).text;
        const std::string text = composeCalendar(published(own), 0, c.form).text;
        EXPECT_EQ(ownText.find("X-WR-CALDESC"), std::string::npos);
        const std::string caldesc =
            "X-WR-CALDESC:Zeiten wie in amtlichen Tafeln: oberer Sonnenrand\\, mit Lichtb\r\n rechung (-50')\r\n";
        EXPECT_EQ(countOf(text, caldesc), 1) << text.substr(0, 400);
        const std::string start = "DESCRIPTION:Zeiten wie in amtlichen Tafeln: oberer Sonnenrand\\, mit Lichtbr";
        EXPECT_EQ(countOf(ownText, "BEGIN:VEVENT"), c.events);
        EXPECT_EQ(countOf(ownText, c.ownStart), c.events);
        EXPECT_EQ(countOf(text, start), c.events);
        EXPECT_EQ(countOf(text, "BEGIN:VEVENT"), c.events);
        EXPECT_EQ(countOf(text, "wahren Horizont"), 0);
    }
}

// The spreadsheet keeps its header and columns: its file name says it.
TEST(PublishedConvention, TheFileNamesCarryAmtlich) {
    const CalculationState own = leapYearState();
    const CalculationState other = published(own);
    EXPECT_EQ(composeSpreadsheet(other), composeSpreadsheet(own));
    struct Case { DocumentFormat format; const char* own; const char* published; };
    const Case cases[] = {
        {DocumentFormat::Rtf, "\xDC" "BERLINGEN.RTF", "\xDC" "BERLINGEN-amtlich.RTF"},
        {DocumentFormat::Calendar, "\xDC" "BERLINGEN.ics", "\xDC" "BERLINGEN-amtlich.ics"},
        {DocumentFormat::Spreadsheet, "\xDC" "BERLINGEN.csv", "\xDC" "BERLINGEN-amtlich.csv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runDocumentFileName(own.parameters, c.format), c.own);
        EXPECT_EQ(runDocumentFileName(other.parameters, c.format), c.published);
    }
    // The place's first 25 characters, as in every file name, then the mark.
    CalculationState longName = other;
    longName.parameters.placeName = std::string(30, 'A');
    EXPECT_EQ(runDocumentFileName(longName.parameters, DocumentFormat::Rtf),
              std::string(25, 'A') + "-amtlich.RTF");
}

}  // namespace
}  // namespace varerazezidedev::testing
