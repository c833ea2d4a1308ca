#include "backends/fltk/EditRules.h"

#include <FL/fl_utf8.h>

namespace varerazezidedev {
namespace {

// The capital of a small letter of Windows-1252, as a code point; other
// code points are returned unchanged.
unsigned capitalOf(unsigned c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à to þ, without ÷
    switch (c) {
    case 0x0161: return 0x0160;  // š
    case 0x0153: return 0x0152;  // œ
    case 0x017E: return 0x017D;  // ž
    case 0x00FF: return 0x0178;  // ÿ
    default: return c;           // µ and ß among them: no capital in Windows-1252
    }
}

}  // namespace

std::string upperCaseUtf8(const std::string& text) {
    std::string result;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        int length = 0;
        const unsigned c = fl_utf8decode(p, end, &length);
        // fl_utf8decode reads a stray byte as Latin-1: such bytes are kept.
        const bool malformed = length == 1 && static_cast<unsigned char>(*p) >= 0x80;
        if (malformed || capitalOf(c) == c) {
            result.append(p, static_cast<std::size_t>(length));
        } else {
            char buffer[4];
            result.append(buffer, static_cast<std::size_t>(fl_utf8encode(capitalOf(c), buffer)));
        }
        p += length;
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
