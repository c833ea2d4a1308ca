#pragma once
// A text the user typed, as a message quotes it: short enough for a message
// box and a terminal line, and without control characters, which a box
// cannot show and a terminal would obey (an escape sequence).

#include <cstddef>
#include <string>

namespace varerazezidedev {

// The most characters of a typed text that a message quotes; longer texts
// end in "…" after these.
constexpr std::size_t longestQuotedText = 60;

// A Windows-1252 text as a message quotes it: every control character and
// every byte that Windows-1252 leaves undefined as '?', at most
// longestQuotedText characters and then "\x85" (the ellipsis).
std::string quotedEntry(const std::string& cp1252);

// The same for a UTF-8 text (a command-line argument): control characters
// (C0, DEL, C1) and malformed bytes as '?', at most longestQuotedText
// characters and then "…", UTF-8.
std::string quotedArgument(const std::string& utf8);

}  // namespace varerazezidedev
