// The spreadsheet file as text: its header, one row per day with the
// printed times, the weekdays across the change of calendars.

#include <gtest/gtest.h>

#include "documents/SpreadsheetFile.h"
#include "tests/documents/DocumentTestData.h"

namespace varerazezidedev::testing {
namespace {

// The row of a date ("21.06.2008") in the spreadsheet's lines, or "".
std::string rowOf(const std::vector<std::string>& lines, const std::string& date) {
    // The semicolon closes the prefix, so a line matches only when its whole first field is the
    // date; rfind with position 0 tests the start of the line and nothing later.
    for (const std::string& line : lines)
        if (line.rfind(date + ";", 0) == 0) return line;
    return "";
}

TEST(SpreadsheetText, HeaderAndOneRowPerDayAsTheTablePrintsIt) {
    CalculationState state = leapYearState();
    // A key is month times 100 plus day, so 101 is 1 January. A slot holds the rise in its first 8
    // characters and the set in its last 8, either of which may be dashes.
    state.yearTable[101] = " -:--'-- 16:26'21";
    state.yearTable[102] = " 8:01'02 --:--'--";
    state.yearTable[621] = " 8:06'21 24:30'37";
    state.yearTable[1231] = "10:30'15 13:02'44";
    const std::string text = composeSpreadsheet(state);

    // The literal is split after BF because the D of "Datum" is a hex digit and would be read into
    // the escape.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF" "Datum;Wochentag;Sonnenaufgang;Sonnenuntergang;Tagesl\xC3\xA4nge\r\n", 0), 0u);
    EXPECT_EQ(countOf(text, "\n"), countOf(text, "\r\n"));
    const std::vector<std::string> lines = splitLines(text);
    ASSERT_EQ(lines.size(), 1u + 366 + 1) << "header, the days, nothing after the last CR LF";
    EXPECT_EQ(lines.back(), "");
    // Skips the header and the empty last piece. Four separators must stand even where a time is
    // missing, so the columns stay aligned.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_EQ(countOf(lines[i], ";"), 4) << lines[i];

    // The last field is set minus rise, 24:30:37 - 8:06:21 = 16:24:16, and is empty when either is
    // missing. A set past midnight keeps its hour of 24.
    struct Case { const char* date; const char* row; };
    const Case cases[] = {
        {"01.01.2008", "01.01.2008;Dienstag;;16:26:21;"},
        {"02.01.2008", "02.01.2008;Mittwoch;8:01:02;;"},
        {"29.02.2008", "29.02.2008;Freitag;8:02:29;16:26:21;8:23:52"},
        {"21.06.2008", "21.06.2008;Samstag;8:06:21;24:30:37;16:24:16"},
        {"31.12.2008", "31.12.2008;Mittwoch;10:30:15;13:02:44;2:32:29"},
    };
    for (const Case& c : cases) EXPECT_EQ(rowOf(lines, c.date), c.row);
}

TEST(SpreadsheetText, JulianDatesAsPrintedWithTheirTrueWeekdays) {
    CalculationState state = commonYearState();
    struct Case { std::int16_t year; const char* date; const char* weekday; };
    const Case cases[] = {
        {1500, "01.01.1500", "Mittwoch"},
        {1582, "04.10.1582", "Donnerstag"},  // the last Julian day ...
        {1582, "15.10.1582", "Freitag"},     // ... and the next one
        {7, "01.01.0007", "Samstag"},
    };
    for (const Case& c : cases) {
        state.parameters.year = c.year;
        fillFakeTable(state);
        const std::string row = rowOf(splitLines(composeSpreadsheet(state)), c.date);
        // The date fills positions 0 to 9 and its semicolon position 10, so the search from 11
        // finds the end of the weekday and the times are cut off.
        EXPECT_EQ(row.substr(0, row.find(';', 11)), std::string(c.date) + ";" + c.weekday);
    }
}

}  // namespace
}  // namespace varerazezidedev::testing
