/*
 * Copies a typed text byte by byte, putting a backslash before each character RTF would read as
 * markup.
 */
#include "documents/RtfText.h"

namespace varerazezidedev {

std::string escapeRtf(const std::string& typed) {
    std::string out;
    out.reserve(typed.size());
    for (char c : typed) {
        if (c == '\\' || c == '{' || c == '}') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace varerazezidedev
