#pragma once
// Windows-1252 is the program's text encoding, in the form as in the
// documents. These conversions are used only at the boundaries: the window
// toolkit (UTF-8 for FLTK), file names on Linux and command-line arguments.

#include <string>

namespace varerazezidedev {

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves
// undefined (81, 8D, 8F, 90, 9D) become the control characters of the same
// number, as Windows itself maps them.
std::string cp1252ToUtf8(const std::string& text);

// UTF-8 to Windows-1252. A character that Windows-1252 cannot hold, and a
// malformed byte sequence, becomes "?".
std::string utf8ToCp1252(const std::string& text);

// True when the Unicode code point has a Windows-1252 byte.
bool representableInCp1252(char32_t codePoint);

// Windows-1252 text in capitals, as the place-name field shows what is typed:
// a to z, the accented small letters (umlauts included), š, œ, ž and ÿ become
// their capitals; ß and µ, whose capitals Windows-1252 lacks, stay.
std::string upperCaseCp1252(const std::string& text);

}  // namespace varerazezidedev
