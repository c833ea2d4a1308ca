// The coordinate, time-zone and sample-day texts of the footers, the
// escaping of typed texts and the cells of the table.

#include <gtest/gtest.h>

#include "documents/RtfText.h"
#include "documents/TableCaptions.h"
#include "documents/TableCells.h"

namespace varerazezidedev {
namespace {

// The text is split at its point: up to two digits behind it are the minutes, the next two the
// seconds, so 9.1030 gives 10' 30''. Nothing is padded: 8.5 shows 5' and empty seconds, and 47
// without a point ends at the degree sign, without the trailing blank.
TEST(FormatDegreesMinutesSeconds, TakesWhatTheTypedTextHolds) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"47.4512", "47\xB0 45' 12'' "},
        {"9.1030", "9\xB0 10' 30'' "},
        {"8.5", "8\xB0 5' '' "},
        {"8.", "8\xB0 ' '' "},
        {"47", "47\xB0"},
        {"179.5959", "179\xB0 59' 59'' "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDegreesMinutesSeconds(c.typed), c.shown) << "typed " << c.typed;
}

// The expected texts come from the shortest decimal that stands for the float, rounded to six
// places: 0.0000004f rounds down to zero, 0.0000006f up to 0.000001. Minus zero loses its sign as
// well.
TEST(FormatDecimalDegrees, ShowsTheValueTheUserMeantWithSixDecimals) {
    const struct {
        float degrees;
        const char* shown;
    } cases[] = {
        {48.7758f, "48.775800"},  // "%f" of the float gives 48.775799
        {47.7533f, "47.753300"},
        {-21.56f, "21.560000"},   // no sign: the letter tells the hemisphere
        {9.175f, "9.175000"},
        {0.0f, "0.000000"},
        {-0.0f, "0.000000"},
        // Near 180 a float holds fewer than six decimals: the shortest
        // decimal of the value is 179.99974.
        {179.999741f, "179.999740"},
        {0.0000004f, "0.000000"},
        {0.0000006f, "0.000001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDecimalDegrees(c.degrees), c.shown) << "degrees " << c.degrees;
}

// The five characters count the sign and the point, so 10 keeps two decimals and -10 one.
// 1.0000001f is the float next to 1 and prints as 1.000 too; the missing MEZ shows that the value
// is compared, not the text.
TEST(TimeZoneStatement, CutsToFiveCharactersAndNamesMezOnlyForExactlyOne) {
    const struct {
        float zone;
        const char* statement;
    } cases[] = {
        {1.0f, "Zeitzone = 1.000 Std. = MEZ"},
        {1.0000001f, "Zeitzone = 1.000 Std."},
        {1.5f, "Zeitzone = 1.500 Std."},
        {5.5f, "Zeitzone = 5.500 Std."},
        {-3.5f, "Zeitzone = -3.50 Std."},
        {10.0f, "Zeitzone = 10.00 Std."},
        {-10.0f, "Zeitzone = -10.0 Std."},
        {0.0f, "Zeitzone = 0.000 Std."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(timeZoneStatement(c.zone), c.statement) << "zone " << c.zone;
}

// A filled timeZoneName takes precedence over timeZone, whose 0 would otherwise give 0.000 Std. In
// the same way zoneSummerTime replaces the text made from summerTime and the period.
TEST(TimeZoneStatement, NamesAZoneTypedByItsNameInsteadOfTheHours) {
    RunParameters named;
    named.timeZone = 0;
    named.summerTime = false;
    named.timeZoneName = "Pacific/Auckland";
    named.zoneSummerTime = "SZ bis 5.4. und ab 27.9.";
    EXPECT_EQ(timeZoneStatement(named), "Zeitzone = Pacific/Auckland");
    EXPECT_EQ(summerTimeText(named, DstPeriod{}), "SZ bis 5.4. und ab 27.9.");
    RunParameters hours;
    hours.timeZone = 1;
    hours.summerTime = false;
    EXPECT_EQ(timeZoneStatement(hours), "Zeitzone = 1.000 Std. = MEZ");
    EXPECT_EQ(summerTimeText(hours, DstPeriod{}), "Keine Sommerzeitumstellung");
}

// A slot holds eight characters for the rise, a blank and eight for the set. The hour loses its
// leading blank while minutes and seconds keep their zeros; a field of dashes or blanks, or an
// empty slot, reads as keiner.
TEST(FormatSampleDay, ReadsRiseAndSetFromTheirFields) {
    const struct {
        const char* slot;
        const char* text;
    } cases[] = {
        {" 5:32'10 20:55'47", "  SA = 5h 32min 10sec,  SU = 20h 55min 47sec\\par"},
        {"10:30'15 15:02'44", "  SA = 10h 30min 15sec,  SU = 15h 02min 44sec\\par"},
        {" 4:10'00  9:30'15", "  SA = 4h 10min 00sec,  SU = 9h 30min 15sec\\par"},
        {" 0:30'30 22:10'05", "  SA = 0h 30min 30sec,  SU = 22h 10min 05sec\\par"},
        {" -:--'-- 15:02'44", "  SA = keiner,  SU = 15h 02min 44sec\\par"},
        {" 2:58'11 --:--'--", "  SA = 2h 58min 11sec,  SU = keiner\\par"},
        {" -:--'-- --:--'--", "  SA = keiner,  SU = keiner\\par"},
        {"                 ", "  SA = keiner,  SU = keiner\\par"},
        {"", "  SA = keiner,  SU = keiner\\par"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatSampleDay(c.slot), c.text) << "slot " << c.slot;
}

// Backslash and braces have to be escaped because RTF reads them as control words and groups. The
// byte DC, quotes and the semicolon pass unchanged.
TEST(EscapeRtf, EscapesBackslashAndBracesOnly) {
    EXPECT_EQ(escapeRtf("A{B}C\\D"), "A\\{B\\}C\\\\D");
    EXPECT_EQ(escapeRtf("M\xDCNCHEN 47.45'' ;"), "M\xDCNCHEN 47.45'' ;");
}

// The typed text is cut at its point into 4{7}, 45 and a lone backslash, which lands in the
// seconds. The degree, minute and second signs set around these parts are not escaped.
TEST(LatitudeText, EscapesTheTypedTextButNotTheNumber) {
    RunParameters p;
    p.latitudeSexagesimal = "4{7}.45\\";
    p.latitude = -47.75f;
    p.latitudeSign = -1;
    EXPECT_EQ(latitudeText(p), "Breite = 4\\{7\\}\xB0 45' \\\\'' S (60er)  bzw. 47.750000\xB0S (10er)");
}

// A digit as the first character means a two-digit hour in the rise. The braces end the condensing
// before the set, so 15:02'44 keeps its normal spacing although its hour has two digits too.
TEST(RtfCell, CondensesOnlyARiseOfTwoHourDigits) {
    const struct {
        const char* slot;
        const char* cell;
    } cases[] = {
        {"10:30'15 15:02'44", " {\\expndtw-17 10:30'15} 15:02'44"},
        {"23:59'59  0:00'01", " {\\expndtw-17 23:59'59}  0:00'01"},
        {" 8:20'27 16:26'21", " 8:20'27 16:26'21"},
        {" -:--'-- --:--'--", " -:--'-- --:--'--"},
        {"                 ", "                 "},
    };
    for (const auto& c : cases) EXPECT_EQ(rtfCell(c.slot, -17), c.cell) << "slot " << c.slot;
}

// A key is month times 100 plus day, so 230 is 30 February and 1131 is 31 November. Among these
// keys the kind of year matters for 229 alone.
TEST(NamesNoDay, KnowsTheMissingDaysOfCommonAndLeapYears) {
    const LeapYear leap = determineLeapYear(2008);
    const LeapYear common = determineLeapYear(2009);
    for (DayKey key : {230, 231, 431, 631, 931, 1131}) {
        EXPECT_TRUE(namesNoDay(key, leap)) << key;
        EXPECT_TRUE(namesNoDay(key, common)) << key;
    }
    EXPECT_TRUE(namesNoDay(229, common));
    EXPECT_FALSE(namesNoDay(229, leap));
    // The last day of each month in a common year, and 1 January: a month's limit set one day too
    // low would show here.
    for (DayKey key : {101, 131, 228, 331, 430, 531, 630, 731, 831, 930, 1031, 1130, 1231})
        EXPECT_FALSE(namesNoDay(key, common)) << key;
}

}  // namespace
}  // namespace varerazezidedev
