#pragma once
// Coordinates as typed into the form: unsigned numbers with a decimal point,
// in decimal degrees ("10er") or as degrees.MMSS ("60er"); the hemisphere is
// chosen separately. Also the two ways in which typed texts are read as
// numbers.

#include <string>

namespace varerazezidedev {

// The longest beginning of the text that forms a decimal number (leading
// white space, optional sign, digits with optional point and fraction,
// optional exponent; the point is the separator whatever the locale),
// rounded to single precision; 0 when the text does not begin with a number.
float readDecimal(const std::string& text);

// Leading blanks, an optional sign, then the decimal digits up to the first
// other character; 0 when there are no such digits. Values beyond the range
// of int are clamped to it.
long long readInteger(const std::string& text);

// False when the text holds "," or "-" anywhere (both notations).
bool checkCoordinateText(const std::string& text);

// 60er only: false when the tens digit of the minutes or of the seconds
// (first and third character after the first point) is 6 or more. A text
// without a point passes.
bool checkSexagesimalDigits(const std::string& text);

// 60er: the text cut to at most four characters after the first point.
std::string normaliseSexagesimalText(const std::string& text);

// 60er text (normalised) to decimal degrees, cut to six decimals, unsigned.
float sexagesimalToDecimal(const std::string& text);

struct DecimalCoordinate {
    float value = 0;              // decimal degrees, unsigned
    std::string sexagesimalText;  // e.g. "9.103000" for 9.175
};

// 10er text to its value and its 60er text.
DecimalCoordinate decimalToSexagesimalText(const std::string& text);

}  // namespace varerazezidedev
