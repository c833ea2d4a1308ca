#include "platform/WideText.h"

#include <windows.h>

namespace varerazezidedev {
namespace {

constexpr UINT windows1252 = 1252;

bool isHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The Windows-1252 byte of one UTF-16 character of one unit, or SUB. Without
// WC_NO_BEST_FIT_CHARS the system would write "L" for "Ł" and "o" for "ő".
char byteOfUnit(wchar_t unit) {
    if (unit < 0x80) return static_cast<char>(unit);
    if (isHighSurrogate(unit) || isLowSurrogate(unit)) return cp1252Substitute;
    char byte = 0;
    BOOL usedDefault = FALSE;
    const char substitute[2] = {cp1252Substitute, 0};
    const int written = WideCharToMultiByte(windows1252, WC_NO_BEST_FIT_CHARS, &unit, 1, &byte,
                                            1, substitute, &usedDefault);
    if (written != 1 || usedDefault) return cp1252Substitute;
    return byte;
}

}  // namespace

std::wstring cp1252ToWide(const std::string& text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    const int written =
        MultiByteToWideChar(windows1252, 0, text.data(), length, wide.data(), length);
    wide.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return wide;
}

std::string wideToCp1252(const std::wstring& text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A character beyond the basic plane has no Windows-1252 byte.
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            bytes += cp1252Substitute;
            ++i;
            continue;
        }
        bytes += byteOfUnit(text[i]);
    }
    return bytes;
}

std::wstring utf8ToWide(const std::string& text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(units > 0 ? static_cast<size_t>(units) : 0, L'\0');
    if (units > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), units);
    return wide;
}

std::string wideToUtf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr,
                                          nullptr);
    std::string utf8(bytes > 0 ? static_cast<size_t>(bytes) : 0, '\0');
    if (bytes > 0) {
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), bytes, nullptr, nullptr);
    }
    return utf8;
}

}  // namespace varerazezidedev
