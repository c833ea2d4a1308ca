#pragma once
// The cells of the year table as both layouts write them.

#include <string>
#include <vector>

#include "calendar/YearTable.h"

namespace varerazezidedev {

// True when `key` (month * 100 + day, months 1 to 12, days 1 to 31) names no
// day of the year: 230, 231, 431, 631, 931, 1131, and 229 unless the year
// is a leap year.
bool namesNoDay(DayKey key, const LeapYear& leap);

// The cell text of `key`: its slot, or 17 blanks for a key that names no
// day, so that every cell is 17 characters wide whatever the slot holds.
const std::string& cellSlot(const YearTable& table, DayKey key, const LeapYear& leap);

// Puts 17 blanks into the slots of the keys that name no day, as the cells
// of the RTF table show them: they stay in the run's table until the next
// build fills the days again (a later run's today's line on 29 February of
// a common year shows them).
void blankMissingDays(YearTable& table, const LeapYear& leap);

// A piece of a printed row: text as it stands, or the 8 characters of a
// two-digit rise, which are printed condensed.
struct RowPiece {
    std::string text;
    bool condensed = false;
};
using RowPieces = std::vector<RowPiece>;

// The pieces of one 17-character cell. A rise with two hour digits fills
// all 8 characters of its field, so the cell would touch the day number in
// front of it: it is then a blank, the 8 characters of the rise condensed,
// and the remaining 9 characters. Condensed by the width of one character
// over the 8, the cell is as wide as the others and the columns stay
// straight. Every other cell is the slot as it is, in one piece.
RowPieces cellPieces(const std::string& slot);

// The day row `day` of a page, as every layout prints it: the day number,
// then the cells (cellSlot) of `months` months from `firstMonth` on, with
// one blank and the day number again after every `monthsPerDayColumn` cells.
RowPieces dayRowPieces(const YearTable& table, const LeapYear& leap, int firstMonth, int months,
                       int monthsPerDayColumn, int day);

// The RTF text of row pieces: each condensed piece in a group whose letters
// are moved `riseCondensationTwips` closer together (negative).
std::string rtfPieces(const RowPieces& pieces, int riseCondensationTwips);

// The RTF text of one 17-character cell (cellPieces). Over the 8 characters
// the condensing takes back about the width of the added blank.
std::string rtfCell(const std::string& slot, int riseCondensationTwips);

// A day number right-aligned in two characters: " 1" ... "31".
std::string dayNumberText(int day);

}  // namespace varerazezidedev
