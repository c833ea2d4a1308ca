#include "gazetteer/MatchKey.h"

#include <algorithm>
#include <array>

namespace varerazezidedev {
namespace {

// The key letters of each Windows-1252 byte from 0x80 on, lower case and
// without accents; "" for a byte that separates words. Umlauts are handled
// before this table.
constexpr std::array<const char*, 128> upperHalf = {
    // 0x80 to 0x9F: € ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ · Ž · · ‘ ’ “ ” • – — ˜ ™ š › œ · ž Ÿ
    "", "", "", "f", "", "", "", "", "", "", "s", "", "oe", "", "z", "",
    "", "", "", "", "", "", "", "", "", "", "s", "", "oe", "", "z", "y",
    // 0xA0 to 0xBF: symbols
    "", "", "", "", "", "", "", "", "", "", "a", "", "", "", "", "",
    "", "", "2", "3", "", "", "", "", "", "1", "o", "", "", "", "", "",
    // 0xC0 to 0xDF: À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "ss",
    // 0xE0 to 0xFF: à á â ã ä å æ ç è é ê ë ì í î ï ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",
};

// Whether a byte is one of ä, ö, ü, Ä, Ö, Ü.
bool isUmlaut(unsigned char c) {
    return c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xE4 || c == 0xF6 || c == 0xFC;
}

// Feeds the key of [begin, end) to `take`, a character at a time, until it
// returns false; the rules of matchKey.
template <typename Take>
void foldKey(const char* begin, const char* end, UmlautForm umlauts, Take take) {
    bool blankPending = false;
    bool started = false;
    const auto give = [&](const char* letters) {
        if (blankPending && started && !take(' ')) return false;
        blankPending = false;
        started = true;
        for (; *letters; ++letters) {
            if (!take(*letters)) return false;
        }
        return true;
    };
    for (const char* at = begin; at != end; ++at) {
        const unsigned char c = static_cast<unsigned char>(*at);
        if (c == '\'' || c == 0x92) continue;  // "Kol'n", "L’Aquila"
        char ascii[2] = {0, 0};
        const char* letters = ascii;
        if (c < 0x80) {
            if (c >= 'A' && c <= 'Z') {
                ascii[0] = static_cast<char>(c - 'A' + 'a');
            } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
                ascii[0] = static_cast<char>(c);
            }
        } else if (isUmlaut(c) && umlauts == UmlautForm::VowelAndE) {
            letters = c == 0xC4 || c == 0xE4 ? "ae" : c == 0xD6 || c == 0xF6 ? "oe" : "ue";
        } else {
            letters = upperHalf[c - 0x80];
        }
        if (*letters == 0) {
            blankPending = true;
        } else if (!give(letters)) {
            return;
        }
    }
}

}  // namespace

std::string matchKey(const std::string& cp1252Text, UmlautForm umlauts) {
    std::string key;
    key.reserve(cp1252Text.size() + 4);
    foldKey(cp1252Text.data(), cp1252Text.data() + cp1252Text.size(), umlauts, [&](char c) {
        key += c;
        return true;
    });
    return key;
}

KeyMatch matchNameKey(const char* begin, const char* end, const std::string& key) {
    KeyMatch best = KeyMatch::None;
    for (const UmlautForm umlauts : {UmlautForm::Vowel, UmlautForm::VowelAndE}) {
        std::size_t at = 0;
        bool longer = false;
        foldKey(begin, end, umlauts, [&](char c) {
            if (at == key.size()) {
                longer = true;
                return false;
            }
            if (key[at] != c) return false;
            ++at;
            return true;
        });
        if (at == key.size()) {
            if (!longer) return KeyMatch::Exact;
            best = KeyMatch::Prefix;
        }
        const bool umlaut = std::any_of(begin, end, [](char c) { return isUmlaut(static_cast<unsigned char>(c)); });
        if (!umlaut) break;
    }
    return best;
}

int compareNameKey(const char* begin, const char* end, UmlautForm umlauts, const std::string& key,
                   bool& keyBegins) {
    std::size_t at = 0;
    int order = 0;
    bool longer = false;
    foldKey(begin, end, umlauts, [&](char c) {
        if (at == key.size()) {
            longer = true;
            return false;
        }
        const unsigned char mine = static_cast<unsigned char>(c);
        const unsigned char theirs = static_cast<unsigned char>(key[at]);
        if (mine != theirs) {
            order = mine < theirs ? -1 : 1;
            return false;
        }
        ++at;
        return true;
    });
    keyBegins = order == 0 && at == key.size();
    if (order != 0) return order;
    if (at < key.size()) return -1;
    return longer ? 1 : 0;
}

std::string nameKey(const char* begin, const char* end, UmlautForm umlauts, std::size_t longest) {
    std::string key;
    foldKey(begin, end, umlauts, [&](char c) {
        if (key.size() == longest) return false;
        key += c;
        return true;
    });
    return key;
}

}  // namespace varerazezidedev
