// The two coordinate notations, their checks and conversions, and the
// reading of typed texts as numbers.

#include "calendar/CoordinateNotation.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace varerazezidedev {

namespace {

// The 60er notation keeps two digits of minutes and two of seconds.
constexpr std::size_t sexagesimalDigits = 4;

// Decimal values are cut to six decimals.
constexpr double sixDecimals = 1000000.0;

// Tens digits of minutes and seconds from this value on are refused.
constexpr long long firstInvalidTensDigit = 6;

// An exponent beyond this moves every digit out of any range; larger ones
// are held at it so that the arithmetic on it cannot overflow.
constexpr long long exponentLimit = 100000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The number that begins a text, taken apart.
struct NumberBeginning {
    bool found = false;  // the text begins with a number
    bool negative = false;
    std::string integerDigits;   // digits before the point
    std::string fractionDigits;  // digits after the point
    long long exponent = 0;      // power of ten, held within exponentLimit
    std::size_t end = 0;         // index of the first character after the number
};

// Scans leading white space, an optional sign, digits with an optional point
// and fraction (at least one digit in all), and an optional exponent, which
// counts only when at least one digit follows the "e" and its sign.
NumberBeginning scanNumberBeginning(const std::string& text) {
    NumberBeginning number;
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size && isWhiteSpace(text[i])) ++i;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        number.negative = text[i] == '-';
        ++i;
    }
    while (i < size && isDigit(text[i])) number.integerDigits += text[i++];
    if (i < size && text[i] == '.') {
        ++i;
        while (i < size && isDigit(text[i])) number.fractionDigits += text[i++];
    }
    if (number.integerDigits.empty() && number.fractionDigits.empty()) return number;
    number.found = true;
    number.end = i;

    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < size && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        const std::size_t firstExponentDigit = j;
        long long exponent = 0;
        while (j < size && isDigit(text[j])) {
            exponent = std::min(exponent * 10 + (text[j] - '0'), exponentLimit);
            ++j;
        }
        number.exponent = negativeExponent ? -exponent : exponent;
        if (j > firstExponentDigit) number.end = j;
    }
    return number;
}

// The magnitude of a scanned number in double precision, correctly rounded,
// or +-infinity / 0 where it lies beyond the double range.
double magnitudeOf(const NumberBeginning& number) {
    const std::string digits = number.integerDigits + number.fractionDigits;
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return 0.0;

    // Written out again in the one form from_chars reads the same everywhere.
    const std::string canonical = (number.integerDigits.empty() ? "0" : number.integerDigits) + "." +
                                  (number.fractionDigits.empty() ? "0" : number.fractionDigits) + "e" + std::to_string(number.exponent);
    double value = 0.0;
    const auto result =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // The power of ten just above the leading digit decides between
        // overflow and underflow.
        const long long leadingPower = static_cast<long long>(number.integerDigits.size()) -
                                       static_cast<long long>(firstNonZero) + number.exponent;
        return leadingPower > 0 ? HUGE_VAL : 0.0;
    }
    return value;
}

// A double rounded to single precision, clamped to the float range.
float toSingleClamped(double value) {
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

// A whole number of degrees as plain decimal digits ("9", "0").
std::string wholeNumberText(double wholeValue) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", wholeValue + 0.0);  // + 0.0 turns -0 into 0
    return buffer;
}

std::string twoDigits(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

}  // namespace

float readDecimal(const std::string& text) {
    const NumberBeginning number = scanNumberBeginning(text);
    if (!number.found) return 0.0f;
    const float magnitude = toSingleClamped(magnitudeOf(number));
    return number.negative ? -magnitude : magnitude;
}

bool isWholeDecimalNumber(const std::string& text) {
    const NumberBeginning number = scanNumberBeginning(text);
    if (!number.found) return false;
    std::size_t i = number.end;
    while (i < text.size() && isWhiteSpace(text[i])) ++i;
    return i == text.size();
}

long long readInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Held just beyond the int range, so that both clamps below are reached.
    const long long limit = static_cast<long long>(INT_MAX) + 2;
    long long magnitude = 0;
    while (i < text.size() && isDigit(text[i])) {
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), limit);
        ++i;
    }
    const long long value = negative ? -magnitude : magnitude;
    return std::clamp<long long>(value, INT_MIN, INT_MAX);
}

bool checkCoordinateText(const std::string& text) {
    return text.find_first_of(",-") == std::string::npos;
}

bool checkSexagesimalDigits(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return true;
    // The character at `offset` after the point, read alone; a missing one reads as 0.
    auto tensDigit = [&](std::size_t offset) {
        const std::size_t position = point + offset;
        return position < text.size() ? readInteger(text.substr(position, 1)) : 0;
    };
    if (tensDigit(1) >= firstInvalidTensDigit) return false;
    return tensDigit(3) < firstInvalidTensDigit;
}

