#include "documents/LargePrintDocument.h"

#include "documents/HorizonTexts.h"
#include "documents/PageTexts.h"
#include "documents/TableCaptions.h"
#include "documents/TableCells.h"

// Page: 11906 x 16838 twips (A4 portrait), margins left and right 681, top
// 738, bottom 851. Table in font 43 at 14 points, headings and footers in
// font 1; everything bold. A row line: day, cell, day, cell, day, cell,
// day: 62 characters under the column headings.

namespace varerazezidedev {
namespace {

// Lucida Console at 14 points is about 168 twips a character; 21 twips
// less for each of the 8 characters of a two-digit rise take back the
// width of the blank in front of it.
constexpr int riseCondensationTwips = -21;

struct Page {
    int firstMonth;
    const char* monthNames;
    bool spaceBeforeFooter;  // a "\sa240" line that the footer overrides at once
};

const Page pages[] = {
    {1, largeMonthNames[0], true},
    {4, largeMonthNames[1], true},
    {7, largeMonthNames[2], false},
    {10, largeMonthNames[3], false},
};
constexpr int monthsPerPage = 3;

void writePreamble(DocumentText& text) {
    writeSharedPreamble(text);
    text.line("{\\*\\generator Msftedit 5.41.15.1503;}}\\pard\\lang1031\\f0\\fs28");
    text.line("\\b\\viewkind1\\viewscale85\\paperw11906\\paperh16838\\margl681\\margr681\\margt738"
              "\\margb851");
}

// A wider space after every fifth row; the widest after the last.
bool endsGroup(int day) { return day % 5 == 0 && day <= 25; }

void writeDayRows(DocumentText& text, const CalculationState& state, const Page& page) {
    for (int day = 1; day <= 31; ++day) {
        text.line(endsGroup(day) ? "\\sa120" : "\\sa40");
        if (day == 31) text.line("\\sa240");
        text.part(rtfPieces(dayRowPieces(state.yearTable, state.leap, page.firstMonth,
                                         monthsPerPage, 1, day),
                            riseCondensationTwips));
        text.line("");
        text.line("\\par");
    }
}

}  // namespace

void writeLargePageHeading(DocumentText& text, const CalculationState& state) {
    const RunParameters& parameters = state.parameters;
    text.line("\\qc\\f1");
    text.line("\\sa120");
    text.line("\\fs44");
    text.line(std::to_string(parameters.year));
    text.line("  \\fs28");
    text.line(state.leap.leapText + "\\fs40");
    text.line("  Varerazezidedev  \\fs28");
    text.line("f\xFCr:\\par");
    text.line("\\fs36\\sa240");
    text.line(escapeRtf(parameters.placeName) + "\\par");
    text.line("\\ql\\f43\\fs28");
}

void writeLargeColumnHeadings(DocumentText& text) {
    text.line(std::string(largeColumnHeadings[0]) + "\\par");
    text.line("\\sa240");
    text.line(std::string(largeColumnHeadings[1]) + "\\par");
}

void writeLargePageFooter(DocumentText& text, const CalculationState& state) {
    const RunParameters& parameters = state.parameters;
    text.line("\\qc\\f1");
    text.line("\\sa40");
    text.line(latitudeText(parameters) + "\\par");
    text.line(longitudeText(parameters) + "\\par");
    const bool centralEuropean = parameters.timeZoneName.empty() && parameters.timeZone == 1.0f;
    text.line(timeZoneStatement(parameters) + (centralEuropean ? ",  " : "  "));
    text.line(summerTimeText(parameters, state.period) + " \\par");
    const LargePrintHorizonLines horizon = largePrintHorizonLines(parameters);
    text.line(horizon.first + " \\par");
    text.line(horizon.second + ",  ");
    text.line(std::string(accuracyText) + "\\par");
    text.line(sampleDayLabel + yearLastDigits(parameters.year));
    text.line("\\sa0");
    text.line(formatSampleDay(state.yearTable[sampleDayKey]));
    text.line("\\ql");
}

std::string composeLargePrintDocument(const CalculationState& state) {
    DocumentText text;
    writePreamble(text);
    for (const Page& page : pages) {
        writeLargePageHeading(text, state);
        text.line("\\sa40");
        text.line(std::string(page.monthNames) + "\\par");
        writeLargeColumnHeadings(text);
        writeDayRows(text, state, page);
        if (page.spaceBeforeFooter) text.line("\\sa240");
        writeLargePageFooter(text, state);
    }
    text.line("}");
    return text.bytes;
}

}  // namespace varerazezidedev
