// The two conventions of rise and set: the published times (the sun's
// centre at -0.8333 degrees) against an independent ephemeris, and the
// polar days on which one convention prints times and the other the marks.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/CalendarRules.h"
#include "calendar/CoordinateNotation.h"
#include "calendar/Horizon.h"
#include "calendar/RunParameters.h"
#include "calendar/YearTable.h"
#include "solar/DayEntry.h"
#include "solar/RiseSet.h"
#include "tests/support/RunParametersOf.h"

namespace varerazezidedev {
namespace {

// Rise and set of the sun's centre at -0.8333 degrees from ERFA (the IAU's
// routines, tools/accuracy/reference.py), in decimal hours of local
// standard time. The solver runs about a second late on average (2.5 s for
// 95 of 100 times, tools/accuracy/results.txt); on the last days before the
// polar night, when the sun stays above the horizon for an hour, every
// second of its declination's error moves the times more.
TEST(PublishedConvention, FollowsTheEphemeris) {
    struct Case {
        float latitude, longitude, zone;
        std::int16_t year;
        std::int8_t month, day;
        double rise, set;      // ERFA
        double toleranceSeconds;
        const char* what;
    };
    const Case cases[] = {
        {52.5f, 13.4f, 1, 2026, 6, 21, 3.720285, 20.553296, 3, "Berlin, longest day"},
        {52.5f, 13.4f, 1, 2026, 12, 22, 8.254998, 15.909898, 3, "Berlin, shortest day"},
        {0, 0, 0, 2026, 3, 20, 6.069603, 18.178234, 3, "equator at the equinox"},
        {-33.9f, 18.4f, 2, 2026, 7, 1, 7.872177, 17.805508, 3, "Cape Town, southern winter"},
        {60.4f, 5.3f, 1, 2008, 12, 21, 9.748693, 15.486619, 3, "Bergen, shortest day"},
        {34.05f, -118.25f, -8, 2026, 1, 15, 6.971155, 17.116700, 3, "Los Angeles, western zone"},
        {69.39f, 18.57f, 1, 2026, 1, 14, 11.382776, 12.453482, 5, "Tromso, first day after the polar night"},
        {69.39f, 18.57f, 1, 2026, 11, 28, 11.156647, 11.953224, 8, "Tromso, last day before it"},
    };
    for (const Case& c : cases) {
        const PlaceSettings place{c.latitude, c.longitude, c.zone,
                                  sunAltitudeOf(HorizonConvention::Published)};
        const RiseSet got = solveRiseSet(place, c.year, c.month, c.day);
        const double tolerance = c.toleranceSeconds / 3600;
        EXPECT_NEAR(got.rise, c.rise, tolerance) << c.what << ": rise want " << c.rise << " got " << got.rise
                                                 << " (" << (got.rise - c.rise) * 3600 << " s)";
        EXPECT_NEAR(got.set, c.set, tolerance) << c.what << ": set want " << c.set << " got " << got.set
                                               << " (" << (got.set - c.set) * 3600 << " s)";
    }
}

// A year's table of one place in one convention, summer time on as the
// companion computes it by default; the coordinates are read as the run
// reads them.
YearTable tableOf(CoordinateNotation notation, const std::string& latitude,
                  const std::string& longitude, HorizonConvention horizon) {
    const auto degrees = [notation](const std::string& text) {
        return notation == CoordinateNotation::Sexagesimal ? sexagesimalToDecimal(text)
                                                           : decimalToSexagesimalText(text).value;
    };
    const RunParameters p =
        testing::runParametersOf({"", degrees(latitude), degrees(longitude), 1, "", ""}, 2026, true, horizon);
    const LeapYear leap = determineLeapYear(p.year);
    YearTable table;
    buildYearTable(p, leap, determineDstPeriod(p.year, leap, true).period, table, {}, {});
    return table;
}

bool hasRise(const std::string& slot) { return slot.substr(0, 8) != noRiseText; }
bool hasSet(const std::string& slot) { return slot.substr(9) != noSetText; }

// Near the polar night the sun reaches -0.8333 degrees on days on which it
// stays below +0.002444: the published convention prints times there and
// the program's own the marks. Near the midnight sun it is the other way
// round: the sun dips below +0.002444 but no longer below -0.8333. The
// table holds every day of 2026 on which the two conventions differ in
// a time being there or not; on all other days they agree. The first and
// last days with a time are those of the ephemeris (a sun that grazes the
// altitude for a few minutes, as on 13 January, is found by the search
// that fills the days the solver's passes miss).
TEST(PolarEdges, OneConventionHasTimesWhereTheOtherHasTheMarks) {
    struct Day {
        DayKey key;
        const char* trueCentre;
        const char* published;
    };
    struct Place {
        const char* what;
        CoordinateNotation notation;
        const char* latitude;
        const char* longitude;
        std::vector<Day> differing;
    };
    const Place places[] = {
        {"Tromso 69.3900 N 18.5700 E (10er)", CoordinateNotation::Decimal, "69.3900", "18.5700",
         // The polar night ends, the midnight sun begins and ends, the polar night begins.
         {{113, " -:--'-- --:--'--", "11:47'25 12:02'06"},
          {114, " -:--'-- --:--'--", "11:22'54 12:27'15"},
          {115, " -:--'-- --:--'--", "11:10'05 12:40'50"},
          {116, " -:--'-- --:--'--", "10:59'59 12:51'39"},
          {117, " -:--'-- --:--'--", "10:51'15 13:01'10"},
          {519, " 1:52'33 23:40'01", " 1:00'18 --:--'--"},
          {520, " 1:43'39 23:50'16", " -:--'-- --:--'--"},
          {521, " 1:33'31 24:02'43", " -:--'-- --:--'--"},
          {522, " 1:21'14 24:20'51", " -:--'-- --:--'--"},
          {523, " 1:03'17 --:--'--", " -:--'-- --:--'--"},
          {720, " -:--'-- 24:28'56", " -:--'-- --:--'--"},
          {721, " 1:16'11 24:12'06", " -:--'-- --:--'--"},
          {722, " 1:33'11 24:00'07", " -:--'-- --:--'--"},
          {723, " 1:45'07 23:50'10", " -:--'-- --:--'--"},
          {724, " 1:55'13 23:41'22", " -:--'-- 24:32'02"},
          {1125, " -:--'-- --:--'--", "10:31'45 12:32'51"},
          {1126, " -:--'-- --:--'--", "10:41'45 12:23'34"},
          {1127, " -:--'-- --:--'--", "10:53'29 12:12'27"},
          {1128, " -:--'-- --:--'--", "11:09'28 11:57'05"}}},
        {"Longyearbyen 78.1300 N 15.3800 E (60er)", CoordinateNotation::Sexagesimal, "78.1300", "15.3800",
         {{215, " -:--'-- --:--'--", "11:55'50 12:29'09"},
          {216, " -:--'-- --:--'--", "11:13'39 13:11'40"},
          {217, " -:--'-- --:--'--", "10:50'32 13:34'38"},
          {418, " 2:34'14 23:35'21", " 1:39'35 --:--'--"},
          {419, " 2:15'49 23:58'28", " -:--'-- --:--'--"},
          {420, " 1:52'15 24:45'27", " -:--'-- --:--'--"},
          {421, " 1:04'16 --:--'--", " -:--'-- --:--'--"},
          {822, " -:--'-- 24:11'38", " -:--'-- --:--'--"},
          {823, " 1:51'11 23:46'08", " -:--'-- --:--'--"},
          {824, " 2:16'04 23:26'58", " -:--'-- 24:28'12"},
          {1024, " -:--'-- --:--'--", "11:15'31 14:05'35"},
          {1025, " -:--'-- --:--'--", "10:37'09 12:43'46"},
          {1026, " -:--'-- --:--'--", "11:11'05 12:09'27"}}},
    };
    for (const Place& place : places) {
        const YearTable own = tableOf(place.notation, place.latitude, place.longitude, HorizonConvention::TrueCentre);
        const YearTable published = tableOf(place.notation, place.latitude, place.longitude, HorizonConvention::Published);
        std::vector<DayKey> differing;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                const DayKey key = month * 100 + day;
                if (own[key].empty()) continue;  // no such day
                if (hasRise(own[key]) != hasRise(published[key]) || hasSet(own[key]) != hasSet(published[key])) {
                    differing.push_back(key);
                }
            }
        }
        std::vector<DayKey> want;
        for (const Day& day : place.differing) {
            want.push_back(day.key);
            EXPECT_EQ(own[day.key], day.trueCentre) << place.what << ", " << day.key << " wahr: want \""
                                                   << day.trueCentre << "\" got \"" << own[day.key] << "\"";
            EXPECT_EQ(published[day.key], day.published) << place.what << ", " << day.key << " amtlich: want \""
                                                        << day.published << "\" got \"" << published[day.key] << "\"";
        }
        EXPECT_EQ(differing, want) << place.what << ": the days on which the conventions differ";
    }
}

}  // namespace
}  // namespace varerazezidedev