std::string normaliseSexagesimalText(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    std::string cut = text.substr(0, point + 1 + sexagesimalDigits);

    // A plain number with fewer digits after its point, and nothing behind
    // them but white space, is written as it is read: with zeros.
    const NumberBeginning number = scanNumberBeginning(cut);
    const std::size_t fractionEnd = point + 1 + number.fractionDigits.size();
    std::size_t rest = number.end;
    while (rest < cut.size() && isWhiteSpace(cut[rest])) ++rest;
    const bool plain = number.found && number.end == fractionEnd && rest == cut.size();
    if (!plain || number.fractionDigits.size() >= sexagesimalDigits) return cut;
    cut.erase(fractionEnd);
    cut.append(sexagesimalDigits - number.fractionDigits.size(), '0');
    if (number.integerDigits.empty()) cut.insert(point, "0");
    return cut;
}

float sexagesimalToDecimal(const std::string& text) {
    const NumberBeginning number = scanNumberBeginning(text);
    if (!number.found) return 0.0f;

    // The digits with the point where the exponent puts it.
    const std::string digits = number.integerDigits + number.fractionDigits;
    const long long digitCount = static_cast<long long>(digits.size());
    const long long point = static_cast<long long>(number.integerDigits.size()) + number.exponent;
    auto digitAt = [&](long long position) {
        return position >= 0 && position < digitCount ? digits[position] - '0' : 0;
    };

    double degrees = 0.0;
    for (long long position = 0; position < std::min(point, digitCount); ++position) {
        degrees = degrees * 10.0 + digitAt(position);
    }
    if (point > digitCount) degrees *= std::pow(10.0, static_cast<double>(point - digitCount));
    const int minutes = 10 * digitAt(point) + digitAt(point + 1);
    const int seconds = 10 * digitAt(point + 2) + digitAt(point + 3);

    const double value = degrees + minutes / 60.0 + seconds / 3600.0;
    const double scaled = value * sixDecimals;
    float cut = FLT_MAX;
    if (scaled <= FLT_MAX) {
        const float scaledSingle = static_cast<float>(scaled);
        cut = static_cast<float>(std::floor(scaledSingle) / sixDecimals);
    }
    return number.negative ? -cut : cut;
}

DecimalCoordinate decimalToSexagesimalText(const std::string& text) {
    DecimalCoordinate result;
    const float x = readDecimal(text);
    result.value = x;

    const double degrees = std::floor(x);
    const float minutesWithFraction = static_cast<float>((x - degrees) * 60.0);
    const double minutes = std::floor(minutesWithFraction);
    const float secondsWithFraction = static_cast<float>((minutesWithFraction - minutes) * 60.0);
    const double wholeSeconds = std::floor(secondsWithFraction);
    int seconds = static_cast<int>(wholeSeconds);
    // Half a second or more raises the seconds, except from 59.5 on, where
    // they stay at 59: nothing carries into the minutes.
    if (secondsWithFraction < 59.5f && secondsWithFraction - wholeSeconds >= 0.5) ++seconds;

    result.sexagesimalText = wholeNumberText(degrees) + "." +
                             twoDigits(static_cast<int>(minutes)) + twoDigits(seconds) + "00";
    return result;
}

namespace {

// The most degrees a coordinate in degrees and minutes may give.
constexpr double fullTurnDegrees = 360.0;

// The signs of degrees, minutes and seconds as users copy them from maps.
constexpr char degreeSign = '\xB0';
bool isMinuteSign(char c) { return c == '\'' || c == '\x92' || c == '\xB4'; }
bool isSecondSign(char c) { return c == '"' || c == '\x94'; }

// One part of a coordinate in degrees, minutes and seconds: digits with an
// optional fraction.
struct CoordinatePart {
    std::string digits;    // before the point
    std::string fraction;  // after it; empty without a point
    bool hasPoint = false;
    double value() const {
        double whole = 0;
        for (char c : digits) whole = whole * 10 + (c - '0');
        double scale = 0.1;
        for (char c : fraction) {
            whole += (c - '0') * scale;
            scale /= 10;
        }
        return whole;
    }
};

class CoordinateScanner {
public:
    explicit CoordinateScanner(const std::string& text) : text_(text) {}
    void skipBlanks() {
        while (i_ < text_.size() && isWhiteSpace(text_[i_])) ++i_;
    }
    bool atEnd() const { return i_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[i_]; }
    char next() { return text_[i_++]; }
    bool part(CoordinatePart& part) {
        const std::size_t begin = i_;
        while (!atEnd() && isDigit(peek())) part.digits += next();
        if (peek() == '.') {
            next();
            part.hasPoint = true;
            while (!atEnd() && isDigit(peek())) part.fraction += next();
        }
        if (part.digits.empty() && part.fraction.empty()) {
            i_ = begin;
            return false;
        }
        return true;
    }
    // A minute sign; "''" is a second sign and no minute sign.
    bool minuteSign() {
        if (!isMinuteSign(peek())) return false;
        if (i_ + 1 < text_.size() && isMinuteSign(text_[i_ + 1])) return false;
        next();
        return true;
    }
    bool secondSign() {
        if (isSecondSign(peek())) {
            next();
            return true;
        }
        if (i_ + 1 < text_.size() && isMinuteSign(text_[i_]) && isMinuteSign(text_[i_ + 1])) {
            i_ += 2;
            return true;
        }
        return false;
    }

private:
    const std::string& text_;
    std::size_t i_ = 0;
};

HemisphereLetter letterOf(char c, bool latitude) {
    switch (c) {
        case 'N': case 'n': return latitude ? HemisphereLetter::North : HemisphereLetter::None;
        case 'S': case 's': return latitude ? HemisphereLetter::South : HemisphereLetter::None;
        case 'O': case 'o': case 'E': case 'e':
            return latitude ? HemisphereLetter::None : HemisphereLetter::East;
        case 'W': case 'w': return latitude ? HemisphereLetter::None : HemisphereLetter::West;
        default: return HemisphereLetter::None;
    }
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Decimal degrees with `decimals` decimals, rounded half up.
std::string decimalText(double degrees, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, degrees);
    return buffer;
}

}  // namespace

