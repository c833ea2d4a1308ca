// The year-table build: which slots it writes, the day counter it hands to
// each day's entry, its progress updates and pauses, and reference times.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/CalendarRules.h"
#include "calendar/RunParameters.h"
#include "calendar/YearTable.h"
#include "documents/PageTexts.h"
#include "solar/DayEntry.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RunParametersOf.h"

namespace varerazezidedev {
namespace {

// Month lengths written out independently of the build.
const int commonYearMonths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A day of the year and its slot number: 29 February gives 229. The numbering leaves gaps, such as
// 132 to 200, which belong to no day.
struct Day {
    int month, day;
    DayKey key() const { return month * 100 + day; }
};

// Lists the days in calendar order from the month lengths above, so the expected slots do not
// depend on the code under test.
std::vector<Day> daysOf(bool leapYear) {
    std::vector<Day> days;
    for (int month = 1; month <= 12; ++month) {
        const int length = commonYearMonths[month - 1] + (leapYear && month == 2 ? 1 : 0);
        for (int day = 1; day <= length; ++day) days.push_back({month, day});
    }
    return days;
}

// 49 N, 10 E, zone 1: a place in southern Germany.
RunParameters referencePlace(std::int16_t year, bool summerTime) {
    return testing::runParametersOf({"", 49.0f, 10.0f, 1.0f, "", ""}, year, summerTime);
}

// The inputs of one build. All three parts must belong to the same year, except where a test
// changes the period on purpose.
struct RunInput {
    RunParameters parameters;
    LeapYear leap;
    DstPeriod period;
};

RunInput referenceRun(std::int16_t year, bool summerTime) {
    RunInput run;
    run.parameters = referencePlace(year, summerTime);
    // The leap year comes first because the period is computed from it.
    run.leap = determineLeapYear(year);
    run.period = determineDstPeriod(year, run.leap, summerTime).period;
    return run;
}

// Passes an empty progress sink and an empty pause, so these builds also show that the table can
// be made without either.
void build(const RunInput& run, YearTable& table) {
    buildYearTable(run.parameters, run.leap, run.period, table, {}, {});
}

TEST(YearTable, EmptyBeforeTheFirstRun) {
    const YearTable table;
    for (int key = 0; key < yearTableSlots; ++key) {
        // ASSERT stops at the first filled slot instead of reporting each one.
        ASSERT_TRUE(table[key].empty()) << "slot " << key << ": want empty got \"" << table[key] << "\"";
    }
}

// Every real day's slot receives 17 characters; every other slot keeps what
// it held, slot 229 in a common year included.
TEST(YearTable, WritesExactlyTheDaysOfTheYear) {
    // The filler has 17 characters, the length of a real entry, so the size check alone could not
    // tell an untouched slot from a written one; the comparison with the filler does that.
    const std::string earlier = "left by earlier  ";
    for (const std::int16_t year : {2008, 2009}) {
        const bool leapYear = year == 2008;
        YearTable table;
        for (std::string& slot : table.slots) slot = earlier;
        build(referenceRun(year, true), table);

        std::vector<bool> isDay(yearTableSlots, false);
        for (const Day& day : daysOf(leapYear)) isDay[day.key()] = true;
        int written = 0;
        for (int key = 0; key < yearTableSlots; ++key) {
            if (isDay[key]) {
                ++written;
                EXPECT_NE(table[key], earlier) << year << ": slot " << key << " not written";
                EXPECT_EQ(table[key].size(), static_cast<std::size_t>(dayEntryLength))
                    << year << ": slot " << key << ": want 17 characters got \"" << table[key] << "\"";
            } else {
                EXPECT_EQ(table[key], earlier) << year << ": slot " << key << " is not a day of the year";
            }
        }
        // Counts the keys that daysOf marked, so it guards the expected list itself; the slots are
        // checked one by one in the loop above.
        EXPECT_EQ(written, leapYear ? 366 : 365) << year;
        EXPECT_EQ(table[229] != earlier, leapYear) << year << ": slot 229";
    }
}

// A build does not clear the table first. After a leap year, a filled slot 229 therefore says
// nothing about the year built last.
TEST(YearTable, CommonYearAfterLeapYearKeepsSlot229) {
    YearTable table;
    build(referenceRun(2008, true), table);
    const std::string leapDay = table[229];
    // Without this, an entry left empty by both builds would pass the comparison below.
    ASSERT_EQ(leapDay.size(), static_cast<std::size_t>(dayEntryLength));
    build(referenceRun(2009, true), table);
    EXPECT_EQ(table[229], leapDay) << "want the entry of 29 February 2008 got \"" << table[229] << "\"";
}

// The counter handed to each day's entry: a summer-time period of the single
// day N shifts exactly the slot of day N of that year by one hour.
TEST(YearTable, DayCounterReachesEachDayWithItsNumber) {
    struct Case {
        std::int16_t year;
        std::int16_t dayOfYear;
        DayKey wantShifted;  // 0: no day of the year has this number
    };
    // The numbers around the end of February show whether the leap day is counted: day 60 is 29
    // February in 2008 but 1 March in 2009. Day 366 does not exist in 2009, so no slot may change.
    const Case cases[] = {
        {2008, 1, 101},  {2008, 59, 228}, {2008, 60, 229},   {2008, 61, 301},
        {2008, 366, 1231}, {2009, 59, 228}, {2009, 60, 301}, {2009, 365, 1231},
        {2009, 366, 0},
    };
    for (const Case& c : cases) {
        RunInput plain = referenceRun(c.year, false);
        YearTable standardTime;
        build(plain, standardTime);

        // Only the period is changed and parameters.summerTime stays false, so the shift has to
        // come from the period passed to the build.
        RunInput shifted = plain;
        shifted.period.active = true;
        // Start and end are the same number because both ends are inclusive; this makes a period
        // of exactly one day.
        shifted.period.startDayOfYear = c.dayOfYear;
        shifted.period.endDayOfYear = c.dayOfYear;
        YearTable oneDayShifted;
        build(shifted, oneDayShifted);

        std::vector<DayKey> differing;
        // Scans all slots, not just the expected one, so a counter that is off by one shows up as
        // a wrong key. Slots without a day are empty in both tables and compare equal.
        for (int key = 0; key < yearTableSlots; ++key) {
            if (standardTime[key] != oneDayShifted[key]) differing.push_back(key);
        }
        const std::vector<DayKey> want =
            c.wantShifted == 0 ? std::vector<DayKey>{} : std::vector<DayKey>{c.wantShifted};
        EXPECT_EQ(differing, want) << c.year << ", day " << c.dayOfYear << ": want only slot "
                                   << c.wantShifted << " shifted";
        if (c.wantShifted != 0) {
            // The first two characters are the hour of sunrise, padded with a space below 10;
            // std::stoi skips the space. It would throw on the dashes of a day without sunrise,
            // which does not occur at this latitude.
            const int standardHour = std::stoi(standardTime[c.wantShifted].substr(0, 2));
            const int shiftedHour = std::stoi(oneDayShifted[c.wantShifted].substr(0, 2));
            EXPECT_EQ(shiftedHour, standardHour + 1)
                << c.year << ": want \"" << standardTime[c.wantShifted] << "\" one hour later got \""
                << oneDayShifted[c.wantShifted] << "\"";
        }
    }
}

TEST(YearTable, ProgressUpdatesAndPauses) {
    for (const std::int16_t year : {2008, 2009}) {
        // Updates and pauses in one sequence, to see their order: a position
        // as itself, a pause as its negated milliseconds.
        std::vector<int> events;
        testing::FakePlatform platform;
        const ProgressSink progress = [&](int position) { events.push_back(position); };
        // Records the pause in the shared sequence and also passes it to the fake platform, which
        // keeps its own list for the last check.
        const PauseFunction pause = [&](int milliseconds) {
            events.push_back(-milliseconds);
            platform.pause(milliseconds);
        };
        const RunInput run = referenceRun(year, true);
        YearTable table;
        buildYearTable(run.parameters, run.leap, run.period, table, progress, pause);

        std::vector<int> want;
        // The number of updates is 329 in both years, so progress is not counted in days. Each
        // position comes before its pause, and nothing may precede the first or follow the last;
        // the pauses add up to 329 * 7 = 2303 ms.
        for (int position = 1; position <= 329; ++position) {
            want.push_back(position);
            want.push_back(-7);
        }
        EXPECT_EQ(events, want) << year << ": want positions 1 to 329, each followed by 7 ms";
        EXPECT_EQ(platform.pauses, std::vector<int>(329, 7)) << year;
    }
}

TEST(YearTable, ReferenceTimes2008WithSummerTime) {
    const RunInput run = referenceRun(2008, true);
    YearTable table;
    build(run, table);
    struct Case {
        DayKey key;
        const char* want;
    };
    const Case cases[] = {
        {101, " 8:20'27 16:26'21"},
        {621, " 5:22'09 21:21'35"},  // summer time
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table[c.key], c.want)
            << "slot " << c.key << ": want \"" << c.want << "\" got \"" << table[c.key] << "\"";
    }
    // 17 May, the documents' example day, is day 138 of 2008.
    const std::string may17 = computeDayEntry(run.parameters.place(), 2008, 5, 17, 138, run.period.days());
    EXPECT_EQ(table[sampleDayKey], may17) << "slot " << sampleDayKey << ": want \"" << may17 << "\" got \"" << table[sampleDayKey] << "\"";
}

}  // namespace
}  // namespace varerazezidedev
