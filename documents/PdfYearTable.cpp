#include "documents/PdfYearTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "documents/HorizonTexts.h"
#include "documents/PageTexts.h"
#include "documents/PdfFile.h"
#include "documents/TableCaptions.h"
#include "documents/TableCells.h"

#ifndef VARERAZEZIDEDEV_VERSION
#define VARERAZEZIDEDEV_VERSION ""
#endif

// The pages follow the RTF documents as LibreOffice and Word set them: the
// same paper and margins, the same sizes of type, each paragraph of the RTF
// a line here with the RTF's space after it, and the line heights of Arial
// and Lucida Console at those sizes.

namespace varerazezidedev {
namespace {

// Helvetica-Bold's widths in thousandths of the size, for the WinAnsiEncoding
// bytes 32 to 255 (the undefined bytes print its bullet): the metrics of the
// standard font, which its metric-compatible stand-ins (Nimbus Sans Bold,
// Liberation Sans Bold, Arial Bold) share.
const int helveticaBoldWidths[224] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584, 350,
    556, 350, 278, 556, 500, 1000, 556, 556, 333, 1000, 667, 333, 1000, 350, 611, 350,
    350, 278, 278, 500, 500, 350, 556, 1000, 333, 1000, 556, 333, 944, 350, 500, 667,
    278, 333, 556, 556, 556, 556, 280, 556, 333, 737, 370, 556, 584, 333, 737, 333,
    400, 584, 333, 333, 333, 611, 556, 278, 333, 333, 365, 556, 834, 834, 834, 611,
    722, 722, 722, 722, 722, 722, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,
    556, 556, 556, 556, 556, 556, 889, 556, 556, 556, 556, 556, 278, 278, 278, 278,
    611, 611, 611, 611, 611, 611, 611, 584, 611, 611, 611, 611, 611, 556, 611, 556,
};
constexpr int firstWidthByte = 32;
constexpr int courierWidth = 600;  // every character of Courier-Bold
constexpr double thousandths = 1000.0;

enum class Face { Sans, Mono };

struct FaceMetrics {
    const char* resource;  // name in the page's resources
    double ascent;         // baseline below the top of the line, in sizes
    double lineHeight;     // in sizes
};

// Arial's and Lucida Console's line heights, with which readers set the RTF.
FaceMetrics metrics(Face face) {
    return face == Face::Sans ? FaceMetrics{"/F1", 0.905, 1.149} : FaceMetrics{"/F2", 0.789, 1.0};
}

double characterWidth(Face face, char c) {
    if (face == Face::Mono) return courierWidth;
    const int byte = static_cast<unsigned char>(c);
    return byte < firstWidthByte ? 0 : helveticaBoldWidths[byte - firstWidthByte];
}

// A text of one face and size; condensed: the 8 characters of a two-digit
// rise in the room of 7, each moved closer to the next by a seventh of a
// table character, so that the rise begins and ends where a one-digit rise
// of the column does.
struct Run {
    Face face;
    double size;
    std::string text;
    bool condensed = false;
};

constexpr int condensedCharacters = 8;

// The space taken off after each character but the last.
double condensing(const Run& run) {
    return run.condensed ? -courierWidth * run.size / thousandths / (condensedCharacters - 1) : 0;
}

double widthOf(const Run& run, std::size_t characters) {
    double width = 0;
    for (std::size_t i = 0; i < characters; ++i) {
        width += characterWidth(run.face, run.text[i]) * run.size / thousandths;
        if (i + 1 < run.text.size()) width += condensing(run);
    }
    return width;
}

// One line of a page, and the space below it (the RTF's \sa). A heading
// (fitted) that is wider than the room between the margins is set smaller
// rather than broken into lines (fittedLine).
struct Line {
    std::vector<Run> runs;
    bool centred = false;
    double spaceAfter = 0;
    bool fitted = false;
};

// Blanks at the end of a centred line do not move it, as in the readers of
// the RTF.
double centringWidth(const Line& line) {
    double width = 0;
    std::size_t last = line.runs.size();
    while (last > 0 && line.runs[last - 1].text.find_first_not_of(' ') == std::string::npos) --last;
    for (std::size_t i = 0; i < last; ++i) {
        const Run& run = line.runs[i];
        const std::size_t shown =
            i + 1 == last ? run.text.find_last_not_of(' ') + 1 : run.text.size();
        width += widthOf(run, shown);
    }
    return width;
}

// A centred line that is wider than the room between the margins, in the
// lines a reader of the RTF breaks its paragraph into: as many words on
// each as fit, the blanks at a break left at the end of the line. Only the
// last line has the space after. A word wider than the room stays whole.
std::vector<Line> brokenLines(const Line& line, double room) {
    if (!line.centred || centringWidth(line) <= room) return {line};
    struct Character {
        std::size_t run;
        char c;
    };
    std::vector<Character> characters;
    for (std::size_t r = 0; r < line.runs.size(); ++r) {
        for (const char c : line.runs[r].text) characters.push_back({r, c});
    }
    const auto widthOfCharacter = [&](const Character& ch) {
        return characterWidth(line.runs[ch.run].face, ch.c) * line.runs[ch.run].size / thousandths;
    };
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < characters.size()) {
        double width = 0;
        std::size_t end = characters.size();
        std::size_t lastBreak = 0;  // where the latest run of blanks began
        for (std::size_t i = start; i < characters.size(); ++i) {
            const bool blank = characters[i].c == ' ';
            if (blank && i > start && characters[i - 1].c != ' ') lastBreak = i;
            if (!blank && lastBreak > start && width + widthOfCharacter(characters[i]) > room) {
                end = lastBreak;
                break;
            }
            width += widthOfCharacter(characters[i]);
        }
        Line part;
        part.centred = true;
        for (std::size_t i = start; i < end; ++i) {
            const Run& run = line.runs[characters[i].run];
            if (part.runs.empty() || i == start || characters[i].run != characters[i - 1].run) {
                part.runs.push_back({run.face, run.size, ""});
            }
            part.runs.back().text += characters[i].c;
        }
        lines.push_back(part);
        start = end;
        while (start < characters.size() && characters[start].c == ' ') ++start;
    }
    lines.back().spaceAfter = line.spaceAfter;
    return lines;
}

