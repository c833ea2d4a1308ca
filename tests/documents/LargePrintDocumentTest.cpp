// The large-print document: the texts of every page, rows of equal width,
// empty cells and the condensed two-digit rises. The whole document, byte
// for byte, is held by the golden documents (GoldenDocumentsTest.cpp).

#include <gtest/gtest.h>

#include "documents/LargePrintDocument.h"
#include "tests/documents/DocumentTestData.h"

namespace varerazezidedev::testing {
namespace {

// Every text the headings and footers show, on every page, for runs that
// between them reach every case of the texts.
TEST(LargePrintDocument, EveryRunShowsItsTextsOnEveryPage) {
    for (PrintedRun& run : printedRuns()) {
        SCOPED_TRACE(run.name);
        expectRunTextsOnEveryPage(composeLargePrintDocument(run.state), run, 4);
    }
}

TEST(LargePrintDocument, EveryRowIs62CharactersFollowedByParOnItsOwnLine) {
    for (PrintedRun& run : printedRuns()) {
        SCOPED_TRACE(run.name);
        const std::vector<std::string> lines = splitLines(composeLargePrintDocument(run.state));
        int rows = 0;
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
            if (lines[i + 1] != "\\par" || lines[i].find("Tag") != std::string::npos) continue;
            if (lines[i].find("\\expndtw") == std::string::npos) {
                EXPECT_EQ(lines[i].size(), 62u) << lines[i];
            }
            ++rows;
        }
        EXPECT_EQ(rows, 124);
    }
}

TEST(LargePrintDocument, EmptyCellsAreBlankedInTheDocumentAndLeftInTheTable) {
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
        const std::string document = composeLargePrintDocument(c.state);
        for (DayKey key : c.blank) EXPECT_EQ(c.state.yearTable[key], "stale") << "the composer only reads";
        EXPECT_EQ(countOf(document, "stale"), 0);
        const bool leap = c.state.leap.isLeapYear();
        const std::string blank(17, ' ');
        const std::string rows[] = {
            "29" + fakeSlot(129) + " 29" + (leap ? fakeSlot(229) : blank) + " 29" + fakeSlot(329) +
                " 29",
            "30" + fakeSlot(130) + " 30" + blank + " 30" + fakeSlot(330) + " 30",
            "31" + fakeSlot(131) + " 31" + blank + " 31" + fakeSlot(331) + " 31",
        };
        EXPECT_EQ(countOf(document, rows[0] + crlf + "\\par" + crlf), 1);
        EXPECT_EQ(countOf(document, rows[1] + crlf + "\\par" + crlf), 1);
        EXPECT_EQ(countOf(document, rows[2] + crlf + "\\par" + crlf), 1);
        EXPECT_EQ(countOf(document, "31" + blank + " 31" + fakeSlot(531) + " 31" + blank + " 31" +
                                        crlf),
                  1);
        EXPECT_EQ(countOf(document, "31" + fakeSlot(731) + " 31" + fakeSlot(831) + " 31" + blank +
                                        " 31" + crlf),
                  1);
        EXPECT_EQ(countOf(document, "31" + fakeSlot(1031) + " 31" + blank + " 31" +
                                        fakeSlot(1231) + " 31" + crlf),
                  1);
    }
}

TEST(LargePrintDocument, TwoDigitRisesAreCondensedInFirstAndLaterCells) {
    CalculationState state = leapYearState();
    state.yearTable[105] = "10:30'15 15:02'44";   // first cell of page 1
    state.yearTable[305] = "11:35'19 15:27'40";   // last cell of page 1
    state.yearTable[1231] = "10:01'02 15:30'00";  // last cell of page 4
    const std::string document = composeLargePrintDocument(state);
    EXPECT_EQ(countOf(document, "\\sa120\r\n 5 {\\expndtw-21 10:30'15} 15:02'44  5" + fakeSlot(205) +
                                    "  5 {\\expndtw-21 11:35'19} 15:27'40  5\r\n\\par\r\n"),
              1);
    EXPECT_EQ(countOf(document, "\\sa40\r\n\\sa240\r\n31" + fakeSlot(1031) + " 31" +
                                    std::string(17, ' ') +
                                    " 31 {\\expndtw-21 10:01'02} 15:30'00 31\r\n\\par\r\n"),
              1);
}

}  // namespace
}  // namespace varerazezidedev::testing
