// The calendar file as text: folding, escaping, the UTC instant of every
// printed time, and the events of a whole year.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "documents/CalendarFile.h"
#include "solar/DateAngle.h"
#include "tests/documents/DocumentTestData.h"
#include "tests/support/DocumentChecks.h"

namespace varerazezidedev::testing {
namespace {

// The content lines of a calendar text: physical lines joined again where
// a line begins with the folding blank.
std::vector<std::string> unfold(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& line : splitLines(text)) {
        if (!line.empty() && line[0] == ' ' && !lines.empty()) {
            lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// The events of a calendar text, each as its properties by name.
std::vector<std::map<std::string, std::string>> eventsOf(const std::string& text) {
    std::vector<std::map<std::string, std::string>> events;
    for (const std::string& line : unfold(text)) {
        if (line == "BEGIN:VEVENT") events.emplace_back();
        const std::size_t colon = line.find(':');
        if (!events.empty() && colon != std::string::npos)
            events.back()[line.substr(0, colon)] = line.substr(colon + 1);
    }
    return events;
}

const std::map<std::string, std::string>* eventWithStart(
    const std::vector<std::map<std::string, std::string>>& events, const std::string& start) {
    for (const auto& event : events)
        if (event.at("DTSTART") == start) return &event;
    return nullptr;
}

TEST(CalendarText, FoldsAt75OctetsNeverInsideACharacter) {
    const std::string a74(74, 'a');
    struct Case { std::string line; std::string folded; };
    const Case cases[] = {
        {std::string(75, 'a'), std::string(75, 'a') + "\r\n"},
        {std::string(76, 'a'), std::string(75, 'a') + "\r\n a\r\n"},
        {std::string(200, 'a'), std::string(75, 'a') + "\r\n " + std::string(74, 'a') + "\r\n " +
                                    std::string(51, 'a') + "\r\n"},
        // "ä" would take octets 75 and 76: it moves to the next line whole.
        {a74 + "\xC3\xA4" "b", a74 + "\r\n \xC3\xA4" "b\r\n"},
        // A three-octet "€" across the cut of a continuation line.
        {std::string(75, 'a') + std::string(73, 'b') + "\xE2\x82\xAC",
         std::string(75, 'a') + "\r\n " + std::string(73, 'b') + "\r\n \xE2\x82\xAC\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(foldCalendarLine(c.line), c.folded) << c.line.size() << " octets";
    }
}

TEST(CalendarText, EscapesWhatTextValuesCannotHold) {
    struct Case { const char* typed; const char* escaped; };
    const Case cases[] = {
        {"M\xC3\x9CNCHEN", "M\xC3\x9CNCHEN"},
        {"BAD T\xC3\x96LZ, BAYERN; ALT", "BAD T\xC3\x96LZ\\, BAYERN\\; ALT"},
        {"A\\B", "A\\\\B"},
        {"a\r\nb\nc\rd", "a\\nb\\nc\\nd"},
        {"x\x01y\tz\x7F", "xy\tz"},
        {"\"zitiert\": ja", "\"zitiert\": ja"},
    };
    for (const Case& c : cases) EXPECT_EQ(escapeCalendarText(c.typed), c.escaped) << c.typed;
}

TEST(CalendarText, InstantOfAPrintedTimeInUtc) {
    struct Case {
        int year, month, day;
        int hours, minutes, seconds;  // as printed
        float zone;
        bool summer;
        const char* utc;  // nullptr: outside the years the format can write
    };
    const Case cases[] = {
        {2026, 1, 1, 8, 7, 55, 1, false, "20260101T070755Z"},
        {2026, 6, 21, 5, 12, 0, 1, true, "20260621T031200Z"},
        // St. John's, half an hour west, in winter and with the summer hour.
        {2026, 1, 1, 8, 20, 0, -3.5f, false, "20260101T115000Z"},
        {2026, 7, 1, 5, 0, 0, -3.5f, true, "20260701T073000Z"},
        // A set printed after midnight, the summer hour still to take off.
        {2026, 6, 21, 24, 30, 37, 1, true, "20260621T223037Z"},
        {2026, 6, 21, 24, 30, 37, 0, false, "20260622T003037Z"},
        {2026, 12, 31, 24, 10, 0, 0, false, "20270101T001000Z"},
        // East of the date line a morning is still the day before in UTC.
        {2026, 1, 1, 7, 0, 0, 14, false, "20251231T170000Z"},
        {2026, 3, 1, 6, 0, 0, 5.75f, false, "20260301T001500Z"},
        {2026, 3, 1, 6, 0, 0, 5.45f, false, "20260301T003300Z"},
        // Julian dates become the Gregorian dates of the same days.
        {1500, 1, 1, 12, 0, 0, 0, false, "15000110T120000Z"},
        {1582, 10, 4, 12, 0, 0, 0, false, "15821014T120000Z"},
        {1582, 10, 15, 12, 0, 0, 0, false, "15821015T120000Z"},
        {1, 3, 1, 12, 0, 0, 0, false, "00010227T120000Z"},
        {1, 1, 1, 12, 0, 0, 0, false, nullptr},
        {9999, 12, 31, 23, 0, 0, -2, false, nullptr},
        {9999, 12, 31, 21, 59, 59, -2, false, "99991231T235959Z"},
    };
    for (const Case& c : cases) {
        const std::int32_t dayNumber =
            modifiedJulianDay(static_cast<std::int16_t>(c.year), static_cast<std::int8_t>(c.month),
                              static_cast<std::int8_t>(c.day));
        const std::optional<std::string> utc =
            utcInstantText(dayNumber, c.hours * 3600 + c.minutes * 60 + c.seconds, c.zone, c.summer);
        const std::string want = c.utc ? c.utc : "nothing";
        EXPECT_EQ(utc.value_or("nothing"), want)
            << c.day << "." << c.month << "." << c.year << " " << c.hours << ":" << c.minutes
            << ":" << c.seconds << " zone " << c.zone << (c.summer ? " summer" : "");
    }
}

// 2008 in the test data's fake times, with a day without rise, one
// without set and a set after midnight in summer time.
CalculationState yearWithGaps() {
    CalculationState state = leapYearState();
    state.parameters.placeName = "BAD T\xD6LZ, BAYERN; ALT";
    state.yearTable[101] = " -:--'-- 16:26'21";
    state.yearTable[102] = " 8:01'02 --:--'--";
    state.yearTable[621] = " 8:06'21 24:30'37";
    return state;
}

constexpr std::int64_t stamp2026 = 1797924611;  // 2026-12-22 07:30:11 UTC

TEST(CalendarText, OneCalendarWithAnEventPerPrintedTime) {
    const CalculationState state = yearWithGaps();
    const std::optional<std::string> text = composeCalendar(state, stamp2026);
    ASSERT_TRUE(text);

    // CR LF, lines of at most 75 octets, content lines, paired components.
    EXPECT_EQ(calendarFault(*text), "");

    const std::vector<std::string> lines = unfold(*text);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    EXPECT_EQ(lines[1], "VERSION:2.0");
    EXPECT_EQ(lines[2].rfind("PRODID:", 0), 0u);
    EXPECT_EQ(lines[4],
              "X-WR-CALNAME:Sonnenauf- und -untergang BAD T\xC3\x96LZ\\, BAYERN\\; ALT 2008");

    const auto events = eventsOf(*text);
    EXPECT_EQ(events.size(), 2u * 366 - 2) << "no event for the missing rise and set";
    std::set<std::string> uids;
    for (const auto& event : events) {
        uids.insert(event.at("UID"));
        EXPECT_EQ(event.at("DTSTAMP"), "20261222T073011Z");
        EXPECT_EQ(event.at("TRANSP"), "TRANSPARENT");
        EXPECT_EQ(event.count("DTEND") + event.count("DURATION"), 0u);
        EXPECT_NE(event.at("DESCRIPTION").find("Mitte der Sonne am wahren Horizont\\, ohne Refraktion"),
                  std::string::npos);
        EXPECT_NE(event.at("DESCRIPTION").find("Breite 47\xC2\xB0 45' 12'' N"), std::string::npos);
    }
    EXPECT_EQ(uids.size(), events.size()) << "one UID per day and kind";

    // Winter, zone 1: one hour off. 1 January has only its set.
    const auto* set0101 = eventWithStart(events, "20080101T152621Z");
    ASSERT_TRUE(set0101);
    EXPECT_EQ(set0101->at("SUMMARY"), "Sonnenuntergang 16:26:21");
    EXPECT_EQ(eventWithStart(events, "20080102T070102Z")->at("SUMMARY"), "Sonnenaufgang 8:01:02");
    // 21 June, summer time: two hours off, the set after midnight on the same UTC day.
    const auto* set0621 = eventWithStart(events, "20080621T223037Z");
    ASSERT_TRUE(set0621);
    EXPECT_EQ(set0621->at("SUMMARY"), "Sonnenuntergang 24:30:37");
    EXPECT_NE(set0621->at("DESCRIPTION").find("Sommerzeit"), std::string::npos);
    EXPECT_EQ(eventWithStart(events, "20080621T060621Z")->at("SUMMARY"), "Sonnenaufgang 8:06:21");
}

TEST(CalendarText, TheSamePlaceAndYearKeepsItsUids) {
    CalculationState state = yearWithGaps();
    const auto first = eventsOf(composeCalendar(state, stamp2026).value());
    state.parameters.latitude = 47.8f;  // corrected coordinates, a new table
    state.yearTable[103] = " 8:11'11 16:11'11";
    const auto again = eventsOf(composeCalendar(state, stamp2026 + 3600).value());
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].at("UID"), again[i].at("UID"));
    state.parameters.placeName = "BAD T\xD6LZ";
    const auto otherPlace = eventsOf(composeCalendar(state, stamp2026).value());
    EXPECT_NE(otherPlace[0].at("UID"), first[0].at("UID"));
}

TEST(CalendarText, JulianYearsStandOnTheirGregorianDays) {
    CalculationState state = commonYearState();
    state.parameters.year = 1582;
    fillFakeTable(state);
    const auto events = eventsOf(composeCalendar(state, stamp2026).value());
    EXPECT_EQ(events.size(), 2u * (365 - 10)) << "the rows 5 to 14 October repeat earlier days";
    // 4 October (Julian), zone 1.5: 8:10'04 - 1.5 h on 14 October (Gregorian).
    const auto* lastJulian = eventWithStart(events, "15821014T064004Z");
    ASSERT_TRUE(lastJulian);
    EXPECT_NE(lastJulian->at("DESCRIPTION").find("Datum der Tabelle: 4.10.1582 (julianischer Kalender)"),
              std::string::npos);
    const auto* firstGregorian = eventWithStart(events, "15821015T064015Z");
    ASSERT_TRUE(firstGregorian);
    EXPECT_EQ(firstGregorian->at("DESCRIPTION").find("julianisch"), std::string::npos);
    EXPECT_FALSE(eventWithStart(events, "15821005T064005Z")) << "no event for the table's 5 October";

    // Year 1 begins on 30 December of year 0 (Gregorian), which the format cannot write.
    state.parameters.year = 1;
    EXPECT_FALSE(composeCalendar(state, stamp2026));
}

}  // namespace
}  // namespace varerazezidedev::testing