// The operators that show a text. A text that ends in a hyphen (the mark of
// a day without a sunset, "--:--'--") shows its last hyphen as a marked
// span whose actual text is "- ": text extraction that takes a line ending
// in a hyphen for a word broken there (poppler's does) would otherwise join
// the mark to the day number after the blank cell beside it
// ("--:--'-31"). The page looks the same.
std::string shownText(const std::string& text) {
    if (text.size() < 2 || text.back() != '-') return pdfLiteral(text) + " Tj\n";
    return pdfLiteral(text.substr(0, text.size() - 1)) +
           " Tj\n/Span << /ActualText (- ) >> BDC\n(-) Tj\nEMC\n";
}

// A heading wider than `room`: every run of it set smaller by the same
// factor, each size rounded down to a tenth of a point, so that the whole
// heading fits one line between the margins. A reader of the RTF breaks
// such a heading into two lines, and a long place name pushes the footer
// into the bottom margin; set smaller, the heading keeps its one line and
// the page keeps the grid of a short name.
Line fittedLine(const Line& line, double room) {
    const double width = centringWidth(line);
    if (width <= room) return line;
    Line fitted = line;
    for (Run& run : fitted.runs) run.size = std::floor(run.size * room / width * 10) / 10;
    return fitted;
}

struct Paper {
    double width, height;
    double left, right, top;  // margins
};

// A4 in points, and the RTF's margins (twips / 20).
constexpr Paper landscape{841.89, 595.276, 341 / 20.0, 794 / 20.0, 567 / 20.0};
constexpr Paper portrait{595.276, 841.89, 681 / 20.0, 681 / 20.0, 738 / 20.0};

// The content stream of one page, filled line by line from the top margin.
class PageText {
public:
    explicit PageText(const Paper& paper) : paper_(paper), top_(paper.top) {}

    void add(const Line& paragraph) {
        const double room = paper_.width - paper_.left - paper_.right;
        if (paragraph.fitted) {
            // The line keeps the height of its full sizes.
            addLine(fittedLine(paragraph, room), extentOf(paragraph));
            return;
        }
        for (const Line& line : brokenLines(paragraph, room)) addLine(line, extentOf(line));
    }

    std::string content() const { return "BT\n" + content_ + "ET"; }

private:
    struct Extent {
        double height = 0;
        double ascent = 0;
    };

    static Extent extentOf(const Line& line) {
        Extent extent;
        for (const Run& run : line.runs) {
            extent.height = std::max(extent.height, metrics(run.face).lineHeight * run.size);
            extent.ascent = std::max(extent.ascent, metrics(run.face).ascent * run.size);
        }
        return extent;
    }

    void addLine(const Line& line, const Extent& extent) {
        const double height = extent.height;
        const double ascent = extent.ascent;
        double x = paper_.left;
        if (line.centred) {
            x += (paper_.width - paper_.left - paper_.right - centringWidth(line)) / 2;
        }
        const double baseline = paper_.height - (top_ + ascent);
        content_ += "1 0 0 1 " + pdfNumber(x) + " " + pdfNumber(baseline) + " Tm\n";
        for (const Run& run : line.runs) {
            if (run.face != face_ || run.size != size_) {
                content_ += std::string(metrics(run.face).resource) + " " + pdfNumber(run.size) +
                            " Tf\n";
                face_ = run.face;
                size_ = run.size;
            }
            if (run.condensed && !run.text.empty()) {
                // The character spacing follows every character: the last
                // one is drawn without it.
                content_ += pdfNumber(condensing(run)) + " Tc\n" +
                            pdfLiteral(run.text.substr(0, run.text.size() - 1)) + " Tj\n0 Tc\n" +
                            pdfLiteral(run.text.substr(run.text.size() - 1)) + " Tj\n";
            } else {
                content_ += shownText(run.text);
            }
        }
        top_ += height + line.spaceAfter;
    }