CoordinateReading readCoordinateText(const std::string& text, CoordinateNotation notation, bool latitude) {
    using Status = CoordinateReading::Status;
    CoordinateReading reading;
    if (text.empty() || isWholeDecimalNumber(text)) {
        reading.text = text;
        return reading;
    }
    reading.status = Status::NotANumber;
    CoordinateScanner scan(text);
    scan.skipBlanks();
    // A hemisphere letter before the degrees, or after the last part.
    auto readLetter = [&]() {
        if (!isLetter(scan.peek())) return true;
        if (reading.letter != HemisphereLetter::None) return false;
        reading.letter = letterOf(scan.next(), latitude);
        scan.skipBlanks();
        return reading.letter != HemisphereLetter::None;
    };
    if (!readLetter()) return reading;
    CoordinatePart parts[3];
    if (!scan.part(parts[0])) return reading;
    scan.skipBlanks();
    if (scan.peek() != degreeSign) return reading;
    scan.next();
    scan.skipBlanks();
    int count = 1;
    if (scan.part(parts[1])) {
        scan.skipBlanks();
        if (!scan.minuteSign()) return reading;
        scan.skipBlanks();
        count = 2;
        if (scan.part(parts[2])) {
            scan.skipBlanks();
            if (!scan.secondSign()) return reading;
            scan.skipBlanks();
            count = 3;
        }
    }
    const bool letterBefore = reading.letter != HemisphereLetter::None;
    if (!letterBefore && !readLetter()) return reading;
    if (!scan.atEnd()) return reading;
    for (int k = 0; k < count - 1; ++k) {
        if (parts[k].hasPoint) return reading;  // a fraction only on the last part
    }
    const double minutes = count > 1 ? parts[1].value() : 0.0;
    const double seconds = count > 2 ? parts[2].value() : 0.0;
    // Beyond a full turn a text is no coordinate, and its seconds would not
    // fit a whole number.
    if (parts[0].value() > fullTurnDegrees) return reading;
    if (minutes >= 60.0 || seconds >= 60.0) {
        reading.status = Status::SixtyOrMore;
        return reading;
    }
    reading.status = Status::Converted;
    const double totalSeconds = parts[0].value() * 3600.0 + minutes * 60.0 + seconds;
    const long long wholeSeconds = static_cast<long long>(std::floor(totalSeconds + 0.5));
    // The 60er text "D.MMSS" of the whole seconds.
    const std::string sexagesimal = std::to_string(wholeSeconds / 3600) + "." +
                                    twoDigits(static_cast<int>(wholeSeconds / 60 % 60)) +
                                    twoDigits(static_cast<int>(wholeSeconds % 60));
    if (notation == CoordinateNotation::Sexagesimal) {
        reading.text = sexagesimal;
        return reading;
    }
    if (count == 1) {
        // Decimal degrees as typed, their digits alone.
        reading.text = (parts[0].digits.empty() ? "0" : parts[0].digits) +
                       (parts[0].hasPoint ? "." + parts[0].fraction : std::string());
        return reading;
    }
    const std::string wanted = sexagesimal + "00";
    const double degrees = totalSeconds / 3600.0;
    for (int decimals = 4; decimals <= 7; ++decimals) {
        const std::string candidate = decimalText(degrees, decimals);
        if (decimalToSexagesimalText(candidate).sexagesimalText == wanted) {
            reading.text = candidate;
            return reading;
        }
    }
    // Where single precision holds the value just below the whole minute
    // (89.7 is 89.6999969), the run would print 41'59'': the next text up,
    // by a unit of its last decimal, is the nearest that it reads as typed.
    for (int decimals = 7; decimals >= 4; --decimals) {
        const std::string candidate = decimalText(degrees + std::pow(10.0, -decimals), decimals);
        if (decimalToSexagesimalText(candidate).sexagesimalText == wanted) {
            reading.text = candidate;
            return reading;
        }
    }
    reading.text = decimalText(degrees, 6);
    return reading;
}

}  // namespace varerazezidedev
