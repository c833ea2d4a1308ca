// The calendar file as text: folding, escaping, the UTC instant of every
// printed time, and the events of a whole year.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "documents/CalendarFile.h"
#include "documents/TableCells.h"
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
    state.yearTable[1231] = " -:--'-- --:--'--";
    return state;
}

constexpr std::int64_t stamp2026 = 1797924611;  // 2026-12-22 07:30:11 UTC

// "yyyymmddThhmmssZ" (or "yyyymmdd") plus seconds, as written; by the
// Gregorian days of the years 1 to 9999, counted here on their own.
std::string later(const std::string& instant, int seconds) {
    const auto daysBefore = [](int year, int month) {
        static const int monthStart[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
        const int y = year - 1;
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return 365LL * y + y / 4 - y / 100 + y / 400 + monthStart[month - 1] + (leap && month > 2);
    };
    const int year = std::stoi(instant.substr(0, 4));
    const int month = std::stoi(instant.substr(4, 2));
    const bool dateOnly = instant.size() == 8;
    long long total = (daysBefore(year, month) + std::stoi(instant.substr(6, 2)) - 1) * 86400LL;
    if (!dateOnly) {
        total += std::stoi(instant.substr(9, 2)) * 3600 + std::stoi(instant.substr(11, 2)) * 60 +
                 std::stoi(instant.substr(13, 2));
    }
    total += seconds;
    const long long days = total / 86400;
    int y = 1;
    while (daysBefore(y + 1, 1) <= days) ++y;
    int m = 1;
    while (m < 12 && daysBefore(y, m + 1) <= days) ++m;
    char text[64];
    const long long ofDay = total % 86400;
    if (dateOnly) {
        std::snprintf(text, sizeof text, "%04d%02d%02lld", y, m, days - daysBefore(y, m) + 1);
    } else {
        std::snprintf(text, sizeof text, "%04d%02d%02lldT%02lld%02lld%02lldZ", y, m,
                      days - daysBefore(y, m) + 1, ofDay / 3600, ofDay / 60 % 60, ofDay % 60);
    }
    return text;
}

// The lines every calendar has, whatever its form.
void expectWellFormedCalendar(const std::string& text) {
    // CR LF, lines of at most 75 octets, content lines, paired components.
    EXPECT_EQ(calendarFault(text), "");
    const std::vector<std::string> lines = unfold(text);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    EXPECT_EQ(lines[1], "VERSION:2.0");
    EXPECT_EQ(lines[2].rfind("PRODID:", 0), 0u);
}

TEST(CalendarText, OneCalendarWithAMinuteEventPerPrintedTime) {
    const CalculationState state = yearWithGaps();
    const ComposedCalendar calendar = composeCalendar(state, stamp2026);
    expectWellFormedCalendar(calendar.text);
    EXPECT_EQ(unfold(calendar.text)[4],
              "X-WR-CALNAME:Sonnenauf- und -untergang BAD T\xC3\x96LZ\\, BAYERN\\; ALT 2008");

    const auto events = eventsOf(calendar.text);
    EXPECT_EQ(events.size(), 2u * 366 - 4) << "no event for the missing rises and sets";
    EXPECT_EQ(calendar.events, events.size());
    EXPECT_TRUE(calendar.leftOut.empty());
    std::set<std::string> uids;
    for (const auto& event : events) {
        uids.insert(event.at("UID"));
        EXPECT_EQ(event.at("DTSTAMP"), "20261222T073011Z");
        EXPECT_EQ(event.at("LAST-MODIFIED"), "20261222T073011Z");
        EXPECT_EQ(event.at("SEQUENCE"), "29965410");
        EXPECT_EQ(event.at("DTEND"), later(event.at("DTSTART"), 60)) << event.at("SUMMARY");
        EXPECT_EQ(event.count("DURATION"), 0u);
        EXPECT_EQ(event.at("TRANSP"), "TRANSPARENT");
        EXPECT_NE(event.at("DESCRIPTION").find("Die Zeit gilt f\xC3\xBCr die Mitte der Sonne am wahren Horizont\\, ohne Refraktion"),
                  std::string::npos);
        EXPECT_NE(event.at("DESCRIPTION").find("Breite 47\xC2\xB0 45' 12'' N"), std::string::npos);
    }
    EXPECT_EQ(uids.size(), events.size()) << "one UID per day and kind";

    // Winter, zone 1: one hour off. 1 January has only its set.
    const auto* set0101 = eventWithStart(events, "20080101T152621Z");
    ASSERT_TRUE(set0101);
    EXPECT_EQ(set0101->at("SUMMARY"), "Sonnenuntergang 16:26:21");
    EXPECT_EQ(set0101->at("DTEND"), "20080101T152721Z");
    EXPECT_EQ(eventWithStart(events, "20080102T070102Z")->at("SUMMARY"), "Sonnenaufgang 8:01:02");
    // 21 June, summer time: two hours off, the set after midnight on the same UTC day.
    const auto* set0621 = eventWithStart(events, "20080621T223037Z");
    ASSERT_TRUE(set0621);
    EXPECT_EQ(set0621->at("SUMMARY"), "Sonnenuntergang 24:30:37");
    EXPECT_NE(set0621->at("DESCRIPTION").find("Sommerzeit"), std::string::npos);
    EXPECT_EQ(eventWithStart(events, "20080621T060621Z")->at("SUMMARY"), "Sonnenaufgang 8:06:21");
}

TEST(CalendarText, OneAllDayEventPerDayWithBothTimes) {
    const CalculationState state = yearWithGaps();
    const ComposedCalendar calendar = composeCalendar(state, stamp2026, CalendarForm::AllDay);
    expectWellFormedCalendar(calendar.text);
    const auto events = eventsOf(calendar.text);
    ASSERT_EQ(events.size(), 366u) << "every day, also those without a rise or set";
    EXPECT_EQ(calendar.events, 366u);

    std::map<std::string, std::string> titles;  // DTSTART;VALUE=DATE -> SUMMARY
    std::set<std::string> uids;
    for (const auto& event : events) {
        const std::string& day = event.at("DTSTART;VALUE=DATE");
        titles[day] = event.at("SUMMARY");
        uids.insert(event.at("UID"));
        EXPECT_EQ(event.at("DTEND;VALUE=DATE"), later(day, 86400)) << day;
        EXPECT_EQ(event.count("DTSTART") + event.count("DTEND"), 0u) << "no time of day";
        EXPECT_EQ(event.at("TRANSP"), "TRANSPARENT");
        EXPECT_EQ(event.at("SEQUENCE"), "29965410");
        EXPECT_NE(event.at("DESCRIPTION").find("Die Zeiten gelten f\xC3\xBC" "r die Mitte"), std::string::npos);
    }
    EXPECT_EQ(uids.size(), 366u);
    EXPECT_EQ(titles.size(), 366u) << "one event a day";
    // The middle dot in UTF-8; a missing time in the sample day's word.
    EXPECT_EQ(titles.at("20080101"), "SA keiner \xC2\xB7 SU 16:26:21");
    EXPECT_EQ(titles.at("20080102"), "SA 8:01:02 \xC2\xB7 SU keiner");
    EXPECT_EQ(titles.at("20080621"), "SA 8:06:21 \xC2\xB7 SU 24:30:37");
    EXPECT_EQ(titles.at("20080717"), "SA 8:07:17 \xC2\xB7 SU 16:26:21");
    EXPECT_EQ(titles.at("20081231"), "SA keiner \xC2\xB7 SU keiner");
    EXPECT_EQ(eventsOf(calendar.text).back().at("DTEND;VALUE=DATE"), "20090101");

    // Their UIDs are their own: both files can stand in one calendar.
    for (const auto& event : eventsOf(composeCalendar(state, stamp2026).text))
        EXPECT_EQ(uids.count(event.at("UID")), 0u) << event.at("UID");
}

// A reminder gives every event one display alarm before its start and
// changes nothing else: without its alarms the file is the one without a
// reminder, so importing it updates the same events.
TEST(CalendarText, AReminderGivesEveryEventOneDisplayAlarmAndChangesNothingElse) {
    const CalculationState state = yearWithGaps();
    const std::vector<std::string> plain = unfold(composeCalendar(state, stamp2026).text);
    struct Case { int minutes; const char* trigger; const char* when; };
    const Case cases[] = {
        {10, "TRIGGER:-PT10M", " in 10 Minuten"},
        {1, "TRIGGER:-PT1M", " in 1 Minute"},
        {0, "TRIGGER:-PT0M", nullptr},  // "Sonnenaufgang jetzt, 8:01:02"
        {longestReminderMinutes, "TRIGGER:-PT180M", " in 180 Minuten"},
    };
    for (const Case& c : cases) {
        const ComposedCalendar calendar =
            composeCalendar(state, stamp2026, CalendarForm::Events, c.minutes);
        expectWellFormedCalendar(calendar.text);
        std::vector<std::string> withoutAlarms;
        std::vector<std::vector<std::string>> alarms;  // the lines inside each VALARM
        std::vector<std::string> summaries;            // of the event around each
        std::string summary;
        bool inAlarm = false;
        for (const std::string& line : unfold(calendar.text)) {
            if (line == "BEGIN:VALARM") {
                ASSERT_FALSE(inAlarm);
                inAlarm = true;
                alarms.emplace_back();
                summaries.push_back(summary);
            } else if (line == "END:VALARM") {
                inAlarm = false;
            } else if (inAlarm) {
                alarms.back().push_back(line);
            } else {
                if (line.rfind("SUMMARY:", 0) == 0) summary = line.substr(8);
                if (line == "END:VEVENT") {
                    EXPECT_EQ(withoutAlarms.back(), "TRANSP:TRANSPARENT") << "the alarm last in its event";
                }
                withoutAlarms.push_back(line);
            }
        }
        EXPECT_EQ(withoutAlarms, plain) << c.minutes << " minutes: the events as without a reminder";
        ASSERT_EQ(alarms.size(), calendar.events) << "one alarm per event";
        EXPECT_EQ(calendar.events, 2u * 366 - 4);
        for (std::size_t i = 0; i < alarms.size(); ++i) {
            const std::string kind = summaries[i].substr(0, summaries[i].find(' '));
            const std::string time = summaries[i].substr(kind.size() + 1);
            const std::string text = c.when ? kind + " um " + time + c.when : kind + " jetzt\\, " + time;
            const std::vector<std::string> want = {"ACTION:DISPLAY", c.trigger, "DESCRIPTION:" + text};
            ASSERT_EQ(alarms[i], want) << summaries[i];
        }
        EXPECT_NE(std::find(summaries.begin(), summaries.end(), "Sonnenuntergang 24:30:37"), summaries.end());
    }
    // The all-day events have no time to remind of.
    EXPECT_EQ(composeCalendar(state, stamp2026, CalendarForm::AllDay, 10).text,
              composeCalendar(state, stamp2026, CalendarForm::AllDay).text);
}

TEST(CalendarText, TheSamePlaceAndYearKeepsItsUidsANewerFileHasAHigherSequence) {
    struct Case { std::int64_t stamp; std::int64_t sequence; };
    const Case cases[] = {
        {-1, 0}, {0, 0}, {59, 0}, {60, 1}, {stamp2026, 29965410}, {stamp2026 + 48, 29965410},
        {stamp2026 + 60, 29965411}, {253402300799, 4223371679},  // the last second of 9999
    };
    for (const Case& c : cases) EXPECT_EQ(calendarSequence(c.stamp), c.sequence) << c.stamp;

    for (const CalendarForm form : {CalendarForm::Events, CalendarForm::AllDay}) {
        CalculationState state = yearWithGaps();
        const std::string text = composeCalendar(state, stamp2026, form).text;
        EXPECT_EQ(composeCalendar(state, stamp2026, form).text, text) << "a fixed clock, the same file";
        const auto first = eventsOf(text);
        state.parameters.latitude = 47.8f;  // corrected coordinates, a new table
        state.yearTable[103] = " 8:11'11 16:11'11";
        const auto again = eventsOf(composeCalendar(state, stamp2026 + 3600, form).text);
        ASSERT_EQ(first.size(), again.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i].at("UID"), again[i].at("UID"));
            EXPECT_GT(std::stoll(again[i].at("SEQUENCE")), std::stoll(first[i].at("SEQUENCE")));
            EXPECT_EQ(again[i].at("LAST-MODIFIED"), "20261222T083011Z");
        }
        state.parameters.placeName = "BAD T\xD6LZ";
        const auto otherPlace = eventsOf(composeCalendar(state, stamp2026, form).text);
        EXPECT_NE(otherPlace[0].at("UID"), first[0].at("UID"));
    }
}

