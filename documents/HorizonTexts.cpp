/*
 * Chooses the footer wording by the run's horizon convention: the published one gets a fixed
 * sentence, any other the geocentric horizon text with the run's sun altitude.
 */
#include "documents/HorizonTexts.h"

#include "documents/PageTexts.h"
#include "documents/TableCaptions.h"

namespace varerazezidedev {
namespace {

// The two halves of the convention line, for the large print's two lines.
constexpr const char* publishedFirstHalf = "Zeiten wie in amtlichen Tafeln: oberer Sonnenrand,";
constexpr const char* publishedSecondHalf = "mit Lichtbrechung (-50')";

bool isPublished(const RunParameters& parameters) {
    return parameters.horizon == HorizonConvention::Published;
}

std::string altitudeStatement(const RunParameters& parameters) {
    return altitudeLabel + altitudeText(parameters.sunAltitude);
}

}  // namespace

std::string conventionLine(const RunParameters& parameters) {
    if (!isPublished(parameters)) return {};
    // Neither half carries a blank at the cut, so the joining one is added here.
    return std::string(publishedFirstHalf) + " " + publishedSecondHalf;
}

std::string smallPrintHorizonText(const RunParameters& parameters) {
    if (!isPublished(parameters)) return std::string(horizonText) + " " + altitudeStatement(parameters);
    return conventionLine(parameters);
}

LargePrintHorizonLines largePrintHorizonLines(const RunParameters& parameters) {
    // Unlike conventionLine, this fills both strings under either convention; the page writers
    // append to them without a check for empty.
    if (!isPublished(parameters)) return {horizonText, altitudeStatement(parameters)};
    return {publishedFirstHalf, publishedSecondHalf};
}

}  // namespace varerazezidedev
