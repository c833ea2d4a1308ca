/*
 * Words the horizon convention for the documents and marks their file names. Each function asks
 * isPublished and otherwise falls back to the wording or name of the program's own convention, so
 * a further convention would read like that one until it is handled here. The one-line and
 * two-line forms share the same text pieces and cannot drift apart.
 */
#include "documents/HorizonTexts.h"

#include "documents/TableCaptions.h"

namespace varerazezidedev {
namespace {

// The two halves of the convention line, for the large print's two lines.
constexpr const char* publishedFirstHalf = "Zeiten wie in amtlichen Tafeln: oberer Sonnenrand,";
constexpr const char* publishedSecondHalf = "mit Lichtbrechung (-50')";
constexpr const char* publishedFileMark = "-amtlich";

// Windows-1252: "\xFC" is ü, "\xF6" ö; the literal is split where a hex digit follows.
constexpr const char* trueHorizonText = "Sonnenmitte \xFC" "ber dem wahren geozentrischen Horizont:";

bool isPublished(const RunParameters& parameters) {
    return parameters.horizon == HorizonConvention::Published;
}

std::string altitudeStatement(const RunParameters& parameters) {
    return "H\xF6henwinkel = " + altitudeText(parameters.sunAltitude);
}

}  // namespace

std::string conventionLine(const RunParameters& parameters) {
    if (!isPublished(parameters)) return {};
    return std::string(publishedFirstHalf) + " " + publishedSecondHalf;
}

std::string smallPrintHorizonText(const RunParameters& parameters) {
    if (!isPublished(parameters)) return std::string(trueHorizonText) + " " + altitudeStatement(parameters);
    return conventionLine(parameters);
}

LargePrintHorizonLines largePrintHorizonLines(const RunParameters& parameters) {
    if (!isPublished(parameters)) return {trueHorizonText, altitudeStatement(parameters)};
    return {publishedFirstHalf, publishedSecondHalf};
}

std::string runDocumentFileName(const RunParameters& parameters, DocumentFormat format) {
    const std::string name = documentFileName(parameters.placeName, format);
    if (!isPublished(parameters)) return name;
    // Counted from the end, so a dot within the place name does no harm: "BERLIN.csv" has 10
    // characters, less 4 for the ending gives 6, and the mark goes in there. The place was already
    // cut to 25 characters, so a marked name can reach 25 + 8 + 4 = 37.
    const std::size_t ending = name.size() - fileEnding(format).size();
    return name.substr(0, ending) + publishedFileMark + name.substr(ending);
}

}  // namespace varerazezidedev
