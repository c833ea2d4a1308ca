#pragma once
// Windows-1252 and UTF-16 at the boundary to the Windows API (Windows only).
// The program holds its texts in Windows-1252 whatever the system's ANSI
// code page is; every text reaches the system through its wide (...W)
// functions, converted here with the Windows-1252 table of platform/Cp1252,
// never with the ANSI code page.

#include <string>

namespace varerazezidedev {

// Windows-1252 bytes as UTF-16, as cp1252ToUtf8 reads them: the five bytes
// that Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D) become the control
// characters of the same number, as Windows maps them, and the substitute
// byte SUB becomes the replacement character U+FFFD, which shows in a
// rebuilt form where a character was lost.
std::wstring cp1252ToWide(const std::string& text);

// UTF-16 as Windows-1252, one byte per character through codePointToCp1252:
// a character that Windows-1252 cannot hold becomes the substitute byte SUB
// (1A), one per character (a surrogate pair is one character), and never a
// look-alike: "Ł" is SUB, not "L". An unpaired surrogate is SUB too.
std::string wideToCp1252(const std::wstring& text);

// UTF-8 and UTF-16, both ways (command-line arguments, console output and
// file names of the companion). Malformed input becomes U+FFFD.
std::wstring utf8ToWide(const std::string& text);
std::string wideToUtf8(const std::wstring& text);

}  // namespace varerazezidedev
