/*
 * Converts between the UTF-16 wide strings of Windows, UTF-8 and cp1252. Text in cp1252 reaches
 * wide form by way of UTF-8, while the way back goes code point by code point. The UTF-8
 * conversions call the Windows function twice, first to measure and then to fill.
 */
#include "platform/WideText.h"

#include <windows.h>

#include "platform/Cp1252.h"

namespace varerazezidedev {
namespace {

bool isHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::wstring cp1252ToWide(const std::string& text) { return utf8ToWide(cp1252ToUtf8(text)); }

std::string wideToCp1252(const std::wstring& text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = static_cast<char16_t>(text[i]);
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // Each half of a pair carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) +
                        (static_cast<char16_t>(text[i + 1]) - 0xDC00);
            ++i;
        }
        // An unpaired surrogate is a code point without a character: SUB.
        bytes += codePointToCp1252(codePoint);
    }
    return bytes;
}

std::wstring utf8ToWide(const std::string& text) {
    // The Windows function treats a length of 0 as an error.
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    // With an explicit length no closing zero is counted, and a failed measurement gives an empty
    // string.
    std::wstring wide(units > 0 ? static_cast<size_t>(units) : 0, L'\0');
    if (units > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), units);
    return wide;
}

std::string wideToUtf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr,
                                          nullptr);
    // Sized in bytes, not characters, as one character may take up to four.
    std::string utf8(bytes > 0 ? static_cast<size_t>(bytes) : 0, '\0');
    if (bytes > 0) {
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), bytes, nullptr, nullptr);
    }
    return utf8;
}

}  // namespace varerazezidedev
