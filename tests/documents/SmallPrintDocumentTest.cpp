// The small-print document byte for byte: preamble, page blocks, day rows,
// empty cells and the condensed two-digit rises.

#include <gtest/gtest.h>

#include "documents/SmallPrintDocument.h"
#include "tests/documents/DocumentTestData.h"
#include "tests/documents/ExpectedLayout.h"

namespace varerazezidedev::testing {
namespace {

const std::string preamble =
    sharedPreamble +
    "{\\*\\generator Msftedit 5.41.15.1503;}}\\lndscpsxn\\pard\\lang1031\\f0\\fs23\r\n"
    "\\b\\viewkind1\\viewscale85\\paperw16838\\paperh11906\\margl341\\margr794\\margt567\\margb567"
    "\r\n";

const std::string monthLines[2] = {
    blanksAndWords({{7, "Januar"}, {11, "Februar"}, {15, "M\xE4rz"}, {12, "April"}, {16, "Mai"},
                    {13, "Juni\\par"}}),
    blanksAndWords({{8, "Juli"}, {12, "August"}, {13, "September"}, {9, "Oktober"},
                    {12, "November"}, {9, "Dezember\\par"}}),
};

const std::string columnHeadingTop =
    blanksAndWords({{0, "Tag"}, {2, "SA"}, {7, "SU"}, {6, "SA"}, {7, "SU"}, {3, "Tag"},
                    {3, "SA"}, {7, "SU"}, {6, "SA"}, {7, "SU"}, {3, "Tag"},
                    {3, "SA"}, {7, "SU"}, {6, "SA"}, {7, "SU"}, {3, "Tag\\par"}});
const std::string columnHeadingBottom =
    "   h:mm'ss hh:mm'ss h:mm'ss hh:mm'ss    h:mm'ss hh:mm'ss h:mm'ss hh:mm'ss    "
    "h:mm'ss hh:mm'ss h:mm'ss hh:mm'ss\\par";

std::string heading(const PrintedRun& run) {
    return "\\qc\\f1\r\n\\sa80\r\n\\fs30\r\n" + run.year + "\r\n  \\fs23\r\n" +
           run.state.leap.leapText + " \r\n" + run.summerTime + "\\fs28\r\n" +
           "  Varerazezidedev  \r\n\\fs23\r\nf\xFCr:\\fs28\r\n  " + run.place +
           "\\fs23\\par\r\n\\ql\\f43\r\n\\sa20\r\n";
}

std::string footer(const PrintedRun& run) {
    return "\\qc\\f1\r\n\\sa0\r\n" + run.latitude + ",  " + run.longitude + "\\par\r\n" + run.zone +
           "\r\n,  Sonnenmitte \xFC" "ber dem wahren geozentrischen Horizont: H\xF6henwinkel = "
           "0.002444\\par\r\nRechengenauigkeit ca. 2 Sec,  zB: 17.05." + run.yearDigits +
           "\\sa0\r\n" + run.sampleDay + "\r\n\\ql\r\n";
}

std::string dayRows(int firstMonth, const CellOf& cell) {
    std::string rows;
    for (int d = 1; d <= 31; ++d) {
        const bool wide = d == 5 || d == 10 || d == 15 || d == 20 || d == 25 || d == 31;
        rows += (wide ? "\\sa100" : "\\sa40") + crlf + dayNumber(d);
        for (int m = firstMonth; m < firstMonth + 6; m += 2)
            rows += cell(m * 100 + d) + cell((m + 1) * 100 + d) + " " + dayNumber(d);
        rows += "\\par" + crlf;
    }
    return rows;
}

std::string expectedDocument(const PrintedRun& run) {
    const CellOf cell = [&](DayKey key) {
        return isMissingDay(key, run.state.leap.leapFactor) ? std::string(17, ' ')
                                                                : fakeSlot(key);
    };
    std::string document = preamble;
    for (int page = 0; page < 2; ++page) {
        document += heading(run) + monthLines[page] + crlf + columnHeadingTop + crlf + "\\sa80" +
                    crlf + columnHeadingBottom + crlf + dayRows(1 + 6 * page, cell) + footer(run);
    }
    return document;
}

TEST(SmallPrintLayout, FixedLinesHaveTheirPublishedLengths) {
    EXPECT_EQ(columnHeadingTop.size(), 117u);
    EXPECT_EQ(columnHeadingBottom.size(), 114u);
}

// The first two runs have untouched fake tables: the whole document is
// compared. The others change texts of the headings and footers.
TEST(SmallPrintDocument, WholeDocumentOfALeapAndACommonYear) {
    for (PrintedRun& run : printedRuns()) {
        if (run.name.rfind("LeapYear", 0) != 0 && run.name.rfind("CommonYear", 0) != 0) continue;
        SCOPED_TRACE(run.name);
        const std::string expected = expectedDocument(run);
        EXPECT_EQ(composeSmallPrintDocument(run.state), expected + "}\r\n");
    }
}

TEST(SmallPrintDocument, HeadingAndFooterOfEveryRunOnBothPages) {
    for (PrintedRun& run : printedRuns()) {
        SCOPED_TRACE(run.name);
        const std::string document = composeSmallPrintDocument(run.state);
        EXPECT_EQ(countOf(document, heading(run)), 2);
        EXPECT_EQ(countOf(document, footer(run)), 2);
        EXPECT_EQ(document.rfind(preamble, 0), 0u);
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

TEST(SmallPrintDocument, EmptyCellsAreBlankedInTheDocumentAndTheTable) {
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
        for (DayKey key : {229, 230, 231, 431, 631, 931, 1131})
            if (isMissingDay(key, c.state.leap.leapFactor)) c.state.yearTable[key] = "stale";
        const std::string document = composeSmallPrintDocument(c.state);
        for (DayKey key : c.blank) EXPECT_EQ(c.state.yearTable[key], std::string(17, ' ')) << key;
        EXPECT_EQ(countOf(document, "stale"), 0);
        const bool leap = c.state.leap.leapFactor == 1;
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