TEST(CalendarText, JulianYearsStandOnTheirGregorianDays) {
    CalculationState state = commonYearState();
    state.parameters.year = 1582;
    fillFakeTable(state);
    const auto events = eventsOf(composeCalendar(state, stamp2026).text);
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

    const auto days = eventsOf(composeCalendar(state, stamp2026, CalendarForm::AllDay).text);
    ASSERT_EQ(days.size(), 365u - 10);
    std::set<std::string> dates;
    for (const auto& day : days) dates.insert(day.at("DTSTART;VALUE=DATE"));
    EXPECT_EQ(dates.size(), days.size());
    EXPECT_EQ(dates.count("15821014") + dates.count("15821015"), 2u);
}

// The first and last year: what iCalendar can hold is written, the rest is
// named by the table's date and kind; a file without any event is none.
TEST(CalendarText, TheEdgesOfTheYearsLeaveOutOnlyWhatCannotBeWritten) {
    struct Case {
        int year;
        float zone;
        const char* slot1231;  // the table's 31 December
        CalendarForm form;
        std::vector<std::string> leftOut;
    };
    const Case cases[] = {
        // Year 1: its Julian 1 and 2 January are 30 and 31 December of the
        // Gregorian year 0.
        {1, 1.5f, nullptr, CalendarForm::Events,
         {"Sonnenaufgang am 1.1.1", "Sonnenuntergang am 1.1.1", "Sonnenaufgang am 2.1.1",
          "Sonnenuntergang am 2.1.1"}},
        {1, 1.5f, nullptr, CalendarForm::AllDay,
         {"ganzt\xE4giger Termin am 1.1.1", "ganzt\xE4giger Termin am 2.1.1"}},
        // Year 9999 ten hours west: the set of 31 December is in the year 10000.
        {9999, -10, nullptr, CalendarForm::Events, {"Sonnenuntergang am 31.12.9999"}},
        // Its start can be written, its end a minute later not.
        {9999, 0, " 8:12'31 23:59'30", CalendarForm::Events, {"Sonnenuntergang am 31.12.9999"}},
        {9999, 0, " 8:12'31 23:58'59", CalendarForm::Events, {}},
        // An all-day 31 December 9999 would end on 1 January 10000.
        {9999, 1, nullptr, CalendarForm::AllDay, {"ganzt\xE4giger Termin am 31.12.9999"}},
    };
    for (const Case& c : cases) {
        CalculationState state = commonYearState();
        state.parameters.year = static_cast<std::int16_t>(c.year);
        state.parameters.timeZone = c.zone;
        if (c.slot1231) state.yearTable[1231] = c.slot1231;
        const ComposedCalendar calendar = composeCalendar(state, stamp2026, c.form);
        SCOPED_TRACE(std::to_string(c.year) + " zone " + std::to_string(c.zone) +
                     (c.form == CalendarForm::AllDay ? " all-day" : ""));
        EXPECT_EQ(calendar.leftOut, c.leftOut);
        const std::size_t all = (c.form == CalendarForm::AllDay ? 1 : 2) * 365;
        EXPECT_EQ(calendar.events, all - c.leftOut.size());
        EXPECT_EQ(eventsOf(calendar.text).size(), calendar.events);
        expectWellFormedCalendar(calendar.text);
    }

    // At the pole the sun neither rises nor sets by the table: no events,
    // no file; the all-day form still has every day.
    CalculationState pole = commonYearState();
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
            if (!namesNoDay(month * 100 + day, pole.leap))
                pole.yearTable[month * 100 + day] = " -:--'-- --:--'--";
    const ComposedCalendar none = composeCalendar(pole, stamp2026);
    EXPECT_EQ(none.events, 0u);
    EXPECT_TRUE(none.text.empty());
    EXPECT_TRUE(none.leftOut.empty());
    EXPECT_EQ(composeCalendar(pole, stamp2026, CalendarForm::AllDay).events, 365u);
}

}  // namespace
}  // namespace varerazezidedev::testing
