#include "solar/DayEntry.h"

#include <cstdio>

namespace varerazezidedev {
namespace {

constexpr int fieldWidth = 8;

// One time right-aligned in its field of 8 characters, or the field's marker.
std::string formatField(const ClockTime& time, const char* marker) {
    // Two hour digits fill the field; a time of 100 h or more cannot occur.
    if (!time.valid || time.hours > 99) return marker;
    char text[48];
    std::snprintf(text, sizeof text, "%*d:%02d'%02d", fieldWidth - 6, time.hours, time.minutes,
                  time.seconds);
    return text;
}

}  // namespace

bool isSummerTimeDay(std::int16_t dayOfYear, const SummerTimeDays& summerTime) {
    return summerTime.active && summerTime.startDayOfYear <= dayOfYear &&
           dayOfYear <= summerTime.endDayOfYear;
}

float applySummerTime(float time, std::int16_t dayOfYear, const SummerTimeDays& summerTime) {
    return isSummerTimeDay(dayOfYear, summerTime) ? static_cast<float>(time + 1.0) : time;
}

std::string formatDayEntry(const ClockTime& rise, const ClockTime& set) {
    return formatField(rise, noRiseText) + " " + formatField(set, noSetText);
}

std::string computeDayEntry(const PlaceSettings& place, std::int16_t year, std::int8_t month,
                            std::int8_t day, std::int16_t dayOfYear,
                            const SummerTimeDays& summerTime) {
    const RiseSet times = dayRiseSet(place, year, month, day);
    const float rise = applySummerTime(times.rise, dayOfYear, summerTime);
    const float set = applySummerTime(times.set, dayOfYear, summerTime);
    return formatDayEntry(packClockTime(rise), packClockTime(set));
}

}  // namespace varerazezidedev
