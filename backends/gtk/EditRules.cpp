#include "backends/gtk/EditRules.h"

#include "platform/Cp1252.h"

namespace varerazezidedev {

std::string upperCaseUtf8(const std::string& text) {
    std::string result;
    for (const Utf8Character& character : splitUtf8(text)) {
        // Only a character that Windows-1252 holds is changed, and only into
        // its Windows-1252 capital: a letter outside it ("ł", whose capital
        // "Ł" is outside too) stays as typed and is refused by the run, and
        // a malformed byte stays as it is.
        if (character.wellFormed && representableInCp1252(character.codePoint)) {
            const std::string byte(1, codePointToCp1252(character.codePoint));
            result += cp1252ToUtf8(upperCaseCp1252(byte));
        } else {
            result += character.bytes;
        }
    }
    return result;
}

bool isDigitsOnly(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace varerazezidedev
