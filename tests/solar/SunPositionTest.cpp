// Reference values of the sun's position and the sidereal time.

#include <gtest/gtest.h>

#include <cmath>

#include "solar/DateAngle.h"
#include "solar/SunPosition.h"

namespace varerazezidedev {
namespace {

// T of a date at 12 h UT, stored in single precision as the solver does.
float centuriesAtNoon(int year, int month, int day) {
    return static_cast<float>((modifiedJulianDay(year, month, day) - 51544.5 + 0.5) / 36525.0);
}

TEST(SunPosition, ReferenceInstants) {
    struct Case { float T; double lambda, delta, alpha; const char* what; };
    const Case cases[] = {
        {0.0f, 280.3737, -23.0324, 18.75224, "2000 January 1, 12 h"},
        {centuriesAtNoon(2008, 3, 20), 0.2605, 0.1036, 0.015936, "2008 March 20, 12 h"},
        {centuriesAtNoon(2008, 6, 21), NAN, 23.4393, 6.03490, "2008 June 21, 12 h"},
    };
    for (const Case& c : cases) {
        const SunPosition sun = sunPosition(c.T);
        if (!std::isnan(c.lambda)) {
            EXPECT_NEAR(sun.apparentLongitude, c.lambda, 5e-5) << c.what << ": lambda";
        }
        EXPECT_NEAR(sun.declination, c.delta, 5e-5) << c.what << ": delta";
        EXPECT_NEAR(sun.rightAscension, c.alpha, 5e-6) << c.what << ": alpha";
    }
    EXPECT_FLOAT_EQ(centuriesAtNoon(2008, 3, 20), 0.0821629f);
}

TEST(SunPosition, RightAscensionBetween12And24HoursIsNotNegative) {
    // November to February: the arc tangent's half angle comes out negative.
    for (int month : {10, 11, 12, 1, 2}) {
        const SunPosition sun = sunPosition(centuriesAtNoon(2026, month, 15));
        EXPECT_GE(sun.rightAscension, 12.0f) << "month " << month;
        EXPECT_LT(sun.rightAscension, 24.0f) << "month " << month;
    }
}

TEST(SunPosition, SeptemberEquinoxZeroDivisorGivesTwelveHours) {
    // Around lambda = 180 degrees, cos lambda rounds to -1 and rho to 1, so the
    // half-angle divisor is exactly 0: the arc tangent of +-infinity is +-pi/2
    // and the right ascension 12 h, with no trap and no gap.
    const float equinox = centuriesAtNoon(2008, 9, 22);
    int exactZeroDivisors = 0;
    for (int step = -2000; step <= 2000; ++step) {
        const float T = static_cast<float>(equinox + step * 1e-8);
        const SunPosition sun = sunPosition(T);
        ASSERT_TRUE(std::isfinite(sun.rightAscension)) << "T " << T;
        const double radians = sun.apparentLongitude * static_cast<double>(0.017453289f);
        if (static_cast<float>(std::cos(radians)) == -1.0f) {
            ++exactZeroDivisors;
            EXPECT_NEAR(sun.rightAscension, 12.0, 1e-5) << "T " << T;
        }
    }
    EXPECT_GT(exactZeroDivisors, 0) << "the scan must cross the zero divisor";
}

TEST(SiderealTime, ReferenceValues) {
    struct Case { std::int32_t N; float t, longitude; double want; const char* what; };
    const Case cases[] = {
        {54466, 0.0f, 0.0f, 6.66877, "2008 January 1, 0 h, Greenwich"},
        {51544, 12.0f, 0.0f, 18.69714, "2000 January 1, 12 h"},
        {54466, 0.0f, 10.0f, 6.66877 + 40.0 / 60, "10 degrees east add 40 minutes"},
        {54466, 0.0f, -74.0f, 6.66877 - (4 + 56.0 / 60), "74 degrees west subtract 4 h 56 min"},
    };
    for (const Case& c : cases) {
        const float got = localSiderealTime(c.N, c.t, c.longitude);
        EXPECT_NEAR(got, c.want, 2e-5) << c.what << ": want " << c.want << " got " << got;
    }
    for (float t : {-30.0f, -5.0f, 0.0f, 23.9f, 40.0f}) {
        for (float longitude : {-180.0f, -74.0f, 0.0f, 179.9f}) {
            const float got = localSiderealTime(54466, t, longitude);
            EXPECT_GE(got, 0.0f);
            EXPECT_LT(got, 24.0f);
        }
    }
}

}  // namespace
}  // namespace varerazezidedev