    Paper paper_;
    double top_;
    std::string content_;
    Face face_ = Face::Sans;
    double size_ = 0;
};

// A line of one text.
Line textLine(Face face, double size, std::string text, double spaceAfter, bool centred) {
    Line line;
    line.runs.push_back({face, size, std::move(text)});
    line.centred = centred;
    line.spaceAfter = spaceAfter;
    return line;
}

// A centred line of texts in their own faces and sizes: a page's heading,
// set smaller where it is wider than the page.
Line headingLine(std::vector<Run> runs, double spaceAfter) {
    Line line;
    line.runs = std::move(runs);
    line.centred = true;
    line.spaceAfter = spaceAfter;
    line.fitted = true;
    return line;
}

Line rowLine(const RowPieces& pieces, double size, double spaceAfter) {
    Line line;
    for (const RowPiece& piece : pieces) line.runs.push_back({Face::Mono, size, piece.text, piece.condensed});
    line.spaceAfter = spaceAfter;
    return line;
}

// What both layouts take from the run.
struct RunTexts {
    std::string year;
    std::string summerTime;
    std::string latitude, longitude;
    std::string timeZone;
    std::string smallHorizon;                 // the small print's statement of the horizon
    LargePrintHorizonLines largeHorizon;      // the large print's two lines of it
    std::string sampleDay;  // "zB: 17.05.26  SA = ..."
};

RunTexts runTexts(const CalculationState& state) {
    const RunParameters& p = state.parameters;
    return {std::to_string(p.year),
            summerTimeText(p, state.period),
            plainLatitudeText(p),
            plainLongitudeText(p),
            timeZoneStatement(p),
            smallPrintHorizonText(p),
            largePrintHorizonLines(p),
            sampleDayLabel + yearLastDigits(p.year) + sampleDayText(state.yearTable[sampleDayKey])};
}

// Points of the RTF's paragraph spaces (\saN is N twips).
constexpr double points(int twips) { return twips / 20.0; }

constexpr double smallTableSize = 11.5;
constexpr double largeTableSize = 14;

// The table part of a layout: its months a page, a day number after every
// `monthsPerDayColumn` of them, the size of type and the space after each
// day row (twips).
struct TableLayout {
    int monthsPerPage;
    int monthsPerDayColumn;
    double size;
    int (*spaceAfterDay)(int day);
};

// Wider after every fifth row up to 25 and after the last; row 30 has the
// narrow space of the others.
const TableLayout smallTable{6, 2, smallTableSize, [](int day) {
    return (day % 5 == 0 && day <= 25) || day == 31 ? 100 : 40;
}};
const TableLayout largeTable{3, 1, largeTableSize, [](int day) {
    return day == 31 ? 240 : day % 5 == 0 && day <= 25 ? 120 : 40;
}};

void addDayRows(PageText& text, const YearTable& table, const LeapYear& leap, const TableLayout& layout,
                int page) {
    for (int day = 1; day <= 31; ++day) {
        text.add(rowLine(dayRowPieces(table, leap, 1 + page * layout.monthsPerPage,
                                      layout.monthsPerPage, layout.monthsPerDayColumn, day),
                         layout.size, points(layout.spaceAfterDay(day))));
    }
}

// Sizes in points, the RTF's \fsN halved; each line is a paragraph of the
// RTF page with its \saN after it.
PageText smallPage(const CalculationState& state, const YearTable& table, const RunTexts& texts,
                   int page) {
    const double size = smallTableSize;
    PageText text(landscape);
    text.add(headingLine({{Face::Sans, 15, texts.year + "  "},
                          {Face::Sans, size, state.leap.leapText + " " + texts.summerTime},
                          {Face::Sans, 14, "  Varerazezidedev  "},
                          {Face::Sans, size, "f\xFCr:"},
                          {Face::Sans, 14, "  " + state.parameters.placeName}},
                         points(80)));
    text.add(textLine(Face::Mono, size, smallMonthNames[page], points(20), false));
    text.add(textLine(Face::Mono, size, smallColumnHeadings[0], points(20), false));
    text.add(textLine(Face::Mono, size, smallColumnHeadings[1], points(80), false));
    addDayRows(text, table, state.leap, smallTable, page);
    text.add(textLine(Face::Sans, size, texts.latitude + ",  " + texts.longitude, 0, true));
    text.add(textLine(Face::Sans, size,
                      texts.timeZone + ",  " + texts.smallHorizon,
                      0, true));
    text.add(textLine(Face::Sans, size, accuracyText + std::string("  ") + texts.sampleDay, 0, true));
    return text;
}

