/*
 * Both conversions count in years that begin in March, which puts the leap day last, so month
 * starts need no leap-year case.
 */
#include "calendar/CivilDate.h"

namespace varerazezidedev {
namespace {

constexpr std::int64_t daysPer400Years = 146097;
// Days from 1 March of year 0 to 1 January 1970.
constexpr std::int64_t daysFromMarchYearZeroTo1970 = 719468;
// 1 January 1970 was a Thursday: weekday 3 when Monday is 0.
constexpr std::int64_t weekdayOf1970 = 3;

}  // namespace

std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    // With a = -1 and b = 400 this gives -(400 / 400) = -1, where plain division gives 0.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = floorDivide(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const int monthFromMarch = month > 2 ? month - 3 : month + 9;
    // March to July have 153 days, and the pattern repeats; April (1) starts at (153 + 2) / 5 =
    // 31.
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * daysPer400Years + dayOfEra - daysFromMarchYearZeroTo1970;
}

CivilDate civilFromDays(std::int64_t days) {
    const std::int64_t z = days + daysFromMarchYearZeroTo1970;
    const std::int64_t era = floorDivide(z, daysPer400Years);
    const std::int64_t dayOfEra = z - era * daysPer400Years;  // 0 to 146096
    // Leap days are taken out before dividing: day 1460, a 29 February, gives 1459 / 365 = 3, not
    // 4.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;  // 0 = March
    CivilDate date;
    date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // January and February close the March-based year, so their calendar year is one higher.
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

int weekdayOf(std::int64_t days) {
    const std::int64_t shifted = days + weekdayOf1970;
    // Flooring keeps days before 1970 in range: -4 shifts to -1 and gives 6, Sunday.
    return static_cast<int>(shifted - floorDivide(shifted, 7) * 7);
}

}  // namespace varerazezidedev
