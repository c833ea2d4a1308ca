#include "platform/Cp1252.h"

#include <cstdint>

namespace varerazezidedev {
namespace {

// Unicode code points of the Windows-1252 bytes 80 to 9F; the bytes from A0
// on are the Latin-1 code points of the same number. The five undefined
// bytes map to the C1 control of the same number, as Windows does.
constexpr char32_t upperControlRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// What the substitute byte shows outside the program: the character that
// Unicode has for one that could not be converted.
constexpr char32_t replacementCharacter = 0xFFFD;

char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return upperControlRange[byte - 0x80];
    if (byte == static_cast<unsigned char>(substituteCharacter)) return replacementCharacter;
    return byte;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

unsigned char byteAt(const std::string& text, std::size_t i) {
    return static_cast<unsigned char>(text[i]);
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence that begins at text[i], or 0.
// Well-formed as Unicode defines it: the shortest form only, no surrogates,
// nothing beyond U+10FFFF. The second byte's range carries these limits.
std::size_t wellFormedLength(const std::string& text, std::size_t i) {
    const unsigned char lead = byteAt(text, i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;   // below that: overlong
        if (lead == 0xED) secondHigh = 0x9F;  // above that: surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;   // below that: overlong
        if (lead == 0xF4) secondHigh = 0x8F;  // above that: beyond U+10FFFF
    } else {
        return 0;  // a continuation byte, C0, C1 or F5 to FF
    }
    if (i + length > text.size()) return 0;
    const unsigned char second = byteAt(text, i + 1);
    if (second < secondLow || second > secondHigh) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (!isContinuation(byteAt(text, i + k))) return 0;
    }
    return length;
}

// The code point of a well-formed sequence.
char32_t decodeWellFormed(const std::string& bytes) {
    const unsigned char lead = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 1) return lead;
    const unsigned char leadBits = bytes.size() == 2 ? 0x1F : bytes.size() == 3 ? 0x0F : 0x07;
    char32_t codePoint = lead & leadBits;
    for (std::size_t k = 1; k < bytes.size(); ++k) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(bytes[k]) & 0x3F);
    }
    return codePoint;
}

}  // namespace

constexpr char32_t primeSign = 0x2032;
constexpr char32_t doublePrimeSign = 0x2033;

char codePointToCp1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<char>(codePoint);
    }
    for (int i = 0; i < 32; ++i) {
        if (upperControlRange[i] == codePoint) return static_cast<char>(0x80 + i);
    }
    // The prime and double prime, the signs of minutes and seconds that
    // maps write behind a coordinate, stand for what ' and " stand for there.
    if (codePoint == primeSign) return '\'';
    if (codePoint == doublePrimeSign) return '"';
    return substituteCharacter;
}

bool isControlByte(char byte) {
    const unsigned char b = static_cast<unsigned char>(byte);
    if (b >= 0x80 && b < 0xA0) return upperControlRange[b - 0x80] < 0xA0;
    return b < 0x20 || b == 0x7F;
}

bool representableInCp1252(char32_t codePoint) {
    return codePoint == static_cast<unsigned char>(substituteCharacter) ||
           codePointToCp1252(codePoint) != substituteCharacter;
}

namespace {

// The length of the system character marked at `i` (the mark and its UTF-8
// bytes), or 0 where the byte at `i` is no mark of one.
std::size_t markedCharacterLength(const std::string& text, std::size_t i) {
    if (text[i] != systemCharacterMark || i + 1 >= text.size()) return 0;
    const std::size_t length = wellFormedLength(text, i + 1);
    if (length < 2) return 0;
    const char32_t codePoint = decodeWellFormed(text.substr(i + 1, length));
    return representableInCp1252(codePoint) ? 0 : 1 + length;
}

}  // namespace

std::string systemTextToCp1252(const std::string& utf8) {
    std::string out;
    for (const Utf8Character& character : splitUtf8(utf8)) {
        if (character.wellFormed && !representableInCp1252(character.codePoint)) {
            out += systemCharacterMark + character.bytes;
        } else {
            out += character.wellFormed ? codePointToCp1252(character.codePoint)
                                        : substituteCharacter;
        }
    }
    return out;
}

std::string cp1252ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::size_t marked = markedCharacterLength(text, i)) {
            out.append(text, i + 1, marked - 1);
            i += marked - 1;
            continue;
        }
        appendUtf8(out, codePointOf(static_cast<unsigned char>(text[i])));
    }
    return out;
}

std::vector<Utf8Character> splitUtf8(const std::string& text) {
    std::vector<Utf8Character> characters;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = wellFormedLength(text, i);
        Utf8Character character;
        if (length == 0) {
            character.bytes = text.substr(i, 1);
            ++i;
        } else {
            character.bytes = text.substr(i, length);
            character.wellFormed = true;
            character.codePoint = decodeWellFormed(character.bytes);
            i += length;
        }
        characters.push_back(std::move(character));
    }
    return characters;
}

std::string utf8ToCp1252(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const Utf8Character& character : splitUtf8(text)) {
        out += character.wellFormed ? codePointToCp1252(character.codePoint) : substituteCharacter;
    }
    return out;
}

std::string utf8ToNearestCp1252(const std::string& text) {
    // The letters of Latin Extended-A (U+0100 to U+017F) as their base
    // letters, or as themselves where Windows-1252 holds them (Œ, Š, Ÿ, Ž).
    static const char latinExtendedA[] =
        "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlL"
        "lLlNnNnNnnNnOoOoOo\x8C\x9CRrRrRrSsSsSs\x8A\x9ATtTtTtUuUuUuUuUuUuWwYy\x9FZzZz\x8E\x9Es";
    std::string out;
    out.reserve(text.size());
    for (const Utf8Character& character : splitUtf8(text)) {
        const char32_t code = character.codePoint;
        if (character.wellFormed && !representableInCp1252(code) && code >= 0x100 && code < 0x180) {
            out += latinExtendedA[code - 0x100];
        } else {
            out += character.wellFormed ? codePointToCp1252(code) : substituteCharacter;
        }
    }
    return out;
}

std::string upperCaseCp1252(const std::string& text) {
    std::string out = text;
    for (char& ch : out) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z') {
            ch = static_cast<char>(c - 0x20);
        } else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
            ch = static_cast<char>(c - 0x20);  // à..þ to À..Þ, but not ÷
        } else if (c == 0x9A || c == 0x9C || c == 0x9E) {
            ch = static_cast<char>(c - 0x10);  // š œ ž to Š Œ Ž
        } else if (c == 0xFF) {
            ch = static_cast<char>(0x9F);      // ÿ to Ÿ
        }
    }
    return out;
}

}  // namespace varerazezidedev
