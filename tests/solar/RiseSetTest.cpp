// Reference values of the rise and set solver and of the day's text.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solar/DayEntry.h"
#include "solar/RiseSet.h"

namespace varerazezidedev {
namespace {

// Goes in as the fourth member of PlaceSettings, the altitude whose crossing counts as rise or
// set. Cases labelled "published" pass -0.8333f instead, so their times cannot be compared with
// those found for this one.
constexpr float altitude = 0.002444f;

TEST(RiseSet, ReferencePlacesAndDates) {
    // North and east are positive, and zone is in hours ahead of UT. Rise and set are decimal
    // hours of that zone's clock: 8.34096 is 8 h 20 min 27 s, which the DayEntry test below
    // expects as 8:20'27 for the same place and day.
    struct Case { float latitude, longitude, zone; int year, month, day; double rise, set; const char* what; };
    // The first and fifth rows differ only in the zone, 1 against -1. The times move by the two
    // hours, but also by 0.00001 h, because the zone enters the solver's start value and is not
    // merely added to the result.
    const Case cases[] = {
        {49, 10, 1, 2008, 1, 1, 8.34096, 16.43924, "49 N 10 E, winter"},
        {49, 10, 1, 2008, 6, 21, 4.36916, 20.35978, "49 N 10 E, summer"},
        {0, 0, 0, 2008, 3, 20, 6.12456, 18.12185, "equator at the equinox"},
        {60.4f, 5.3f, 1, 2008, 12, 21, 9.93419, 15.30202, "60.4 N, shortest day"},
        {49, 10, -1, 2008, 1, 1, 6.34095, 14.43923, "the start value follows the zone"},
        {-33.9f, 18.4f, 2, 2008, 7, 1, 7.94784, 17.73173, "southern winter"},
    };
    for (const Case& c : cases) {
        const RiseSet got = solveRiseSet({c.latitude, c.longitude, c.zone, altitude}, c.year, c.month, c.day);
        // The tolerance of 0.00001 h is 0.036 seconds, so a change in the solver's arithmetic can
        // fail here long before it would alter a printed minute.
        EXPECT_NEAR(got.rise, c.rise, 1e-5) << c.what << ": rise want " << c.rise << " got " << got.rise;
        EXPECT_NEAR(got.set, c.set, 1e-5) << c.what << ": set want " << c.set << " got " << got.set;
    }
}

TEST(RiseSet, DaysWithoutCrossingHaveNoRiseOrSet) {
    // Polar night and midnight sun give the same answer, neither rise nor set; a caller cannot
    // tell from hasRise and hasSet which of the two it was.
    const PlaceSettings tromso{69.65f, 18.96f, 1, altitude};
    const RiseSet polarNight = solveRiseSet(tromso, 2026, 1, 1);
    EXPECT_FALSE(polarNight.hasRise());
    EXPECT_FALSE(polarNight.hasSet());
    const RiseSet midnightSun = solveRiseSet(tromso, 2026, 6, 21);
    EXPECT_FALSE(midnightSun.hasRise());
    EXPECT_FALSE(midnightSun.hasSet());
    // The pole: the divisor of the half arc is zero.
    EXPECT_TRUE(std::isnan(semiDiurnalArc(altitude, 90.0f, 10.0f)));
    // McMurdo, 77.8 S, as the midnight sun begins: the rise is still found
    // but the set search is not. The two are absent independently.
    const RiseSet lastRise = solveRiseSet({-77.8f, 166.7f, 12, altitude}, 2026, 10, 25);
    EXPECT_TRUE(lastRise.hasRise());
    EXPECT_FALSE(lastRise.hasSet());
}

TEST(DayRiseSet, KeepsEverySolverTimeAndFillsOnlyWhatItMisses) {
    // Where the solver finds a time, the day's time is that one, bit for bit.
    const PlaceSettings places[] = {{49, 10, 1, altitude}, {69.6492f, 18.9553f, 1, altitude},
                                    {-67.5681f, -68.13f, -3, -0.8333f}};
    for (const PlaceSettings& place : places) {
        for (int month = 1; month <= 12; ++month) {
            // Stopping at 28 keeps every date valid in every month without asking for the month's
            // length.
            for (int day = 1; day <= 28; ++day) {
                const RiseSet solved = solveRiseSet(place, 2026, month, day);
                const RiseSet shown = dayRiseSet(place, 2026, month, day);
                if (solved.hasRise()) {
                    // Compared exactly, not within a tolerance: dayRiseSet has to hand on the
                    // solver's own value. Days without a solver time are left out, since there
                    // dayRiseSet may supply one.
                    EXPECT_EQ(shown.rise, solved.rise) << place.latitude << " " << day << "." << month;
                }
                if (solved.hasSet()) {
                    EXPECT_EQ(shown.set, solved.set) << place.latitude << " " << day << "." << month;
                }
            }
        }
    }
    // Days the passes miss, with the crossing the same model has (astropy's
    // ERFA in brackets; the model lacks the aberration, which weighs most
    // where the sun grazes the altitude).
    struct Case { PlaceSettings place; int year, month, day; double rise, set; const char* what; };
    // NAN stands for a time that must be absent. The wanted values are the model's, not ERFA's:
    // 23.61547 h is 23:36:56, eleven seconds before the 23:37:07 in brackets. Replacing them with
    // the bracketed times would fail the narrow tolerance below.
    const Case cases[] = {
        {{69.6492f, 18.9553f, 1, altitude}, 2026, 7, 21, NAN, 23.61547, "Tromso, first set after the midnight sun (23:37:07)"},
        {{-67.5681f, -68.13f, -3, altitude}, 2026, 7, 8, 13.48266, 13.78116, "Rothera, 18 minutes of sun (13:29:05-13:46:40)"},
        {{78.2232f, 15.6267f, 1, -0.8333f}, 2026, 2, 15, 11.96478, 12.45660, "Longyearbyen, published (11:58:36-12:26:44)"},
        {{90, 0, 0, altitude}, 2026, 3, 20, 14.88843, NAN, "the pole: the one rise of the year (14:55)"},
        {{69.6492f, 18.9553f, 1, altitude}, 2026, 6, 21, NAN, NAN, "Tromso, midnight sun: nothing to fill"},
    };
    for (const Case& c : cases) {
        const RiseSet got = dayRiseSet(c.place, c.year, c.month, c.day);
        // Presence is checked in both directions, so a time invented for the midnight sun fails
        // just as a missed one does.
        EXPECT_EQ(got.hasRise(), !std::isnan(c.rise)) << c.what;
        EXPECT_EQ(got.hasSet(), !std::isnan(c.set)) << c.what;
        // The times are compared only where both exist. A comparison with NAN cannot succeed and
        // would report again what the presence checks have already reported.
        if (got.hasRise() && !std::isnan(c.rise)) {
            EXPECT_NEAR(got.rise, c.rise, 2e-5) << c.what << ": rise want " << c.rise << " got " << got.rise;
        }
        if (got.hasSet() && !std::isnan(c.set)) {
            EXPECT_NEAR(got.set, c.set, 2e-5) << c.what << ": set want " << c.set << " got " << got.set;
        }
    }
}

TEST(DayRiseSet, FindsTheNightOfMinutesBeyondTheLowerCulmination) {
    // The last night before the midnight sun, or the first after it, is a
    // few minutes long and lies at the lower culmination, where the
    // altitude hardly moves: the model's single-precision steps can put it
    // wholly before the day's first culmination (its rise) or after the
    // last (its set). Each time must be found there, within the model's
    // minutes of ERFA (astropy) where the sun grazes the altitude.
    struct Case { PlaceSettings place; int year, month, day; bool rise; double model, erfa; const char* what; };
    // Each row tests one time, chosen by the rise flag. A set after midnight counts on past 24, so
    // 24.109867 is 0:06:36 of the next day but still belongs to the row's date. A rise of 0.006675
    // h is 24 seconds after midnight.
    const Case cases[] = {
        {{81.0f, -30.0f, -2, altitude}, 2026, 4, 13, true, 0.006675, 0.0545, "81 N 30 W, rise at 0:00"},
        {{72.75f, 110.52f, 8, -0.8333f}, 2100, 5, 6, true, 0.568826, 0.6340, "72.75 N 110.52 E, published rise"},
        {{-72.75f, 110.52f, 8, -0.8333f}, 2026, 11, 8, true, 0.338215, 0.4108, "72.75 S 110.52 E, published rise"},
        {{69.5f, 15.63f, 1, -0.8333f}, 2100, 7, 24, false, 24.109867, 24.0566, "69.5 N 15.63 E, published set"},
        {{-75.75f, 15.63f, 1, -0.8333f}, 2100, 2, 12, false, 24.229664, 24.1955, "75.75 S 15.63 E, published set"},
    };
    for (const Case& c : cases) {
        const RiseSet got = dayRiseSet(c.place, c.year, c.month, c.day);
        const float time = c.rise ? got.rise : got.set;
        // Ends the test at the first missing time, so the rows after it are not run.
        ASSERT_FALSE(std::isnan(time)) << c.what << ": want " << c.model << " got none";
        EXPECT_NEAR(time, c.model, 2e-5) << c.what << ": want " << c.model << " got " << time;
        // The model's value is held to 0.072 seconds, ERFA's only to 0.1 h, which is six minutes.
        // The widest gap in the table is that of the third row, 0.4108 - 0.338215 = 0.0726 h, or
        // about 4.4 minutes.
        EXPECT_NEAR(time, c.erfa, 0.1) << c.what << ": ERFA " << c.erfa << " got " << time;
    }
}

TEST(DayEntry, SummerTimeShiftsWholeDaysInsideThePeriod) {
    const PlaceSettings place{49, 10, 1, altitude};
    // The flag says whether summer time applies at all; the two numbers are the first and last day
    // of the year it covers. 2008 is a leap year, so day 90 is 30 March and day 299 is 25 October.
    const SummerTimeDays on2008{true, 90, 299};
    const SummerTimeDays off2008{false, 90, 299};
    struct Case { int month, day, dayOfYear; SummerTimeDays summerTime; const char* want; };
    // The day of the year is passed beside month and day and has to agree with them: 21 June is
    // day 173 in 2008 but 172 in 2026. The solver gives 4.36916 h for that day, 4:22'09, and
    // summer time makes it 5:22'09.
    const Case cases[] = {
        {1, 1, 1, on2008, " 8:20'27 16:26'21"},
        {1, 1, 1, off2008, " 8:20'27 16:26'21"},
        {6, 21, 173, on2008, " 5:22'09 21:21'35"},
        {6, 21, 173, off2008, " 4:22'09 20:21'35"},
    };
    for (const Case& c : cases) {
        const std::string got = computeDayEntry(place, 2008, c.month, c.day, c.dayOfYear, c.summerTime);
        EXPECT_EQ(got, c.want) << c.day << "." << c.month << ".: want \"" << c.want << "\" got \"" << got << "\"";
    }

    struct Bound { int dayOfYear; bool shifted; };
    // Both ends belong to the period: days 90 and 299 are shifted, their neighbours 89 and 300 are
    // not. With the flag off the same days stay at 5.0. Exact comparison works because 5 and 6 are
    // exact in a float.
    for (const Bound b : {Bound{89, false}, Bound{90, true}, Bound{299, true}, Bound{300, false}}) {
        EXPECT_EQ(applySummerTime(5.0f, b.dayOfYear, on2008), b.shifted ? 6.0f : 5.0f) << "day " << b.dayOfYear;
        EXPECT_EQ(applySummerTime(5.0f, b.dayOfYear, off2008), 5.0f) << "inactive, day " << b.dayOfYear;
    }
}

TEST(DayEntry, EveryTextHasSeventeenCharactersWithTrueDigits) {
    const auto at = [](int h, int m, int s) { return ClockTime{true, h, m, s, 0}; };
    // A default ClockTime counts as absent and is printed as dashes; the leading true in the
    // helper above marks a time as present.
    const ClockTime none{};
    struct Case { ClockTime rise, set; const char* want; const char* what; };
    // Rise and set take eight characters each with a blank between them, which makes 17. Hours
    // below 10 are padded with a blank, minutes and seconds with a zero. The marker of a missing
    // rise starts with a blank as well, that of a missing set with a dash.
    const Case cases[] = {
        {at(5, 24, 0), at(17, 21, 0), " 5:24'00 17:21'00", "exact digits"},
        {at(5, 3, 7), at(21, 7, 9), " 5:03'07 21:07'09", "leading zeros of minutes and seconds"},
        {at(10, 30, 15), at(15, 2, 44), "10:30'15 15:02'44", "a rise from 10 h takes the leading blank"},
        {at(0, 30, 30), at(22, 10, 5), " 0:30'30 22:10'05", "a rise before 1 h"},
        {at(4, 10, 0), at(9, 30, 15), " 4:10'00  9:30'15", "a set before 10 h"},
        {at(1, 15, 27), at(24, 30, 37), " 1:15'27 24:30'37", "a set after midnight keeps its hours"},
        {none, none, " -:--'-- --:--'--", "no rise and no set"},
        {at(1, 31, 10), none, " 1:31'10 --:--'--", "a rise without a set"},
    };
    for (const Case& c : cases) {
        const std::string got = formatDayEntry(c.rise, c.set);
        EXPECT_EQ(got, c.want) << c.what << ": want \"" << c.want << "\" got \"" << got << "\"";
        // Ties the constant to the text actually produced, so that neither can change without the
        // other.
        EXPECT_EQ(got.size(), static_cast<std::size_t>(dayEntryLength)) << c.what;
    }
}

TEST(DayEntry, HighLatitudeYearShowsMarkersAndTimesAroundMidnight) {
    // Tromso, 69.65 N 18.96 E: polar night in January, midnight sun in June.
    const PlaceSettings tromso{69.65f, 18.96f, 1, altitude};
    const SummerTimeDays none{false, 88, 297};
    const SummerTimeDays summer{true, 88, 297};
    struct Case { int month, day, dayOfYear; SummerTimeDays summerTime; const char* want; const char* what; };
    // The June row lies inside the summer period, yet its dashes stay: the added hour must not
    // turn an absent time into a present one. In May 23:30'37 becomes 24:30'37, not 0:30'37, which
    // would read as a set before the rise.
    const Case cases[] = {
        {1, 1, 1, none, " -:--'-- --:--'--", "polar night"},
        {6, 21, 172, summer, " -:--'-- --:--'--", "midnight sun"},
        {5, 21, 141, none, " 0:15'27 23:30'37", "a rise before 1 h"},
        {5, 21, 141, summer, " 1:15'27 24:30'37", "summer time pushes the set past midnight"},
    };
    for (const Case& c : cases) {
        const std::string got = computeDayEntry(tromso, 2026, c.month, c.day, c.dayOfYear, c.summerTime);
        EXPECT_EQ(got, c.want) << c.what << ": want \"" << c.want << "\" got \"" << got << "\"";
    }
    // McMurdo's day with a rise but no set, now carried through to the text: the missing set stays
    // missing, and the rise is printed as usual.
    EXPECT_EQ(computeDayEntry({-77.8f, 166.7f, 12, altitude}, 2026, 10, 25, 298, none), " 1:31'10 --:--'--");
}

}  // namespace
}  // namespace varerazezidedev
