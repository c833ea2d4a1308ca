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

char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return upperControlRange[byte - 0x80];
    return byte;
}

// The Windows-1252 byte of a code point, or -1.
int byteOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<int>(codePoint);
    }
    for (int i = 0; i < 32; ++i) {
        if (upperControlRange[i] == codePoint) return 0x80 + i;
    }
    return -1;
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

}  // namespace

bool representableInCp1252(char32_t codePoint) { return byteOf(codePoint) >= 0; }

std::string cp1252ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (unsigned char byte : text) appendUtf8(out, codePointOf(byte));
    return out;
}

std::string utf8ToCp1252(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
        }
        bool wellFormed = length > 0 && i + length <= text.size();
        for (int k = 1; wellFormed && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                wellFormed = false;
            } else {
                c = (c << 6) | (next & 0x3F);
            }
        }
        if (!wellFormed) {
            out += '?';
            ++i;
            continue;
        }
        const int byte = byteOf(c);
        out += byte >= 0 ? static_cast<char>(byte) : '?';
        i += length;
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
