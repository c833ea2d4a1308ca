#include "documents/TableCells.h"

#include "solar/DayEntry.h"

namespace varerazezidedev {

bool namesNoDay(DayKey key, int leapFactor) {
    switch (key) {
        case 230: case 231: case 431: case 631: case 931: case 1131:
            return true;
        case 229:
            return leapFactor != 1;
        default:
            return false;
    }
}

const std::string& cellSlot(YearTable& table, DayKey key, int leapFactor) {
    if (namesNoDay(key, leapFactor)) table[key] = std::string(dayEntryLength, ' ');
    return table[key];
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the rise field at the start of a slot.
constexpr std::size_t riseFieldLength = 8;

}  // namespace

std::string rtfCell(const std::string& slot, int riseCondensationTwips) {
    const bool twoDigitRise = slot.size() > riseFieldLength && isDigit(slot[0]) && isDigit(slot[1]);
    if (!twoDigitRise) return slot;
    return " {\\expndtw" + std::to_string(riseCondensationTwips) + " " +
           slot.substr(0, riseFieldLength) + "}" + slot.substr(riseFieldLength);
}

std::string dayNumberText(int day) {
    return (day < 10 ? " " : "") + std::to_string(day);
}

}  // namespace varerazezidedev
