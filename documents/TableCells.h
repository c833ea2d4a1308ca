#pragma once
// The cells of the year table as both layouts write them.

#include <string>

#include "calendar/YearTable.h"

namespace varerazezidedev {

// True when `key` (month * 100 + day, months 1 to 12, days 1 to 31) names no
// day of the year: 230, 231, 431, 631, 931, 1131, and 229 unless
// leapFactor is 1.
bool namesNoDay(DayKey key, int leapFactor);

// The slot text of `key`. A key that names no day gets 17 blanks in its slot
// first, so that every cell is 17 characters wide; the blanks stay in the
// table until the next build fills the days again.
const std::string& cellSlot(YearTable& table, DayKey key, int leapFactor);

// The RTF text of one 17-character cell. A rise with two hour digits fills
// all 8 characters of its field, so the cell would be one character wider
// than the others in print: it is then written as a blank, the 8 characters
// of the rise in a group whose letters are moved `riseCondensationTwips`
// closer together (negative), and the remaining 9 characters. Over the 8
// characters the condensing takes back about the width of the added blank,
// so the columns stay straight. Every other cell is the slot as it is.
std::string rtfCell(const std::string& slot, int riseCondensationTwips);

// A day number right-aligned in two characters: " 1" ... "31".
std::string dayNumberText(int day);

}  // namespace varerazezidedev
