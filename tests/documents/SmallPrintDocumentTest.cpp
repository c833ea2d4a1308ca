// The small-print document: the texts of every page, rows of equal width,
// empty cells and the condensed two-digit rises. The whole document, byte
// for byte, is held by the golden documents (GoldenDocumentsTest.cpp).

#include <gtest/gtest.h>

#include "documents/SmallPrintDocument.h"
#include "tests/documents/DocumentTestData.h"

namespace varerazezidedev::testing {
namespace {

// Every text the headings and footers show, on every page, for runs that
// between them reach every case of the texts.
TEST(SmallPrintDocument, EveryRunShowsItsTextsOnEveryPage) {
    for (PrintedRun& run : printedRuns()) {
        SCOPED_TRACE(run.name);
        expectRunTextsOnEveryPage(composeSmallPrintDocument(run.state), run, 2);
    }
}

TEST(SmallPrintDocument, EveryRowIs117CharactersAfterItsSpacing) {
    for (PrintedRun& run : printedRuns()) {
        SCOPED_TRACE(run.name);
        const std::vector<std::string> lines = splitLines(composeSmallPrintDocument(run.state));
        int rows = 0;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i] != "\\sa40" && lines[i] != "\\sa100") continue;
            const std::string& row = lines[i + 1];
            const bool hasTwoDigitRise = row.find("\\expndtw") != std::string::npos;
            if (!hasTwoDigitRise) {
                EXPECT_EQ(row.size(), 117u) << row;
            }
            EXPECT_EQ(row.substr(row.size() - 4), "\\par");
            ++rows;
        }
        EXPECT_EQ(rows, 62);
    }
}

TEST(SmallPrintDocument, EmptyCellsAreBlankedInTheDocumentAndLeftInTheTable) {
    const struct {
        CalculationState state;
        std::vector<DayKey> blank;
    } cases[] = {
        {commonYearState(), {229, 230, 231, 431, 631, 931, 1131}},
        {leapYearState(), {230, 231, 431, 631, 931, 1131}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.state.parameters.year);
        // What an earlier run may have left in the slots.
        for (DayKey key : c.blank) c.state.yearTable[key] = "stale";
        const std::string document = composeSmallPrintDocument(c.state);
        for (DayKey key : c.blank) EXPECT_EQ(c.state.yearTable[key], "stale") << "the composer only reads";
        EXPECT_EQ(countOf(document, "stale"), 0);
        const bool leap = c.state.leap.isLeapYear();
        EXPECT_EQ(countOf(document, fakeSlot(229)), leap ? 1 : 0);
        const std::string blank(17, ' ');
        const std::string rows[] = {
            "29" + fakeSlot(129) + (leap ? fakeSlot(229) : blank) + " 29" + fakeSlot(329) +
                fakeSlot(429) + " 29" + fakeSlot(529) + fakeSlot(629) + " 29\\par",
            "30" + fakeSlot(130) + blank + " 30" + fakeSlot(330) + fakeSlot(430) + " 30" +
                fakeSlot(530) + fakeSlot(630) + " 30\\par",
            "31" + fakeSlot(131) + blank + " 31" + fakeSlot(331) + blank + " 31" + fakeSlot(531) +
                blank + " 31\\par",
            "31" + fakeSlot(731) + fakeSlot(831) + " 31" + blank + fakeSlot(1031) + " 31" + blank +
                fakeSlot(1231) + " 31\\par",
        };
        for (const std::string& row : rows) EXPECT_EQ(countOf(document, row + crlf), 1) << row;
    }
}

TEST(SmallPrintDocument, TwoDigitRisesAreCondensedInFirstAndLaterCells) {
    CalculationState state = leapYearState();
    state.yearTable[105] = "10:30'15 15:02'44";  // first cell of page 1
    state.yearTable[205] = "11:35'19 15:27'40";  // second cell
    state.yearTable[1231] = "10:01'02 15:30'00";  // last cell of page 2
    const std::string document = composeSmallPrintDocument(state);
    EXPECT_EQ(countOf(document, "\\sa100\r\n 5 {\\expndtw-17 10:30'15} 15:02'44 {\\expndtw-17 "
                                "11:35'19} 15:27'40  5" + fakeSlot(305) + fakeSlot(405) + "  5" +
                                    fakeSlot(505) + fakeSlot(605) + "  5\\par\r\n"),
              1);
    EXPECT_EQ(countOf(document, "\\sa100\r\n31" + fakeSlot(731) + fakeSlot(831) + " 31" +
                                    std::string(17, ' ') + fakeSlot(1031) + " 31" +
                                    std::string(17, ' ') +
                                    " {\\expndtw-17 10:01'02} 15:30'00 31\\par\r\n"),
              1);
}

}  // namespace
}  // namespace varerazezidedev::testing
