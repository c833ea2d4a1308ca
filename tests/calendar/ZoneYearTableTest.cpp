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

TEST(ZoneYearTable, SummerTimeOfTheYearRunsFromTheFirstToTheLastDayWithSummerTimeAtNoon) {
    // Every text judged by Python's zoneinfo as well (zone_summer_judge.py);
    // these are the kinds of year that the rule must get right.
    struct Case {
        const char* zone;
        std::int16_t year;
        const char* text;
    };
    const Case cases[] = {
        // The European rule: the last day is the Saturday before the change,
        // as the summer-time box's period has it.
        {"Europe/Berlin", 2027, "mit SZ: 28.3.\x96" "30.10."},
        // Dublin: the database's negative saving in winter.
        {"Europe/Dublin", 2026, "mit SZ: 29.3.\x96" "24.10."},
        {"Asia/Tokyo", 2026, "keine SZ"},
        {"Australia/Sydney", 2026, "SZ bis 4.4. und ab 4.10."},
        // Sao Paulo's clocks went back at midnight, so 18.2. had none.
        {"America/Sao_Paulo", 2018, "SZ bis 17.2. und ab 4.11."},
        // Summer time that begins or ends with a change of standard time.
        {"Europe/Lisbon", 1996, "mit SZ: 31.3.\x96" "26.10."},
        {"Europe/Moscow", 1991, "mit SZ: 31.3.\x96" "28.9."},
        {"Asia/Tbilisi", 2004, "mit SZ: 28.3.\x96" "30.10."},
        {"Europe/Kyiv", 1931, "keine SZ"},
        // Changes at 24:00: Dhaka's began on 19.6.2009 at 23:00, after the
        // day's noon; Santiago's ends when 4.4.2026 ends.
        {"Asia/Dhaka", 2009, "SZ ab 20.6."},
        {"America/Santiago", 2026, "SZ bis 4.4. und ab 6.9."},
        // Samoa skipped 30.12.2011 in summer time.
        {"Pacific/Apia", 2011, "SZ bis 1.4. und ab 24.9."},
        // A winter of GMT flagged as a negative saving between two summers:
        // the CET beside it that a CEST saves on stays standard time.
        {"Europe/Prague", 1946, "mit SZ: 6.5.\x96" "5.10."},
        {"Europe/Prague", 1947, "mit SZ: 20.4.\x96" "4.10."},
        {"Europe/Bratislava", 1946, "mit SZ: 6.5.\x96" "5.10."},
        {"Europe/Bratislava", 1947, "mit SZ: 20.4.\x96" "4.10."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zoneSummerTimeText(zone(c.zone), c.year), c.text) << c.zone << " " << c.year;
    }
}

TEST(ZoneYearTable, ADayTheClocksSkipShowsNoTimesAndTheDaysBesideItTheirOwn) {
    // The days beside each jump across the date line, judged by the number
    // of their standard time (shifted in summer time); a skipped day shows
    // neither time. Every row of these years is judged by Python's zoneinfo
    // in zone_days_judge.py.
    const PlaceSettings apia{-13.8333f, -171.7333f, 0, runSunAltitude};
    const PlaceSettings kwajalein{9.0833f, 167.3333f, 0, runSunAltitude};
    const PlaceSettings manila{14.5833f, 121.0f, 0, runSunAltitude};
    const float manilaBefore = static_cast<float>(-57368 / 3600.0);  // -15:56:08, local mean time
    const float manilaAfter = static_cast<float>(29032 / 3600.0);    // +8:03:52
    struct Case {
        const char* zone;
        const PlaceSettings* place;
        int year, month, day;
        bool skipped;
        float hours;
        bool shifted;
    };
    const Case cases[] = {
        {"Pacific/Apia", &apia, 2011, 12, 29, false, -11, true},
        {"Pacific/Apia", &apia, 2011, 12, 30, true, 0, false},
        {"Pacific/Apia", &apia, 2011, 12, 31, false, 13, true},
        {"Pacific/Apia", &apia, 2012, 1, 1, false, 13, true},
        {"Pacific/Kwajalein", &kwajalein, 1993, 8, 20, false, -12, false},
        {"Pacific/Kwajalein", &kwajalein, 1993, 8, 21, true, 0, false},
        {"Pacific/Kwajalein", &kwajalein, 1993, 8, 22, false, 12, false},
        {"Asia/Manila", &manila, 1844, 12, 30, false, manilaBefore, false},
        {"Asia/Manila", &manila, 1844, 12, 31, true, 0, false},
        {"Asia/Manila", &manila, 1845, 1, 1, false, manilaAfter, false},
    };
    const std::string noTimes = std::string(noRiseText) + " " + noSetText;
    for (const Case& c : cases) {
        const ZoneDay day = computeZoneDay(*c.place, zone(c.zone), static_cast<std::int16_t>(c.year),
                                           static_cast<std::int8_t>(c.month), static_cast<std::int8_t>(c.day));
        EXPECT_EQ(day.entry, c.skipped ? noTimes : byHours(*c.place, c.hours, c.year, c.month, c.day, c.shifted))
            << c.zone << " " << c.day << "." << c.month << "." << c.year;
    }
}

}  // namespace
}  // namespace varerazezidedev
