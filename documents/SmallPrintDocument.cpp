#include "documents/SmallPrintDocument.h"

#include "documents/HorizonTexts.h"
#include "documents/PageTexts.h"
#include "documents/TableCaptions.h"
#include "documents/TableCells.h"

// Page: 16838 x 11906 twips (A4 landscape), margins left 341, right 794,
// top and bottom 567. Table in font 43 at 11.5 points, headings and footers
// in font 1; everything bold. A row line: day, two cells, day, two cells,
// day, two cells, day: 117 characters under the column headings.

namespace varerazezidedev {
namespace {

// Lucida Console at 11.5 points is about 138 twips a character; 17 twips
// less for each of the 8 characters of a two-digit rise take back the
// width of the blank in front of it.
constexpr int riseCondensationTwips = -17;

struct Page {
    int firstMonth;
    const char* monthNames;
};

const Page pages[] = {
    {1, smallMonthNames[0]},
    {7, smallMonthNames[1]},
};
constexpr int monthsPerPage = 6;
constexpr int monthsPerDayColumn = 2;

void writePreamble(DocumentText& text) {
    writeSharedPreamble(text);
    text.line("{\\*\\generator Msftedit 5.41.15.1503;}}\\lndscpsxn\\pard\\lang1031\\f0\\fs23");
    text.line("\\b\\viewkind1\\viewscale85\\paperw16838\\paperh11906\\margl341\\margr794\\margt567"
              "\\margb567");
}

// A wider space after every fifth row and after the last.
bool endsGroup(int day) { return (day % 5 == 0 && day <= 25) || day == 31; }

void writeDayRows(DocumentText& text, const CalculationState& state, const Page& page) {
    for (int day = 1; day <= 31; ++day) {
        text.line(endsGroup(day) ? "\\sa100" : "\\sa40");
        text.part(rtfPieces(dayRowPieces(state.yearTable, state.leap, page.firstMonth,
                                         monthsPerPage, monthsPerDayColumn, day),
                            riseCondensationTwips));
        text.line("\\par");
    }
}

}  // namespace

void writeSmallPageHeading(DocumentText& text, const CalculationState& state) {
    const RunParameters& parameters = state.parameters;
    text.line("\\qc\\f1");
    text.line("\\sa80");
    text.line("\\fs30");
    text.line(std::to_string(parameters.year));
    text.line("  \\fs23");
    text.line(state.leap.leapText + " ");
    text.part(summerTimeText(parameters, state.period));
    text.line("\\fs28");
    text.line("  Varerazezidedev  ");
    text.line("\\fs23");
    text.line("f\xFCr:\\fs28");
    text.line("  " + escapeRtf(parameters.placeName) + "\\fs23\\par");
    text.line("\\ql\\f43");
    text.line("\\sa20");
}

void writeSmallColumnHeadings(DocumentText& text) {
    text.line(std::string(smallColumnHeadings[0]) + "\\par");
    text.line("\\sa80");
    text.line(std::string(smallColumnHeadings[1]) + "\\par");
}

void writeSmallPageFooter(DocumentText& text, const CalculationState& state) {
    const RunParameters& parameters = state.parameters;
    text.line("\\qc\\f1");
    text.line("\\sa0");
    text.part(latitudeText(parameters) + ",  ");
    text.line(longitudeText(parameters) + "\\par");
    text.line(timeZoneStatement(parameters));
    text.line(",  " + smallPrintHorizonText(parameters) + "\\par");
    text.part(accuracyText + std::string("  ") + sampleDayLabel + yearLastDigits(parameters.year));
    text.line("\\sa0");
    text.line(formatSampleDay(state.yearTable[sampleDayKey]));
    text.line("\\ql");
}

std::string composeSmallPrintDocument(const CalculationState& state) {
    DocumentText text;
    writePreamble(text);
    for (const Page& page : pages) {
        writeSmallPageHeading(text, state);
        text.line(std::string(page.monthNames) + "\\par");
        writeSmallColumnHeadings(text);
        writeDayRows(text, state, page);
        writeSmallPageFooter(text, state);
    }
    text.line("}");
    return text.bytes;
}

}  // namespace varerazezidedev
