/*
 * Writes the year as semicolon-separated rows. The table's slots are not parsed here: tableDays
 * delivers the days in calendar order with rise and set already read as numbers, and the helpers
 * turn each day into text cells. An absent time becomes an empty cell, so the row keeps its five
 * columns.
 */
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

// A set earlier than the rise also gives an empty cell, never a negative length. Rise 8:07:55 is
// 29275 s and set 16:16:36 is 58596 s; the difference of 29321 s prints as 8:08:41.
std::string dayLengthCell(const PrintedTime& rise, const PrintedTime& set) {
    if (!rise.present || !set.present || set.secondsOfDay() < rise.secondsOfDay()) return {};
    return hoursMinutesSeconds(set.secondsOfDay() - rise.secondsOfDay());
}

}  // namespace

std::string composeSpreadsheet(const CalculationState& state) {
    std::string text = std::string(byteOrderMark) + headerRow + "\r\n";
    for (const TableDay& day : tableDays(state)) {
        text += dateCell(day.day, day.month, state.parameters.year) + ";" +
                weekdays[weekdayOf(day.dayNumber - dayNumberOf1970)] + ";" + timeCell(day.rise) + ";" +
                timeCell(day.set) + ";" + dayLengthCell(day.rise, day.set) + "\r\n";
    }
    return text;
}

}  // namespace varerazezidedev
