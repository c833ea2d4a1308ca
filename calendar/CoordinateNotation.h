#pragma once
// Coordinates as typed into the form: unsigned numbers with a decimal point,
// in decimal degrees ("10er", 9.175) or as degrees.MMSS ("60er", 9.1030 for
// 9 degrees 10' 30''); the hemisphere is chosen separately. Also the two ways
// in which typed texts are read as numbers.

#include <string>

#include "calendar/RunParameters.h"

namespace varerazezidedev {

// A typed text read as a real number.
//
// Given:    text     Windows-1252
// Returns:  the longest beginning of the text that forms a decimal number
//           (leading white space, an optional sign, digits with an optional
//           point and fraction, an optional exponent "e"/"E" with optional
//           sign and at least one digit), rounded to single precision;
//           0 when the text does not begin with a number ("abc", ".", "+").
// Notes:    the point is the decimal separator whatever the system's regional
//           settings, so "1,5" reads as 1. The beginning is read correctly
//           rounded in double precision, then rounded to single precision.
//           Magnitudes beyond the single-precision range are clamped to the
//           largest float (no infinities enter the program); magnitudes too
//           small for it read as 0. No "inf", "nan" or hexadecimal forms.
float readDecimal(const std::string& text);

// True when the whole text, white space before and after aside, is the one
// decimal number that readDecimal reads: "1", " 5.5 ", "-3.5", "1e0"; not
// "", "1,5", "1h" or "abc".
bool isWholeDecimalNumber(const std::string& text);

// A typed text read as a whole number.
//
// Given:    text     Windows-1252
// Returns:  after leading blanks (' ') an optional sign and the decimal digits
//           up to the first other character, as an integer; 0 when there are
//           no such digits ("abc", "-", " 1" is 1, "12.7" is 12).
// Notes:    values beyond the range of int are clamped to it; the caller keeps
//           whatever width it needs (the year keeps its low 16 bits).
long long readInteger(const std::string& text);

// The comma and minus check of both notations.
//
// Given:    text     a coordinate as typed
// Returns:  false when the text holds "," or "-" anywhere, true otherwise.
// Notes:    so decimal commas and negative numbers are refused; the hemisphere
//           is chosen with the option buttons. An empty or non-numeric text
//           passes.
bool checkCoordinateText(const std::string& text);

// The digit check of the 60er notation.
//
// Given:    text     a coordinate as typed
// Returns:  false when the first character after the first point (tens of
//           minutes) or the third (tens of seconds), each read alone with
//           readInteger, is 6 or more; true otherwise.
// Notes:    a character that is not a digit, or that is missing because the
//           text is shorter, reads as 0 and passes. The second and fourth
//           characters after the point are not examined, and a text without
//           a point passes unexamined ("12").
bool checkSexagesimalDigits(const std::string& text);

// The 60er text of a coordinate as it is kept and printed.
//
// Given:    text     a coordinate typed in the 60er notation
// Returns:  what stands before the first point, the point and at most the
//           four characters after it ("9.10305" becomes "9.1030"); a plain
//           number with fewer than four digits after its point is completed
//           with the zeros that the conversion reads for the missing digits,
//           so that the documents print the minutes and seconds computed:
//           "9.4" becomes "9.4000" (9 deg 40' 00''), "93.375" "93.3750",
//           "49." "49.0000", ".5" "0.5000" (a bare point gets its 0 degrees).
// Notes:    plain means: white space, a sign, digits, the point and digits,
//           and at most white space behind them, which is dropped with the
//           padding. Any other text is only cut and keeps its characters as
//           typed ("9.1a", "abc", "9.1e1", "1.2.3456" becomes "1.2.34"), and
//           a text without a point is returned unchanged ("47"). The value
//           that sexagesimalToDecimal reads is the same before and after.
std::string normaliseSexagesimalText(const std::string& text);

// A 60er text converted to decimal degrees.
//
// Given:    text     a normalised 60er text, e.g. "9.1030"
// Returns:  D + MM/60 + SS/3600 in double, cut (not rounded) to six decimals:
//           the value times 1000000 rounded to single precision, floored, and
//           the quotient by 1000000 rounded to single precision; unsigned.
// Notes:    D, MM and SS are taken from the digits of the number that begins
//           the text (the beginning readDecimal reads): D the digits before
//           the point, MM the first two digits after it and SS the next two,
//           missing digits being 0 ("9.1" is 9 deg 10', ".5" is 0 deg 50',
//           "12" is 12 deg). Digits beyond the fourth are not read; the
//           normalised text has none. The digits are read from the text, not
//           from its single-precision value: that lies just below the typed
//           digits for many inputs ("9.4" is 9.39999962), and taking minutes
//           and seconds apart from it would make them 40'' too large (9.677778
//           instead of 9.666667). An exponent moves the point before
//           the digits are taken; a minus sign, which the comma and minus
//           check refuses, would negate the result. A text that does not begin
//           with a number gives 0. Values too large for the cut come out as
//           the largest float.
float sexagesimalToDecimal(const std::string& text);

struct DecimalCoordinate {
    float value = 0;              // decimal degrees, unsigned
    std::string sexagesimalText;  // e.g. "9.103000" for 9.175
};

// A 10er text to its value and its 60er text.
//
// Given:    text     a coordinate typed in the 10er notation
// Returns:  value            readDecimal of the text
//           sexagesimalText  D "." MM SS "00" with D = floor(value) as a plain
//                            integer and MM, SS two digits each: six digits
//                            after the point ("9.175" gives "9.103000").
// Notes:    t = (value - D) * 60 and s = (t - M) * 60 are each rounded to single
//           precision; M = floor(t); S = floor(s), raised by one when s is
//           below 59.5 and its fraction is 0.5 or more. From 59.5 seconds on
//           S stays 59, so nothing ever carries into the minutes or degrees
//           ("13.4" gives "13.235900"). A text that does not begin with a
//           number gives 0 and "0.000000". Values of 2^24 and more have no
//           fraction in single precision and give minutes and seconds 0.
// Follows:  the seconds rule of packClockTime.
DecimalCoordinate decimalToSexagesimalText(const std::string& text);

// Which hemisphere a letter of a typed coordinate names.
enum class HemisphereLetter { None, North, South, East, West };

// A coordinate text as the user typed or pasted it, read strictly.
struct CoordinateReading {
    enum class Status {
        Plain,      // one number and nothing else (blanks around it aside), or empty: `text` as given
        Converted,  // degrees, minutes and seconds with their signs: `text` in the notation's own writing
        NotANumber,     // anything else ("abc", "50 56", "50.56.30", "52.31x", a misplaced letter)
        SixtyOrMore,    // minutes or seconds of 60 or more ("50\xB061'")
    };
    Status status = Status::Plain;
    std::string text;
    HemisphereLetter letter = HemisphereLetter::None;
};

// A typed coordinate read as a number or as degrees, minutes and seconds.
//
// Given:    text       Windows-1252, as typed
//           notation   the notation the run reads the coordinate in
//           latitude   true for the latitude (letters N, S), false for the
//                      longitude (O, E, W)
// Returns:  Plain for an empty text and for the one number that
//           isWholeDecimalNumber accepts: the text unchanged, so that the
//           run reads it exactly as before. Converted for degrees with the
//           degree sign, optionally followed by minutes and seconds with
//           their signs and a hemisphere letter before or after them:
//           "50\xB056'", "50\xB0 56' 12\"", "50\xB056'12''N", "N 50\xB0 56.2'",
//           "50.9333\xB0": only the last of the parts given may have a
//           fraction. The minutes' sign is ' (also \x92 and \xB4), the
//           seconds' " or '' (also \x94); the toolkit hands the prime and
//           double prime over as ' and ". Letters are of either case. The
//           text is then what the user would type in `notation` for the
//           same place: 60er "D.MMSS" with the seconds rounded half up, 10er
//           decimal degrees written with as few decimals (4 to 7) as give
//           the same whole seconds back through decimalToSexagesimalText
//           ("50\xB056'" gives "50.933333"; where single precision reads
//           every such text just below the minute, the one a unit of its
//           last decimal above: "89\xB042'" gives "89.700001"), degrees with a fraction alone as
//           their digits ("50.9333\xB0" gives "50.9333").
//           SixtyOrMore where minutes or seconds are 60 or more, NotANumber
//           for anything else, degrees above 360 with their sign included
//           (the run refuses coordinates beyond 90 and 180 anyway).
// Notes:    the comma and minus check comes first and is not repeated here.
CoordinateReading readCoordinateText(const std::string& text, CoordinateNotation notation, bool latitude);

}  // namespace varerazezidedev
