#pragma once
// The input rules of edit fields, applied to the UTF-8 text of a key press
// or a paste before it reaches the field.

#include <string>

namespace varerazezidedev {

// Each character of Windows-1252 as upperCaseCp1252 writes it (ü to Ü,
// ÿ to Ÿ; µ and ß stay); characters outside Windows-1252 ("ł" stays "ł",
// not "Ł") and malformed bytes stay as they are, so that the field hands
// over a substitute character for each of them, never a look-alike.
std::string upperCaseUtf8(const std::string& text);

// True when the text is not empty and holds nothing but the digits 0 to 9:
// no sign, blank, or hexadecimal prefix.
bool isDigitsOnly(const std::string& text);

}  // namespace varerazezidedev
