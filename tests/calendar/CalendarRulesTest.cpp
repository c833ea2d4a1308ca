// Leap years and summer-time periods against reference dates.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calendar/CalendarRules.h"
#include "calendar/CivilDate.h"

namespace varerazezidedev {
namespace {

// The civil-date module (judged in CivilDateTest.cpp) is the independent
// reference for the weekday sum of the rules.
bool isSunday(long long year, int month, int day) {
    // weekdayOf counts from Monday as 0, so Sunday is 6; 1 January 1970, a Thursday, gives 3.
    return weekdayOf(daysFromCivil(year, month, day)) == 6;
}

// Counts down from the 31st and stops at the first Sunday met, so the result lies between 25 and
// 31. It holds only for months of 31 days, such as the March and October asked for here: in a
// shorter month, day 31 would not be a date of that month.
int lastSunday(long long year, int month) {
    for (int day = 31;; --day) {
        if (isSunday(year, month, day)) return day;
    }
}

// The remainder of a negative year is still zero when the year divides evenly, so the rule also
// holds below zero: -4 and -400 are leap years, -100 is not, and year 0 is one.
bool isGregorianLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

TEST(LeapYear, ReferenceYears) {
    struct Case {
        std::int16_t year;
        int leapFactor;
        const char* leapText;
    };
    const Case cases[] = {
        {1900, 2, "ist kein Schaltjahr!"}, {2100, 2, "ist kein Schaltjahr!"},
        {2000, 1, "ist ein Schaltjahr!"},  {2008, 1, "ist ein Schaltjahr!"},
        {2009, 2, "ist kein Schaltjahr!"}, {1500, 2, "ist kein Schaltjahr!"},  // Gregorian also before 1582
        {0, 1, "ist ein Schaltjahr!"},     {-4, 1, "ist ein Schaltjahr!"},
        {-100, 2, "ist kein Schaltjahr!"}, {-400, 1, "ist ein Schaltjahr!"},
    };
    for (const Case& c : cases) {
        const LeapYear got = determineLeapYear(c.year);
        EXPECT_EQ(got.leapFactor, c.leapFactor) << "year " << c.year << ": want leapFactor "
                                                << c.leapFactor << " got " << got.leapFactor;
        EXPECT_EQ(got.leapText, c.leapText) << "year " << c.year;
    }
}

// The single-precision quotients must not blur divisibility anywhere in the
// 16-bit range.
TEST(LeapYear, EverySixteenBitYearFollowsTheGregorianRule) {
    int faults = 0;
    // The counter is an int because a 16-bit one could never exceed INT16_MAX, and the loop would
    // not end.
    for (int year = INT16_MIN; year <= INT16_MAX; ++year) {
        const int want = isGregorianLeapYear(year) ? 1 : 2;
        const int got = determineLeapYear(static_cast<std::int16_t>(year)).leapFactor;
        // The count rises only on a mismatch, since && skips the increment otherwise. The first
        // five are reported one by one; the rest show only in the total checked after the loop.
        if (got != want && ++faults <= 5) {
            ADD_FAILURE() << "year " << year << ": want leapFactor " << want << " got " << got;
        }
    }
    EXPECT_EQ(faults, 0);
}

struct PeriodCase {
    std::int16_t year;
    // Keys are month * 100 + day. For 2007, 325 is 25 March and 1027 is 27 October, the day before
    // the last Sunday. Days of the year count from 1: 31 + 28 + 25 = 84.
    int startKey, endKey;
    std::int16_t startDayOfYear, endDayOfYear;
};

const PeriodCase referencePeriods[] = {
    {2007, 325, 1027, 84, 300},
    {2008, 330, 1025, 90, 299},  // leap year
    {2009, 329, 1024, 88, 297},
    {2010, 328, 1030, 87, 303},  // last Sunday of October on the 31st: ends on the 30th
    {2013, 331, 1026, 90, 299},  // last Sunday of March on the 31st
    {2024, 331, 1026, 91, 300},  // the same in a leap year
};

TEST(DstPeriod, ReferenceYearsWithAndWithoutSummerTime) {
    for (const PeriodCase& c : referencePeriods) {
        // Switching summer time off clears only the active flag; the keys and days of the year
        // must come out the same either way.
        for (const bool summerTime : {true, false}) {
            const DstPeriod got =
                determineDstPeriod(c.year, determineLeapYear(c.year), summerTime).period;
            const std::string where =
                "year " + std::to_string(c.year) + (summerTime ? " with" : " without") + " summer time";
            EXPECT_EQ(got.active, summerTime) << where;
            EXPECT_EQ(got.startKey, c.startKey)
                << where << ": want startKey " << c.startKey << " got " << got.startKey;
            EXPECT_EQ(got.endKey, c.endKey)
                << where << ": want endKey " << c.endKey << " got " << got.endKey;
            EXPECT_EQ(got.startDayOfYear, c.startDayOfYear)
                << where << ": want startDayOfYear " << c.startDayOfYear << " got " << got.startDayOfYear;
            EXPECT_EQ(got.endDayOfYear, c.endDayOfYear)
                << where << ": want endDayOfYear " << c.endDayOfYear << " got " << got.endDayOfYear;
            // The reduced form must carry over the flag and both days of the year unchanged.
            const SummerTimeDays days = got.days();
            EXPECT_EQ(days.active, summerTime) << where;
            EXPECT_EQ(days.startDayOfYear, c.startDayOfYear) << where;
            EXPECT_EQ(days.endDayOfYear, c.endDayOfYear) << where;
        }
    }
}

// Every 16-bit year, against the proleptic Gregorian calendar: the weekday
// sum, its modulo in single precision and the day-of-year formula together.
TEST(DstPeriod, EverySixteenBitYearAgreesWithTheCalendar) {
    int faults = 0;
    for (int year = INT16_MIN; year <= INT16_MAX; ++year) {
        const DstPeriod got =
            determineDstPeriod(static_cast<std::int16_t>(year),
                               determineLeapYear(static_cast<std::int16_t>(year)), true)
                .period;
        const int startDay = lastSunday(year, 3);
        // The period ends on the Saturday before the last Sunday. That Sunday is the 25th at the
        // earliest, so subtracting one never leaves October.
        const int endDay = lastSunday(year, 10) - 1;
        const long long newYear = daysFromCivil(year, 1, 1);
        // The + 1 makes 1 January day 1. For 2024, 31 March is 31 + 29 + 31 = 91; the leap day
        // comes in through daysFromCivil, not through the leapFactor under test.
        const int wantStartDayOfYear = static_cast<int>(daysFromCivil(year, 3, startDay) - newYear + 1);
        const int wantEndDayOfYear = static_cast<int>(daysFromCivil(year, 10, endDay) - newYear + 1);
        const bool right = got.startKey == 300 + startDay && got.endKey == 1000 + endDay &&
                           got.startDayOfYear == wantStartDayOfYear &&
                           got.endDayOfYear == wantEndDayOfYear;
        if (!right && ++faults <= 5) {
            ADD_FAILURE() << "year " << year << ": want " << 300 + startDay << "/" << 1000 + endDay
                          << " days " << wantStartDayOfYear << "-" << wantEndDayOfYear << " got "
                          << got.startKey << "/" << got.endKey << " days " << got.startDayOfYear
                          << "-" << got.endDayOfYear;
        }
    }
    EXPECT_EQ(faults, 0);
}

// The line opens with the leap-year text, so the result of determineLeapYear must belong to the
// same year. Key 330 appears as "30.3." and 1025 as "25.10.", without leading zeros; with summer
// time off no dates are shown, although the period still holds them.
TEST(DstPeriod, StatusLine) {
    struct Case {
        std::int16_t year;
        bool summerTime;
        const char* want;
    };
    const Case cases[] = {
        {2008, true, "ist ein Schaltjahr! mit SZ-Umschaltung:30.3.- 25.10."},
        {2009, false, "ist kein Schaltjahr! keine SZ-Umstellung"},
        {2009, true, "ist kein Schaltjahr! mit SZ-Umschaltung:29.3.- 24.10."},
        {2008, false, "ist ein Schaltjahr! keine SZ-Umstellung"},
    };
    for (const Case& c : cases) {
        const std::string got =
            determineDstPeriod(c.year, determineLeapYear(c.year), c.summerTime).statusLine;
        EXPECT_EQ(got, c.want) << "year " << c.year << ": want \"" << c.want << "\" got \"" << got << "\"";
    }
}

}  // namespace
}  // namespace varerazezidedev
