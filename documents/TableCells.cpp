/*
 * Builds a printed day row as a list of text pieces before any output format is applied, so
 * layouts can share the row and differ only in how they print a condensed piece. dayRowPieces
 * fetches each month's slot through cellSlot, which hides keys that name no day, and splits it
 * with cellPieces. rtfPieces then joins the pieces into RTF.
 */
#include "documents/TableCells.h"

#include "solar/DayEntry.h"

namespace varerazezidedev {

bool namesNoDay(DayKey key, const LeapYear& leap) {
    switch (key) {
        case 230: case 231: case 431: case 631: case 931: case 1131:
            return true;
        case 229:
            return !leap.isLeapYear();
        default:
            return false;
    }
}

// The result is a reference, so the blank cell must be static to outlive the call. The table
// itself is left unchanged, unlike in blankMissingDays.
const std::string& cellSlot(const YearTable& table, DayKey key, const LeapYear& leap) {
    static const std::string blankCell(dayEntryLength, ' ');
    return namesNoDay(key, leap) ? blankCell : table[key];
}

void blankMissingDays(YearTable& table, const LeapYear& leap) {
    // Only the 29th to the 31st of a month can name no day.
    for (int month = 1; month <= 12; ++month) {
        for (int day = 29; day <= 31; ++day) {
            const DayKey key = month * 100 + day;
            if (namesNoDay(key, leap)) table[key] = std::string(dayEntryLength, ' ');
        }
    }
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the rise field at the start of a slot.
constexpr std::size_t riseFieldLength = 8;

}  // namespace

RowPieces cellPieces(const std::string& slot) {
    // The length test comes first because it makes both index reads and the later substr valid.
    // "10:05'12 15:02'44" splits into " ", "10:05'12" and " 15:02'44".
    const bool twoDigitRise = slot.size() > riseFieldLength && isDigit(slot[0]) && isDigit(slot[1]);
    if (!twoDigitRise) return {{slot}};
    return {{" "}, {slot.substr(0, riseFieldLength), true}, {slot.substr(riseFieldLength)}};
}

RowPieces dayRowPieces(const YearTable& table, const LeapYear& leap, int firstMonth, int months,
                       int monthsPerDayColumn, int day) {
    RowPieces row = {{dayNumberText(day)}};
    for (int i = 0; i < months; ++i) {
        const DayKey key = (firstMonth + i) * 100 + day;
        for (RowPiece& piece : cellPieces(cellSlot(table, key, leap))) {
            row.push_back(std::move(piece));
        }
        // With six months and two per column, the day number follows cells 2, 4 and 6.
        if ((i + 1) % monthsPerDayColumn == 0) row.push_back({" " + dayNumberText(day)});
    }
    return row;
}

std::string rtfPieces(const RowPieces& pieces, int riseCondensationTwips) {
    std::string text;
    for (const RowPiece& piece : pieces) {
        // The blank after the number ends the RTF control word; without it the digits of the rise
        // would run into the number. The braces confine the spacing to this piece.
        text += piece.condensed ? "{\\expndtw" + std::to_string(riseCondensationTwips) + " " +
                                      piece.text + "}"
                                : piece.text;
    }
    return text;
}

std::string rtfCell(const std::string& slot, int riseCondensationTwips) {
    return rtfPieces(cellPieces(slot), riseCondensationTwips);
}

std::string dayNumberText(int day) {
    return (day < 10 ? " " : "") + std::to_string(day);
}

}  // namespace varerazezidedev
