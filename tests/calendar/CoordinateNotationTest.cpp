// Reading typed numbers, the coordinate checks and the two conversions
// against reference values.

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

#include "calendar/CoordinateNotation.h"

namespace varerazezidedev {
namespace {

// A value as the program prints it: fixed point with six decimals.
std::string sixDecimals(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    return buffer;
}

TEST(ReadDecimal, ReferenceTexts) {
    struct Case {
        const char* text;
        float want;
    };
    const Case cases[] = {
        {"9.175", 9.175f},
        {"  \t12.5 Grad", 12.5f},  // leading white space, trailing text
        {"+3", 3.0f},
        {"-2.5", -2.5f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1,5", 1.0f},  // the comma ends the number, whatever the locale
        {"1.5.7", 1.5f},
        {"1e2", 100.0f},
        {"2E-1", 0.2f},
        {"1e", 1.0f},  // an exponent needs a digit
        {"1e+x", 1.0f},
        {"0.1", 0.1f},  // rounded to single precision
        {"abc", 0.0f},
        {"", 0.0f},
        {".", 0.0f},
        {"+", 0.0f},
        {"- 1", 0.0f},
        {"inf", 0.0f},
        {"0x10", 0.0f},  // no hexadecimal: the "0" alone
        {"1e999", FLT_MAX},  // clamped, no infinity
        {"-1e999", -FLT_MAX},
        {"1e-999", 0.0f},
        {"0.000000000000000000000000000000000000000000000000001e-400", 0.0f},
        {"100000000000000000000000000000000000000000e400", FLT_MAX},
    };
    for (const Case& c : cases) {
        const float got = readDecimal(c.text);
        EXPECT_EQ(got, c.want) << "readDecimal(\"" << c.text << "\"): want " << c.want << " got " << got;
    }
}

// The point is the decimal separator also under a locale that writes a comma.
TEST(ReadDecimal, IgnoresTheLocale) {
    const char* const locales[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252"};
    const char* chosen = nullptr;
    for (const char* name : locales) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) GTEST_SKIP() << "no German locale installed";
    const float point = readDecimal("9.175");
    const float comma = readDecimal("9,175");
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(point, 9.175f) << "under " << chosen << ": want 9.175 got " << point;
    EXPECT_EQ(comma, 9.0f) << "under " << chosen << ": want 9 got " << comma;
}

TEST(ReadInteger, ReferenceTexts) {
    struct Case {
        const char* text;
        long long want;
    };
    const Case cases[] = {
        {"2008", 2008},
        {"  42abc", 42},
        {"-7", -7},
        {"+7", 7},
        {"12.7", 12},
        {"0012", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {" - 5", 0},
        {"70000", 70000},  // the run keeps what it needs
        {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        const long long got = readInteger(c.text);
        EXPECT_EQ(got, c.want) << "readInteger(\"" << c.text << "\"): want " << c.want << " got " << got;
    }
}

TEST(CoordinateChecks, CommaMinusAndDigitChecks) {
    struct Case {
        const char* text;
        bool commaMinusPasses;
        bool digitsPass;
    };
    const Case cases[] = {
        {"9.175", true, true},
        {"9,175", false, true},
        {"-9.175", false, true},
        {"9.1-", false, true},
        {"9.6", true, false},     // tens of minutes 6
        {"9.1760", true, false},  // tens of seconds 6
        {"9.5999", true, false},  // tens of seconds 9
        {"9.5959", true, true},
        {"9.0909", true, true},   // units are not examined
        {".6", true, false},
        {"9.1", true, true},      // missing seconds read as 0
        {"9.a7b8", true, true},   // a character that is not a digit reads as 0
        {"12", true, true},       // no point: not examined
        {"96", true, true},
        {"abc", true, true},
        {"", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkCoordinateText(c.text), c.commaMinusPasses)
            << "checkCoordinateText(\"" << c.text << "\"): want " << c.commaMinusPasses;
        EXPECT_EQ(checkSexagesimalDigits(c.text), c.digitsPass)
            << "checkSexagesimalDigits(\"" << c.text << "\"): want " << c.digitsPass;
    }
}

TEST(SexagesimalText, NormaliseAndConvert) {
    struct Case {
        const char* typed;
        const char* normalised;
        const char* value;  // six decimals
    };
    const Case cases[] = {
        {"9.1030", "9.1030", "9.175000"},
        {"9.10305", "9.1030", "9.175000"},  // the fifth digit is cut off
        {"48.4633", "48.4633", "48.775833"},
        {"9.5959", "9.5959", "9.999722"},
        {"179.5959", "179.5959", "179.999725"},
        {"12", "12", "12.000000"},
        {"0", "0", "0.000000"},
        // Fewer digits: completed with the zeros they are read with.
        {"9.103", "9.1030", "9.175000"},
        {"9.1", "9.1000", "9.166667"},
        {"93.375", "93.3750", "93.630554"},
        {"49.", "49.0000", "49.000000"},
        {".5", "0.5000", "0.833333"},
        {"+9.4", "+9.4000", "9.666667"},
        {" 9.4 ", " 9.4000", "9.666667"},
        // Whole minutes whose single-precision value lies just below the
        // typed digits: read from the digits they keep their minutes.
        {"9.4", "9.4000", "9.666667"},
        {"8.15", "8.1500", "8.250000"},
        {"0.53", "0.5300", "0.883333"},
        // Not a plain number: only cut, the characters stay as typed.
        {"abc", "abc", "0.000000"},
        {".", ".", "0.000000"},
        {"9.1a", "9.1a", "9.166667"},
        {"9a.5", "9a.5", "9.000000"},
        {"1.2.3456", "1.2.34", "1.333333"},  // the first point counts
        {"+9.1030", "+9.1030", "9.175000"},
        {"9.1e1", "9.1e1", "91.000000"},  // the exponent moves the point first
    };
    for (const Case& c : cases) {
        const std::string normalised = normaliseSexagesimalText(c.typed);
        EXPECT_EQ(normalised, c.normalised)
            << "normaliseSexagesimalText(\"" << c.typed << "\"): want \"" << c.normalised
            << "\" got \"" << normalised << "\"";
        const std::string value = sixDecimals(sexagesimalToDecimal(normalised));
        EXPECT_EQ(value, c.value) << "sexagesimalToDecimal(\"" << normalised << "\"): want "
                                  << c.value << " got " << value;
    }
}

// Every degree, minute and second from 0 00'00'' to 180 59'59'': the value
// stays within the six-decimal cut and single precision of the exact one.
TEST(SexagesimalText, EveryWholeSecondUpTo180Degrees) {
    // The cut drops up to 1e-6; at 180 degrees one single-precision step of
    // the value times 10^6 is 16e-6 and one step of the result 15e-6.
    const double tolerance = 1e-6 + 16e-6 + 15e-6;
    double worst = 0;
    double sum = 0;
    int count = 0;
    for (int degrees = 0; degrees <= 180; ++degrees) {
        for (int minutes = 0; minutes < 60; ++minutes) {
            for (int seconds = 0; seconds < 60; ++seconds) {
                char text[48];  // room for any three ints, as the compiler counts
                std::snprintf(text, sizeof text, "%d.%02d%02d", degrees, minutes, seconds);
                const double exact = degrees + minutes / 60.0 + seconds / 3600.0;
                const double deviation = std::fabs(sexagesimalToDecimal(text) - exact);
                if (deviation > worst) worst = deviation;
                sum += deviation;
                ++count;
                if (deviation > tolerance) {
                    ADD_FAILURE() << text << ": want " << exact << " got "
                                  << sexagesimalToDecimal(text);
                    return;
                }
            }
        }
    }
    std::printf("60er to decimal, %d texts: worst deviation %.3g deg, mean %.3g deg\n", count,
                worst, sum / count);
}

TEST(DecimalText, ValueAndSexagesimalText) {
    struct Case {
        const char* typed;
        float value;
        const char* sexagesimalText;
    };
    const Case cases[] = {
        {"9.175", 9.175f, "9.103000"},
        {"9.1750", 9.175f, "9.103000"},
        {"53.5", 53.5f, "53.300000"},
        {"48.7758", 48.7758f, "48.463300"},
        {"47.7533", 47.7533f, "47.451200"},
        {"0", 0.0f, "0.000000"},
        {"abc", 0.0f, "0.000000"},
        {"", 0.0f, "0.000000"},
        // Seconds at 59.5 or more in single precision stay 59; nothing
        // carries into the minutes or degrees.
        {"13.4", 13.4f, "13.235900"},
        {"8.2", 8.2f, "8.115900"},
        {"9.99999", 9.99999f, "9.595900"},
        {"179.999", 179.999f, "179.595600"},
    };
    for (const Case& c : cases) {
        const DecimalCoordinate got = decimalToSexagesimalText(c.typed);
        EXPECT_EQ(got.value, c.value) << "decimalToSexagesimalText(\"" << c.typed << "\"): want value "
                                      << c.value << " got " << got.value;
        EXPECT_EQ(got.sexagesimalText, c.sexagesimalText)
            << "decimalToSexagesimalText(\"" << c.typed << "\"): want \"" << c.sexagesimalText
            << "\" got \"" << got.sexagesimalText << "\"";
    }
}

// A value far beyond any coordinate still gives a whole number and no fraction.
TEST(DecimalText, HugeValueHasNoMinutesOrSeconds) {
    const DecimalCoordinate got = decimalToSexagesimalText("1e999");
    EXPECT_EQ(got.value, FLT_MAX);
    const std::string tail = ".000000";
    ASSERT_GT(got.sexagesimalText.size(), tail.size());
    EXPECT_EQ(got.sexagesimalText.substr(got.sexagesimalText.size() - tail.size()), tail)
        << "want a text ending in " << tail << " got " << got.sexagesimalText;
    EXPECT_EQ(got.sexagesimalText.substr(0, 4), "3402") << "got " << got.sexagesimalText;
}

// The 60er text made from a decimal value reads back within the rounding of
// its seconds.
TEST(DecimalText, SexagesimalTextReadsBack) {
    double worst = 0;
    for (int step = 0; step <= 18000; ++step) {
        const float typed = static_cast<float>(step * 0.01);
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", typed);
        const DecimalCoordinate made = decimalToSexagesimalText(text);
        const float back = sexagesimalToDecimal(normaliseSexagesimalText(made.sexagesimalText));
        const double deviation = std::fabs(static_cast<double>(back) - made.value);
        if (deviation > worst) worst = deviation;
        // Half a second of arc, a second at most where 59.5'' stays 59''.
        ASSERT_LE(deviation, 1.0 / 3600 + 2e-5)
            << text << ": made \"" << made.sexagesimalText << "\", want about " << made.value
            << " got " << back;
    }
    std::printf("10er to 60er and back: worst deviation %.3g deg (%.2f'')\n", worst, worst * 3600);
}

// What users type and paste: a number alone reads as before, byte for byte;
// degrees, minutes and seconds with their signs become the notation's own
// text; everything else is refused.
TEST(CoordinateReading, TypedAndPastedTexts) {
    using Status = CoordinateReading::Status;
    constexpr auto Sexa = CoordinateNotation::Sexagesimal;
    constexpr auto Deci = CoordinateNotation::Decimal;
    constexpr auto None = HemisphereLetter::None;
    struct Case {
        const char* text;
        CoordinateNotation notation;
        bool latitude;
        Status status;
        const char* want;  // the text the run reads (Plain, Converted)
        HemisphereLetter letter;
    };
    const Case cases[] = {
        // Plain numbers, unchanged whatever they hold.
        {"50.5600", Sexa, true, Status::Plain, "50.5600", None},
        {" 9.1 ", Sexa, true, Status::Plain, " 9.1 ", None},
        {"12", Deci, false, Status::Plain, "12", None},
        {"9.1e1", Sexa, true, Status::Plain, "9.1e1", None},
        {"", Sexa, true, Status::Plain, "", None},
        // Degrees, minutes and seconds in the 60er notation.
        {"50\xB0" "56'", Sexa, true, Status::Converted, "50.5600", None},
        {"50\xB0 56' 12\"", Sexa, true, Status::Converted, "50.5612", None},
        {"50\xB0" "56'12''N", Sexa, true, Status::Converted, "50.5612", HemisphereLetter::North},
        {"6\xB0" "57'O", Sexa, false, Status::Converted, "6.5700", HemisphereLetter::East},
        {"6\xB0" "57\x92 e", Sexa, false, Status::Converted, "6.5700", HemisphereLetter::East},
        {"S 33\xB0 52' 4.6\"", Sexa, true, Status::Converted, "33.5205", HemisphereLetter::South},
        {"74\xB0 0' 21.5\x94 W", Sexa, false, Status::Converted, "74.0022", HemisphereLetter::West},
        {"50\xB0" "56.5'", Sexa, true, Status::Converted, "50.5630", None},
        {"50.9333\xB0", Sexa, true, Status::Converted, "50.5600", None},
        {"52.99999\xB0", Sexa, true, Status::Converted, "53.0000", None},  // the seconds carry
        {"50\xB0", Sexa, true, Status::Converted, "50.0000", None},
        {"0\xB0 59' 59.7\"", Sexa, true, Status::Converted, "1.0000", None},
        // The same in the 10er notation: the fewest decimals that give
        // the same whole seconds back in the document.
        {"50\xB0" "56'", Deci, true, Status::Converted, "50.933333", None},
        {"6\xB0" "57'O", Deci, false, Status::Converted, "6.9500001", HemisphereLetter::East},  // 6.95 reads as 6.9499998
        {"50\xB0 56' 12\"", Deci, true, Status::Converted, "50.9367", None},
        {"50.9333\xB0 N", Deci, true, Status::Converted, "50.9333", HemisphereLetter::North},
        // Minutes or seconds of 60 or more.
        {"50\xB0" "60'", Sexa, true, Status::SixtyOrMore, "", None},
        {"50\xB0 5' 60\"", Deci, true, Status::SixtyOrMore, "", None},
        // Not a coordinate.
        {"abc", Sexa, true, Status::NotANumber, "", None},
        {"   ", Sexa, true, Status::NotANumber, "", None},
        {"50 56", Sexa, true, Status::NotANumber, "", None},
        {"50.56.30", Sexa, true, Status::NotANumber, "", None},
        {"52.31x", Deci, true, Status::NotANumber, "", None},
        {"50N", Sexa, true, Status::NotANumber, "", None},        // letters only with the degree sign
        {"50\xB0" "56", Sexa, true, Status::NotANumber, "", None},  // minutes need their sign
        {"50.5\xB0" "30'", Sexa, true, Status::NotANumber, "", None},  // a fraction only on the last part
        {"50\xB0" "56'O", Sexa, true, Status::NotANumber, "", None},   // O is no latitude's letter
        {"6\xB0" "57'N", Sexa, false, Status::NotANumber, "", None},
        {"N 50\xB0 N", Sexa, true, Status::NotANumber, "", None},
        {"\xB0" "56'", Sexa, true, Status::NotANumber, "", None},
        {"361\xB0", Deci, false, Status::NotANumber, "", None},
        {"10000000000000000000000000\xB0", Sexa, false, Status::NotANumber, "", None},
        {"360\xB0 0'", Sexa, false, Status::Converted, "360.0000", None},  // the run's value check refuses it
        {"50\xB0" "56'12'", Sexa, true, Status::NotANumber, "", None},  // seconds need '' or "
    };
    for (const Case& c : cases) {
        const CoordinateReading got = readCoordinateText(c.text, c.notation, c.latitude);
        EXPECT_EQ(got.status, c.status) << c.text;
        if (c.status == Status::Plain || c.status == Status::Converted) {
            EXPECT_EQ(got.text, c.want) << c.text;
            EXPECT_EQ(got.letter, c.letter) << c.text;
        }
    }
}

// Whatever the notation, a converted text is read by the run as the degrees,
// minutes and seconds typed.
TEST(CoordinateReading, ConvertedTextsReadBackAsTyped) {
    for (int degrees : {0, 6, 50, 89, 179}) {
        for (int minutes = 0; minutes < 60; minutes += 7) {
            for (int seconds = 0; seconds < 60; seconds += 11) {
                const std::string typed = std::to_string(degrees) + "\xB0" + std::to_string(minutes) + "'" +
                                          std::to_string(seconds) + "\"";
                char want[32];
                std::snprintf(want, sizeof want, "%d.%02d%02d", degrees, minutes, seconds);
                const CoordinateReading sexa = readCoordinateText(typed, CoordinateNotation::Sexagesimal, false);
                EXPECT_EQ(sexa.text, want) << typed;
                const CoordinateReading deci = readCoordinateText(typed, CoordinateNotation::Decimal, false);
                EXPECT_EQ(decimalToSexagesimalText(deci.text).sexagesimalText, std::string(want) + "00")
                    << typed << " as " << deci.text;
            }
        }
    }
}

}  // namespace
}  // namespace varerazezidedev
