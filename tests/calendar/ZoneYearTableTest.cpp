// The year table in a zone's civil time, judged day by day by the table of
// the same place with the zone's hours typed as a number: a day of standard
// time must print exactly those seconds, a day of summer time those of the
// summer-time shift; the day of a change prints each time in the offset of
// its own instant.

#include <gtest/gtest.h>

#include "calendar/ZoneYearTable.h"
#include "platform/TimeZoneDatabase.h"
#include "solar/DateAngle.h"
#include "solar/DayEntry.h"

namespace varerazezidedev {
namespace {

TimeZoneRules zone(const char* name) {
    std::optional<TimeZoneRules> rules = TimeZoneRules::fromTzif(loadTimeZone("/usr/share/zoneinfo/", name).bytes);
    if (!rules) throw std::runtime_error(std::string("no zone ") + name);
    return *rules;
}

// The day's entry with the hours as a number, shifted or not.
std::string byHours(const PlaceSettings& place, float hours, int year, int month, int day, bool shifted) {
    PlaceSettings p = place;
    p.timeZone = hours;
    const SummerTimeDays summer{shifted, 1, 366};
    return computeDayEntry(p, static_cast<std::int16_t>(year), static_cast<std::int8_t>(month),
                           static_cast<std::int8_t>(day), 100, summer);
}

TEST(ZoneYearTable, SwitchDaysPrintEachTimeInTheOffsetOfItsInstant) {
    const PlaceSettings berlin{52.5166f, 13.4f, 0, runSunAltitude};
    const PlaceSettings stJohns{47.5675f, -52.7072f, 0, runSunAltitude};
    const PlaceSettings auckland{-36.8485f, 174.7633f, 0, runSunAltitude};
    struct Case {
        const char* zone;
        const PlaceSettings* place;
        float hours;
        int year, month, day;
        bool shifted;
    };
    // Every change below happens in the night, before the sunrise.
    const Case cases[] = {
        {"Europe/Berlin", &berlin, 1, 1990, 3, 24, false}, {"Europe/Berlin", &berlin, 1, 1990, 3, 25, true},
        {"Europe/Berlin", &berlin, 1, 1990, 9, 29, true},  {"Europe/Berlin", &berlin, 1, 1990, 9, 30, false},
        {"Europe/Berlin", &berlin, 1, 1990, 10, 27, false},
        {"Europe/Berlin", &berlin, 1, 2026, 10, 24, true}, {"Europe/Berlin", &berlin, 1, 2026, 10, 25, false},
        {"America/St_Johns", &stJohns, -3.5f, 2026, 3, 7, false},
        {"America/St_Johns", &stJohns, -3.5f, 2026, 3, 8, true},
        {"America/St_Johns", &stJohns, -3.5f, 2026, 10, 31, true},
        {"America/St_Johns", &stJohns, -3.5f, 2026, 11, 1, false},
        {"Pacific/Auckland", &auckland, 12, 2026, 4, 4, true},
        {"Pacific/Auckland", &auckland, 12, 2026, 4, 5, false},
        {"Pacific/Auckland", &auckland, 12, 2026, 9, 26, false},
        {"Pacific/Auckland", &auckland, 12, 2026, 9, 27, true},
        {"Pacific/Auckland", &auckland, 12, 2026, 12, 31, true},
        // Local mean time of Berlin before 1893: 0:53:28 east of Greenwich.
        {"Europe/Berlin", &berlin, static_cast<float>(3208 / 3600.0), 1500, 6, 21, false},
    };
    for (const Case& c : cases) {
        const TimeZoneRules rules = zone(c.zone);
        const ZoneDay day = computeZoneDay(*c.place, rules, static_cast<std::int16_t>(c.year),
                                           static_cast<std::int8_t>(c.month), static_cast<std::int8_t>(c.day));
        EXPECT_EQ(day.entry, byHours(*c.place, c.hours, c.year, c.month, c.day, c.shifted))
            << c.zone << " " << c.day << "." << c.month << "." << c.year;
        EXPECT_EQ(day.offsets.riseInSummerTime, c.shifted) << c.zone << " " << c.day << "." << c.month;
    }
}

TEST(ZoneYearTable, EveryDayOfBerlin2026MatchesTheNumberWithTheSummerBox) {
    // The European rule of the summer-time box is Berlin's of today, so the
    // whole year agrees to the byte.
    const PlaceSettings berlin{52.5166f, 13.4f, 1, runSunAltitude};
    const TimeZoneRules rules = zone("Europe/Berlin");
    const LeapYear leap = determineLeapYear(2026);
    const SummerTimeDays summer = determineDstPeriod(2026, leap, true).period.days();
    std::int16_t dayOfYear = 0;
    constexpr int monthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= monthLengths[month - 1]; ++day) {
            ++dayOfYear;
            const auto m = static_cast<std::int8_t>(month);
            const auto d = static_cast<std::int8_t>(day);
            EXPECT_EQ(computeZoneDay(berlin, rules, 2026, m, d).entry,
                      computeDayEntry(berlin, 2026, m, d, dayOfYear, summer))
                << day << "." << month << ".";
        }
    }
    EXPECT_EQ(dayOfYear, 365);
}

TEST(ZoneYearTable, SummerTimeOfTheYearAsTheStatusLineWritesIt) {
    const std::pair<const char*, std::int16_t> zones[] = {
        // Dublin: the database's negative saving in winter; Sao Paulo: the
        // change back at midnight falls on the day its clocks began in summer time.
        {"Europe/Dublin", 2026}, {"Asia/Tokyo", 2026}, {"Australia/Sydney", 2026}, {"America/Sao_Paulo", 2018},
    };
    const char* const expected[] = {
        "mit SZ: 29.3.\x96" "25.10.", "keine SZ", "SZ bis 5.4. und ab 4.10.", "SZ bis 18.2. und ab 4.11.",
    };
    for (std::size_t i = 0; i < std::size(zones); ++i) {
        EXPECT_EQ(zoneSummerTimeText(zone(zones[i].first), zones[i].second), expected[i]) << zones[i].first;
    }
}

}  // namespace
}  // namespace varerazezidedev
