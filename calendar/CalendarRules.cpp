// Leap year and summer-time period of a run's year.

#include "calendar/CalendarRules.h"

#include "solar/DateAngle.h"

namespace varerazezidedev {

namespace {

const char* const leapYearText = "ist ein Schaltjahr!";
const char* const commonYearText = "ist kein Schaltjahr!";

// The weekday number of Sunday in the weekday sum below (0 is Saturday).
constexpr int sundayNumber = 1;

// Months of the summer-time bounds.
constexpr int march = 3;
constexpr int october = 10;

// Every quotient of the calendar rules is stored in single precision and
// then floored with floorToInt; for 16-bit years that gives exact integers.
bool isDivisible(float year, float divisor) {
    const float quotient = year / divisor;
    return quotient == static_cast<float>(floorToInt(quotient));
}

// Weekday number 0 to 6 (1 = Sunday) of day `day` of `month` in `year`; only
// correct from March on, which is all the summer-time rule asks.
int weekdayNumber(float year, int month, int day) {
    // 0.6 in single precision: floor(0.6 * 4) = 2 for March, floor(0.6 * 11) = 6 for October.
    const float monthFactor = 0.6f;
    const float monthTerm = monthFactor * static_cast<float>(month + 1);
    const int sum = day + 2 * month + floorToInt(monthTerm) + static_cast<int>(year) +
                    floorToInt(year / 4.0f) - floorToInt(year / 100.0f) +
                    floorToInt(year / 400.0f) + 2;
    const float sevenths = static_cast<float>(sum) / 7.0f;
    return floorToInt((static_cast<double>(sevenths) - floorToInt(sevenths)) * 7.0 + 0.5);
}

// Day of the year of day `day` of `month`, 1 = 1 January; leapFactor is 1 in
// a leap year and 2 in a common year.
std::int16_t dayOfYear(int month, int day, int leapFactor) {
    const float monthDays = 275.0f * static_cast<float>(month) / 9.0f;
    const float laterThanFebruary = static_cast<float>(month + 9) / 12.0f;
    return static_cast<std::int16_t>(floorToInt(monthDays) -
                                     leapFactor * floorToInt(laterThanFebruary) + day - 30);
}

}  // namespace

LeapYear determineLeapYear(std::int16_t year) {
    const float y = year;
    const bool leap = isDivisible(y, 4.0f) && (!isDivisible(y, 100.0f) || isDivisible(y, 400.0f));
    LeapYear result;
    result.leapFactor = leap ? 1 : 2;
    result.leapText = leap ? leapYearText : commonYearText;
    return result;
}

DstResult determineDstPeriod(std::int16_t year, const LeapYear& leap, bool summerTime) {
    const float y = year;

    // The scans run over all 31 days; the last Sunday found wins.
    int startDay = 0;
    for (int day = 1; day <= 31; ++day) {
        if (weekdayNumber(y, march, day) == sundayNumber) startDay = day;
    }
    int endDay = 0;
    for (int day = 1; day <= 31; ++day) {
        if (weekdayNumber(y, october, day) == sundayNumber) endDay = day - 1;
    }

    DstResult result;
    DstPeriod& period = result.period;
    period.active = summerTime;
    period.startKey = march * 100 + startDay;
    period.endKey = october * 100 + endDay;
    period.startDayOfYear = dayOfYear(march, startDay, leap.leapFactor);
    period.endDayOfYear = dayOfYear(october, endDay, leap.leapFactor);

    if (summerTime) {
        result.statusLine = leap.leapText + " mit SZ-Umschaltung:" + std::to_string(startDay) + "." +
                            std::to_string(march) + ".- " + std::to_string(endDay) + "." +
                            std::to_string(october) + ".";
    } else {
        result.statusLine = leap.leapText + " keine SZ-Umstellung";
    }
    return result;
}

}  // namespace varerazezidedev
