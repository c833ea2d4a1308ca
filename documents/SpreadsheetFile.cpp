#include "documents/SpreadsheetFile.h"

#include <cstdio>

#include "calendar/CivilDate.h"
#include "documents/TableDays.h"

namespace varerazezidedev {
namespace {

// UTF-8 byte-order mark.
constexpr const char* byteOrderMark = "\xEF\xBB\xBF";
constexpr const char* headerRow = "Datum;Wochentag;Sonnenaufgang;Sonnenuntergang;Tagesl\xC3\xA4nge";
const char* const weekdays[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                "Freitag", "Samstag",  "Sonntag"};

// "TT.MM.JJJJ".
std::string dateCell(int day, int month, int year) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", day, month, year);
    return text;
}

std::string timeCell(const PrintedTime& time) {
    return time.present ? hoursMinutesSeconds(time.secondsOfDay()) : std::string();
}

// The time from the rise's instant to the set's: where the clocks change
// between the two, the printed times stand in different offsets.
std::string dayLengthCell(const TableDay& day) {
    if (!day.rise.present || !day.set.present) return {};
    const int length = (day.set.secondsOfDay() - day.setOffset) - (day.rise.secondsOfDay() - day.riseOffset);
    if (length < 0) return {};
    return hoursMinutesSeconds(length);
}

}  // namespace

std::string composeSpreadsheet(const CalculationState& state) {
    std::string text = std::string(byteOrderMark) + headerRow + "\r\n";
    for (const TableDay& day : tableDays(state)) {
        text += dateCell(day.day, day.month, state.parameters.year) + ";" +
                weekdays[weekdayOf(day.dayNumber - dayNumberOf1970)] + ";" + timeCell(day.rise) + ";" +
                timeCell(day.set) + ";" + dayLengthCell(day) + "\r\n";
    }
    return text;
}

}  // namespace varerazezidedev
