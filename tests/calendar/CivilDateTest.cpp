// The civil dates against days and weekdays known from elsewhere, and the
// way back over both sides of 1970.

#include <gtest/gtest.h>

#include "calendar/CivilDate.h"

namespace varerazezidedev {
namespace {

TEST(CivilDate, KnownDaysAndWeekdays) {
    struct Case {
        std::int64_t year;
        int month, day;
        std::int64_t days;  // since 1 January 1970
        int weekday;        // 0 Monday
    };
    const Case cases[] = {
        {1970, 1, 1, 0, 3},            // a Thursday
        {1969, 12, 31, -1, 2},
        {2000, 1, 1, 10957, 5},        // a Saturday
        {2000, 2, 29, 11016, 1},
        {1900, 3, 1, -25508, 3},       // 1900 has no 29 February
        {1858, 11, 17, -40587, 2},     // modified Julian day 0, a Wednesday
        {1582, 10, 15, -141427, 4},    // the first Gregorian day, a Friday
        {1, 1, 1, -719162, 0},         // a Monday in the proleptic calendar
        {0, 3, 1, -719468, 2},
        {9999, 12, 31, 2932896, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        EXPECT_EQ(daysFromCivil(c.year, c.month, c.day), c.days);
        const CivilDate date = civilFromDays(c.days);
        EXPECT_EQ(date.year, c.year);
        EXPECT_EQ(date.month, c.month);
        EXPECT_EQ(date.day, c.day);
        EXPECT_EQ(weekdayOf(c.days), c.weekday);
    }
    EXPECT_EQ(dayNumberOf1970, -daysFromCivil(1858, 11, 17));
}

// Every day of a thousand years before and after 1970 comes back as itself,
// one day after the one before, the weekdays in turn.
TEST(CivilDate, EveryDayRoundTrips) {
    CivilDate previous = civilFromDays(-366000);
    for (std::int64_t days = -365999; days <= 366000; ++days) {
        const CivilDate date = civilFromDays(days);
        ASSERT_EQ(daysFromCivil(date.year, date.month, date.day), days);
        const bool nextInMonth = date.year == previous.year && date.month == previous.month &&
                                 date.day == previous.day + 1;
        const bool firstOfMonth = date.day == 1 && (date.month == previous.month % 12 + 1);
        ASSERT_TRUE(nextInMonth || firstOfMonth) << days;
        ASSERT_EQ(weekdayOf(days), (weekdayOf(days - 1) + 1) % 7) << days;
        previous = date;
    }
}

TEST(CivilDate, FloorDivisionRoundsDown) {
    const struct {
        std::int64_t a, b, want;
    } cases[] = {{7, 7, 1}, {6, 7, 0}, {0, 7, 0}, {-1, 7, -1}, {-7, 7, -1}, {-8, 7, -2}, {-86401, 86400, -2}};
    for (const auto& c : cases) EXPECT_EQ(floorDivide(c.a, c.b), c.want) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace varerazezidedev
