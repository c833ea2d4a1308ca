// The large-print document byte for byte: preamble, page blocks, day rows,
// empty cells and the condensed two-digit rises.

#include <gtest/gtest.h>

#include "documents/LargePrintDocument.h"
#include "tests/documents/DocumentTestData.h"
#include "tests/documents/ExpectedLayout.h"

namespace varerazezidedev::testing {
namespace {

const std::string preamble =
    sharedPreamble +
    "{\\*\\generator Msftedit 5.41.15.1503;}}\\pard\\lang1031\\f0\\fs28\r\n"
    "\\b\\viewkind1\\viewscale85\\paperw11906\\paperh16838\\margl681\\margr681\\margt738\\margb851"
    "\r\n";

const std::string monthLines[4] = {
    blanksAndWords({{7, "Januar"}, {14, "Februar"}, {14, "M\xE4rz\\par"}}),
    blanksAndWords({{8, "April"}, {16, "Mai"}, {16, "Juni\\par"}}),
    blanksAndWords({{8, "Juli"}, {15, "August"}, {13, "September\\par"}}),
    blanksAndWords({{7, "Oktober"}, {13, "November"}, {12, "Dezember\\par"}}),
};

const std::string columnHeadingTop =
    blanksAndWords({{0, "Tag"}, {2, "SA"}, {7, "SU"}, {3, "Tag"}, {3, "SA"}, {7, "SU"},
                    {3, "Tag"}, {3, "SA"}, {7, "SU"}, {3, "Tag\\par"}});
const std::string columnHeadingBottom =
    "   h:mm'ss hh:mm'ss    h:mm'ss hh:mm'ss    h:mm'ss hh:mm'ss\\par";

std::string heading(const PrintedRun& run) {
    return "\\qc\\f1\r\n\\sa120\r\n\\fs44\r\n" + run.year + "\r\n  \\fs28\r\n" +
           run.state.leap.leapText + "\\fs40\r\n  Varerazezidedev  \\fs28\r\nf\xFCr:\\par\r\n"
           "\\fs36\\sa240\r\n" + run.place + "\\par\r\n\\ql\\f43\\fs28\r\n";
}

std::string footer(const PrintedRun& run) {
    return "\\qc\\f1\r\n\\sa40\r\n" + run.latitude + "\\par\r\n" + run.longitude + "\\par\r\n" +
           run.zone + (run.mez ? ",  " : "  ") + "\r\n" + run.summerTime + " \\par\r\n" +
           "Sonnenmitte \xFC" "ber dem wahren geozentrischen Horizont: \\par\r\n"
           "H\xF6henwinkel = 0.002444,  \r\nRechengenauigkeit ca. 2 Sec,\\par\r\nzB: 17.05." +
           run.yearDigits + "\r\n\\sa0\r\n" + run.sampleDay + "\r\n\\ql\r\n";
}

std::string dayRows(int firstMonth, const CellOf& cell) {
    std::string rows;
    for (int d = 1; d <= 31; ++d) {
        const bool wide = d == 5 || d == 10 || d == 15 || d == 20 || d == 25;
        rows += (wide ? "\\sa120" : "\\sa40") + crlf;
        if (d == 31) rows += "\\sa240" + crlf;
        rows += dayNumber(d);
        for (int m = firstMonth; m < firstMonth + 3; ++m)
            rows += cell(m * 100 + d) + " " + dayNumber(d);
        rows += crlf + "\\par" + crlf;
    }
    return rows;
}

std::string expectedDocument(const PrintedRun& run) {
    const CellOf cell = [&](DayKey key) {
        return isMissingDay(key, run.state.leap.leapFactor) ? std::string(17, ' ')
                                                            : fakeSlot(key);
    };
    std::string document = preamble;
    for (int page = 0; page < 4; ++page) {
        document += heading(run) + "\\sa40" + crlf + monthLines[page] + crlf + columnHeadingTop +
                    crlf + "\\sa240" + crlf + columnHeadingBottom + crlf +
                    dayRows(1 + 3 * page, cell) + (page < 2 ? "\\sa240" + crlf : "") +
                    footer(run);
    }
    return document;
}

TEST(LargePrintLayout, FixedLinesHaveTheirPublishedLengths) {
    EXPECT_EQ(columnHeadingTop.size(), 66u);
    EXPECT_EQ(columnHeadingBottom.size(), 63u);
}

TEST(LargePrintDocument, WholeDocumentOfALeapAndACommonYear) {
    for (PrintedRun& run : printedRuns()) {
        if (run.name.rfind("LeapYear", 0) != 0 && run.name.rfind("CommonYear", 0) != 0) continue;
        SCOPED_TRACE(run.name);
        const std::string expected = expectedDocument(run);
        EXPECT_EQ(composeLargePrintDocument(run.state), expected + "}\r\n");
    }
}

TEST(LargePrintDocument, HeadingAndFooterOfEveryRunOnAllPages) {
    for (PrintedRun& run : printedRuns()) {
        SCOPED_TRACE(run.name);
        const std::string document = composeLargePrintDocument(run.state);
        EXPECT_EQ(countOf(document, heading(run)), 4);
        EXPECT_EQ(countOf(document, footer(run)), 4);
        EXPECT_EQ(document.rfind(preamble, 0), 0u);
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

TEST(LargePrintDocument, EmptyCellsAreBlankedInTheDocumentAndTheTable) {
    const struct {
        CalculationState state;
        std::vector<DayKey> blank;
    } cases[] = {
        {commonYearState(), {229, 230, 231, 431, 631, 931, 1131}},
        {leapYearState(), {230, 231, 431, 631, 931, 1131}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.state.parameters.year);
        for (DayKey key : {229, 230, 231, 431, 631, 931, 1131})
            if (isMissingDay(key, c.state.leap.leapFactor)) c.state.yearTable[key] = "stale";
        const std::string document = composeLargePrintDocument(c.state);
        for (DayKey key : c.blank) EXPECT_EQ(c.state.yearTable[key], std::string(17, ' ')) << key;
        EXPECT_EQ(countOf(document, "stale"), 0);
        const bool leap = c.state.leap.leapFactor == 1;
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
