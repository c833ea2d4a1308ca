// Fuzz target: the readers of the typed entries, as the run calls them on
// the text of a field (year, coordinates, time zone) and as its messages
// quote it. The input is the field's text, Windows-1252 or (for the
// command line) UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>

#include "calendar/CoordinateNotation.h"
#include "platform/Cp1252.h"
#include "platform/ShownText.h"
#include "platform/TimeZoneDatabase.h"

using namespace varerazezidedev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    readInteger(text);
    readDecimal(text);
    isWholeDecimalNumber(text);
    if (checkCoordinateText(text)) {
        if (checkSexagesimalDigits(text)) sexagesimalToDecimal(normaliseSexagesimalText(text));
        decimalToSexagesimalText(text);
        // Degrees, minutes and seconds become a plain number that the
        // notation's checks pass.
        for (const CoordinateNotation notation : {CoordinateNotation::Decimal, CoordinateNotation::Sexagesimal}) {
            for (const bool latitude : {false, true}) {
                const CoordinateReading reading = readCoordinateText(text, notation, latitude);
                if (reading.status != CoordinateReading::Status::Converted) continue;
                if (!isWholeDecimalNumber(reading.text) || !checkCoordinateText(reading.text) ||
                    (notation == CoordinateNotation::Sexagesimal && !checkSexagesimalDigits(reading.text))) {
                    __builtin_trap();
                }
            }
        }
    }
    hasZoneNameForm(text);
    quotedEntry(text);
    quotedArgument(text);
    cp1252ToUtf8(utf8ToCp1252(text));
    return 0;
}
