#include "solar/DayEntry.h"

#include <cstdio>

namespace varerazezidedev {
namespace {

constexpr int fieldWidth = 8;

// Two decimal digits of a value from 0 to 99.
void writeTwoDigits(char* out, int value) {
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
}

// One time right-aligned in its field of 8 characters, or the field's
// marker, through snprintf: for a minute or second of 100 or more, which
// packClockTime's roundings cannot give, written in full.
std::string formatFieldInFull(const ClockTime& time, const char* marker) {
    if (!time.valid || time.hours > 99) return marker;
    char text[48];
    std::snprintf(text, sizeof text, "%*d:%02d'%02d", fieldWidth - 6, time.hours, time.minutes,
                  time.seconds);
    return text;
}

// Whether a time fits the field's digits: two for the hours, the minutes and
// the seconds each (a time without a value writes the marker).
bool fitsField(const ClockTime& time) {
    return !time.valid || time.hours > 99 ||
           (time.minutes >= 0 && time.minutes <= 99 && time.seconds >= 0 && time.seconds <= 99);
}

// The field as formatFieldInFull writes it, digit by digit: "h:mm'ss" with a
// leading blank below 10 h, "hh:mm'ss" from 10 h on, or the marker.
void writeField(char* out, const ClockTime& time, const char* marker) {
    if (!time.valid || time.hours > 99) {
        for (int i = 0; i < fieldWidth; ++i) out[i] = marker[i];
        return;
    }
    writeTwoDigits(out, time.hours);
    if (time.hours < 10) out[0] = ' ';
    out[2] = ':';
    writeTwoDigits(out + 3, time.minutes);
    out[5] = '\'';
    writeTwoDigits(out + 6, time.seconds);
}

}  // namespace

// The range does not wrap around the year's end: a start after the end matches no day.
bool isSummerTimeDay(std::int16_t dayOfYear, const SummerTimeDays& summerTime) {
    return summerTime.active && summerTime.startDayOfYear <= dayOfYear &&
           dayOfYear <= summerTime.endDayOfYear;
}

float applySummerTime(float time, std::int16_t dayOfYear, const SummerTimeDays& summerTime) {
    return isSummerTimeDay(dayOfYear, summerTime) ? static_cast<float>(time + 1.0) : time;
}

std::string formatDayEntry(const ClockTime& rise, const ClockTime& set) {
    if (!fitsField(rise) || !fitsField(set))
        return formatFieldInFull(rise, noRiseText) + " " + formatFieldInFull(set, noSetText);
    char text[dayEntryLength];
    writeField(text, rise, noRiseText);
    text[fieldWidth] = ' ';
    writeField(text + fieldWidth + 1, set, noSetText);
    return std::string(text, dayEntryLength);
}

std::string computeDayEntry(const PlaceSettings& place, std::int16_t year, std::int8_t month,
                            std::int8_t day, std::int16_t dayOfYear,
                            const SummerTimeDays& summerTime) {
    return computeDayEntry(SolverPlace(place), year, month, day, dayOfYear, summerTime);
}

std::string computeDayEntry(const SolverPlace& place, std::int16_t year, std::int8_t month,
                            std::int8_t day, std::int16_t dayOfYear,
                            const SummerTimeDays& summerTime) {
    const RiseSet times = dayRiseSet(place, year, month, day);
    const float rise = applySummerTime(times.rise, dayOfYear, summerTime);
    const float set = applySummerTime(times.set, dayOfYear, summerTime);
    return formatDayEntry(packClockTime(rise), packClockTime(set));
}

}  // namespace varerazezidedev
