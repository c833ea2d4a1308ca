/*
 * Uppercases UTF-8 text one character at a time by way of Windows-1252, and tests whether a text
 * is all ASCII digits.
 */
#include "backends/fltk/EditRules.h"

#include <FL/fl_utf8.h>

#include "platform/Cp1252.h"

namespace varerazezidedev {

std::string upperCaseUtf8(const std::string& text) {
    std::string result;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        int length = 0;
        const unsigned codePoint = fl_utf8decode(p, end, &length);
        const std::string character(p, static_cast<std::size_t>(length));
        // fl_utf8decode reads a stray byte as Latin-1: such bytes are kept.
        const bool malformed = length == 1 && static_cast<unsigned char>(*p) >= 0x80;
        // Only characters that Windows-1252 can hold make the round trip; others, such as Cyrillic
        // letters, keep their bytes.
        if (!malformed && representableInCp1252(codePoint)) {
            result += cp1252ToUtf8(upperCaseCp1252(utf8ToCp1252(character)));
        } else {
            result += character;
        }
        p += length;
    }
    return result;
}

bool isDigitsOnly(const std::string& text) {
    // Without this check the loop would find nothing to reject and accept an empty text.
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace varerazezidedev
