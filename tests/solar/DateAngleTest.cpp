// Reference values of the date and angle arithmetic.

#include <gtest/gtest.h>

#include <cmath>

#include "solar/DateAngle.h"

namespace varerazezidedev {
namespace {

// Both sides of the 1582 calendar switch are held, with 4 October and 15 October on consecutive
// numbers. Dates inside the gap are counted back in the Gregorian way: 10 October is five less
// than 15 October, -100845, which is also the number of Julian 30 September, so a number there
// does not name one date.
TEST(DateAngle, ModifiedJulianDayOfReferenceDates) {
    struct Case { int year, month, day; std::int32_t want; const char* what; };
    const Case cases[] = {
        {2000, 1, 1, 51544, "J2000 day"},
        {1858, 11, 17, 0, "origin of the count"},
        {1900, 1, 1, 15020, "1900"},
        {2008, 1, 1, 54466, "January: month 13 of the year before"},
        {2008, 3, 1, 54526, "after a leap day"},
        {1600, 2, 29, -94494, "Gregorian leap day of a century year"},
        {1, 1, 1, -678577, "year 1, Julian"},
        {1582, 10, 4, -100841, "last Julian date"},
        {1582, 10, 15, -100840, "first Gregorian date, the next day"},
        {1582, 10, 10, -100845, "a date that never was, numbered Gregorian"},
    };
    for (const Case& c : cases) {
        const std::int32_t got = modifiedJulianDay(c.year, c.month, c.day);
        EXPECT_EQ(got, c.want) << c.year << "-" << c.month << "-" << c.day << " (" << c.what
                               << "): want " << c.want << " got " << got;
    }
}

TEST(DateAngle, FloorFractionAndReduction) {
    EXPECT_EQ(floorToInt(-0.25), -1);
    EXPECT_EQ(floorToInt(2.75), 2);
    // The value is held in single precision before its floor.
    EXPECT_EQ(floorToInt(2.99999999), 3);

    // The fraction is measured from the floor, not from zero: -0.25 lies 0.75 above -1. These
    // inputs are exact in binary, so plain equality holds.
    EXPECT_EQ(fractionalPart(-0.25f), 0.75f);
    EXPECT_EQ(fractionalPart(2.75f), 0.75f);
    EXPECT_TRUE(std::isnan(fractionalPart(NAN)));

    struct Case { float x, want; };
    // 39160.5 is 108 turns of 360 plus 280.5. Floats near 280 lie about 3e-5 apart, so the
    // tolerance of 5e-6 lets no neighbouring float pass.
    const Case reductions[] = {{-30.0f, 330.0f}, {720.0f, 0.0f}, {39160.5f, 280.50018f}};
    for (const Case& c : reductions) {
        const float got = normalizeDegrees(c.x);
        EXPECT_NEAR(got, c.want, 5e-6) << "normalizeDegrees(" << c.x << "): want " << c.want << " got " << got;
    }
    // Not 280.5: the quotient by 360 is held in single precision.
    EXPECT_NE(normalizeDegrees(39160.5f), 280.5f);
}

TEST(DateAngle, PackClockTimeRoundsSecondsWithoutCarry) {
    struct Case { float hours; int h, m, s; const char* what; };
    const Case cases[] = {
        {5.5f, 5, 30, 0, "half past five"},
        {static_cast<float>(5 + 29.5 / 3600), 5, 0, 30, "29.5 s rounds up"},
        {static_cast<float>(5 + 59.6 / 3600), 5, 0, 59, "59.6 s stays 59, no carry into the minutes"},
        {5.999999f, 5, 59, 59, "just before six"},
        {24.25f, 24, 15, 0, "hours from 24 on are kept"},
    };
    for (const Case& c : cases) {
        const ClockTime t = packClockTime(c.hours);
        EXPECT_TRUE(t.valid) << c.what;
        // The three parts are compared as one number, 5:30:00 as 53000, so one failure reports the
        // whole time.
        EXPECT_EQ(t.hours * 10000 + t.minutes * 100 + t.seconds, c.h * 10000 + c.m * 100 + c.s)
            << c.what << ": want " << c.h << ":" << c.m << ":" << c.s << " got " << t.hours << ":"
            << t.minutes << ":" << t.seconds;
    }
    // The packed form carries the minutes as hundredths: 5 h 30 min becomes 5.3, not 5.5.
    EXPECT_FLOAT_EQ(packClockTime(5.5f).packed, 5.3f);
    EXPECT_FALSE(packClockTime(NAN).valid) << "no event that day";
    EXPECT_FALSE(packClockTime(-0.5f).valid) << "before midnight";
}

}  // namespace
}  // namespace varerazezidedev