PageText largePage(const CalculationState& state, const YearTable& table, const RunTexts& texts,
                   int page) {
    const double size = largeTableSize;
    PageText text(portrait);
    text.add(headingLine({{Face::Sans, 22, texts.year + "  "},
                          {Face::Sans, size, state.leap.leapText},
                          {Face::Sans, 20, "  Varerazezidedev  "},
                          {Face::Sans, size, "f\xFCr:"}},
                         points(120)));
    text.add(headingLine({{Face::Sans, 18, state.parameters.placeName}}, points(240)));
    text.add(textLine(Face::Mono, size, largeMonthNames[page], points(40), false));
    text.add(textLine(Face::Mono, size, largeColumnHeadings[0], points(40), false));
    text.add(textLine(Face::Mono, size, largeColumnHeadings[1], points(240), false));
    addDayRows(text, table, state.leap, largeTable, page);
    const bool centralEuropean =
        state.parameters.timeZoneName.empty() && state.parameters.timeZone == 1.0f;
    const std::string footer[] = {
        texts.latitude,
        texts.longitude,
        texts.timeZone + (centralEuropean ? ",  " : "  ") + texts.summerTime + " ",
        texts.largeHorizon.first + " ",
        texts.largeHorizon.second + ",  " + accuracyText,
        texts.sampleDay,
    };
    const std::size_t lines = sizeof footer / sizeof footer[0];
    for (std::size_t i = 0; i < lines; ++i) {
        text.add(textLine(Face::Sans, size, footer[i], i + 1 == lines ? 0 : points(40), true));
    }
    return text;
}

// The font dictionary of a standard face with its widths.
std::string fontObject(const char* baseFont, Face face) {
    std::string widths;
    for (int byte = firstWidthByte; byte <= 255; ++byte) {
        widths += std::to_string(static_cast<int>(characterWidth(face, static_cast<char>(byte))));
        widths += (byte - firstWidthByte) % 16 == 15 ? "\n" : " ";
    }
    widths.pop_back();
    return std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + baseFont +
           " /Encoding /WinAnsiEncoding /FirstChar 32 /LastChar 255 /Widths [" + widths + "] >>";
}

}  // namespace

std::string documentTitle(const RunParameters& parameters) {
    std::string title = "Sonnenauf- und -untergang " + parameters.placeName + " " +
                        std::to_string(parameters.year);
    title += parameters.documentStyle == DocumentStyle::LargePrint ? ", gro\xDF" "e Schrift"
                                                                    : ", kleine Schrift";
    if (parameters.horizon == HorizonConvention::Published) title += ", amtliche Zeiten";
    return title;
}

std::string composePdfYearTable(const CalculationState& state, std::int64_t creationSeconds) {
    const bool large = state.parameters.documentStyle == DocumentStyle::LargePrint;
    const Paper& paper = large ? portrait : landscape;
    const RunTexts texts = runTexts(state);
    const YearTable& table = state.yearTable;

    PdfFile file;
    const int catalog = file.reserve();
    const int pageTree = file.reserve();
    const int sans = file.add(fontObject("Helvetica-Bold", Face::Sans));
    const int mono = file.add(fontObject("Courier-Bold", Face::Mono));
    const std::string resources = "<< /Font << /F1 " + pdfReference(sans) + " /F2 " +
                                  pdfReference(mono) + " >> >>";
    std::string kids;
    const int pages = large ? 4 : 2;
    for (int page = 0; page < pages; ++page) {
        const PageText text =
            large ? largePage(state, table, texts, page) : smallPage(state, table, texts, page);
        const int content = file.addStream("", text.content());
        const int object = file.add("<< /Type /Page /Parent " + pdfReference(pageTree) +
                                    " /Resources " + resources + " /Contents " +
                                    pdfReference(content) + " >>");
        kids += (kids.empty() ? "" : " ") + pdfReference(object);
    }
    file.set(pageTree, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) +
                           " /MediaBox [0 0 " + pdfNumber(paper.width) + " " +
                           pdfNumber(paper.height) + "] >>");
    file.set(catalog, "<< /Type /Catalog /Pages " + pdfReference(pageTree) + " >>");
    const RunParameters& p = state.parameters;
    const int info = file.add(
        "<< /Title " + pdfTextString(documentTitle(p)) +
        " /Producer " + pdfTextString(std::string("Varerazezidedev ") + VARERAZEZIDEDEV_VERSION) +
        " /CreationDate " + pdfLiteral(pdfDate(creationSeconds)) + " >>");
    return file.bytes(catalog, info);
}

}  // namespace varerazezidedev
