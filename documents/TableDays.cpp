/*
 * Reads the year table's fixed-width text slots back into numbers, one TableDay for each key that
 * names a day, in calendar order. tableDays cuts a slot into its rise and set fields and passes
 * them to readPrintedTime, which yields an empty time for text that is not a time. Summer time
 * comes from the run's period, or from the civil offsets when the run has a time zone name.
 */
#include "documents/TableDays.h"

#include <cstdio>

#include "documents/TableCells.h"
#include "solar/DateAngle.h"

namespace varerazezidedev {
namespace {

// A slot holds the rise in characters 0 to 7, a blank, the set in 9 to 16.
constexpr std::size_t fieldLength = 8;
constexpr std::size_t setFieldStart = 9;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Blanks in front are dropped, then the length decides the hour digits: " 5:32'10" becomes seven
// characters, so one hour digit, with ':' at index 1 and the apostrophe at 4. Hours are not
// limited to 23, so "24:10'05" stays later than any rise of the same day.
PrintedTime readPrintedTime(const std::string& field) {
    const std::size_t start = field.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    const std::string t = field.substr(start);
    const std::size_t hourDigits = t.size() == 8 ? 2 : 1;
    if (t.size() != hourDigits + 6 || t[hourDigits] != ':' || t[hourDigits + 3] != '\'') return {};
    // Checking the digits first means the stoi calls below cannot throw.
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i != hourDigits && i != hourDigits + 3 && !isDigit(t[i])) return {};
    }
    PrintedTime time;
    time.present = true;
    time.hours = std::stoi(t.substr(0, hourDigits));
    time.minutes = std::stoi(t.substr(hourDigits + 1, 2));
    time.seconds = std::stoi(t.substr(hourDigits + 4, 2));
    return time;
}

// Hours are not wrapped at 24. 29321 gives 8 hours, 488 % 60 = 8 minutes and 41 seconds:
// "8:08:41".
std::string hoursMinutesSeconds(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

std::vector<TableDay> tableDays(const CalculationState& state) {
    const SummerTimeDays summerTime = state.period.days();
    std::vector<TableDay> days;
    std::int16_t dayOfYear = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            const DayKey key = month * 100 + day;
            if (namesNoDay(key, state.leap)) continue;
            // Counted only after the skip, so 1 March is day 60 in a common year and 61 in a leap
            // year.
            ++dayOfYear;
            const std::string& slot = state.yearTable[key];
            TableDay entry;
            entry.month = month;
            entry.day = day;
            entry.dayOfYear = dayOfYear;
            entry.dayNumber = modifiedJulianDay(state.parameters.year,
                                                static_cast<std::int8_t>(month),
                                                static_cast<std::int8_t>(day));
            entry.summerTime = isSummerTimeDay(dayOfYear, summerTime);
            // With a zone name, the flag taken from the period is replaced by whether summer time
            // holds at noon of that day.
            if (!state.parameters.timeZoneName.empty()) {
                const CivilOffsets& civil = state.civilOffsets[key];
                entry.summerTime = civil.noonInSummerTime;
                entry.riseOffset = civil.rise;
                entry.setOffset = civil.set;
                entry.dateSkipped = civil.dateSkipped;
                // An entry too short to hold a set field is passed over whole, leaving the other
                // times and offsets at their defaults.
                if (civil.otherEntry.size() > setFieldStart) {
                    entry.otherRise = readPrintedTime(civil.otherEntry.substr(0, fieldLength));
                    entry.otherSet = readPrintedTime(civil.otherEntry.substr(setFieldStart, fieldLength));
                    entry.otherRiseOffset = civil.otherRise;
                    entry.otherSetOffset = civil.otherSet;
                }
            }
            entry.rise = readPrintedTime(slot.substr(0, fieldLength));
            if (slot.size() > setFieldStart) entry.set = readPrintedTime(slot.substr(setFieldStart, fieldLength));
            days.push_back(entry);
        }
    }
    return days;
}

// Packing the date as year, month, day digits makes number order date order: 4 October 1582 is
// 15821004 and still Julian, 15 October is 15821015 and not.
bool isJulianDate(int year, int month, int day) {
    return year * 10000 + month * 100 + day <= 15821004;
}

}  // namespace varerazezidedev
