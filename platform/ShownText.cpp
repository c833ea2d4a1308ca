/*
 * Both functions copy character by character and test the count before appending, so 60 characters
 * come back whole and a 61st becomes the ellipsis.
 */
#include "platform/ShownText.h"

#include "platform/Cp1252.h"

namespace varerazezidedev {

std::string quotedEntry(const std::string& cp1252) {
    std::string quoted;
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        if (i == longestQuotedText) return quoted + "\x85";
        quoted += isControlByte(cp1252[i]) ? '?' : cp1252[i];
    }
    return quoted;
}

std::string quotedArgument(const std::string& utf8) {
    std::string quoted;
    std::size_t count = 0;
    for (const Utf8Character& character : splitUtf8(utf8)) {
        if (count++ == longestQuotedText) return quoted + "\u2026";
        const char32_t c = character.codePoint;
        // Tested on the code point, since C1 controls take two bytes in UTF-8 (U+0085 is C2 85).
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        quoted += character.wellFormed && !control ? character.bytes : std::string("?");
    }
    return quoted;
}

}  // namespace varerazezidedev
