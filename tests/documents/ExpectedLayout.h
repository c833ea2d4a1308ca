#pragma once
// Pieces of the expected documents, built from the published layout tables
// rather than from the writers' code.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/YearTable.h"

namespace varerazezidedev::testing {

const std::string crlf = "\r\n";

// The first four preamble lines, shared by both styles, each with CR LF.
const std::string sharedPreamble =
    "{\\rtf1\\ansi\\ansicpg1252\\uc1\r\n"
    "\\deff0\\deflang1031\\deflangfe1031{\\fonttbl\r\n"
    "{\\f1\\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0604020202020204}Arial;}\r\n"
    "{\\f43\\fmodern\\fcharset0\\fprq1{\\*\\panose 020b0609040504020204}Lucida Console;}\r\n";

// A line given as runs of blanks and words: {{7, "Januar"}, {11, "Februar"}}
// gives "       Januar           Februar".
inline std::string blanksAndWords(const std::vector<std::pair<int, std::string>>& runs) {
    std::string line;
    for (const auto& [blanks, word] : runs) line += std::string(blanks, ' ') + word;
    return line;
}

inline std::string dayNumber(int day) { return (day < 10 ? " " : "") + std::to_string(day); }

// The cell text of a key in the fake tables: its fake slot, or 17 blanks
// for a key that names no day.
using CellOf = std::function<std::string(DayKey)>;

}  // namespace varerazezidedev::testing
