// The PDF of the year table from the inside: its strings, numbers and dates,
// a cross-reference table that points at every object, and the same bytes
// for the same run. What readers make of it is the reader test's.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "documents/PdfFile.h"
#include "documents/PdfYearTable.h"
#include "tests/documents/DocumentTestData.h"

namespace varerazezidedev::testing {
namespace {

// 2008-01-06 08:05:03 UTC.
constexpr std::int64_t made = 1199606703;

TEST(PdfFile, StringsNumbersAndDates) {
    const std::pair<std::string, std::string> literals[] = {
        {"BERLIN", "(BERLIN)"},
        {"K\xD6LN (RHEIN) \\", "(K\xD6LN \\(RHEIN\\) \\\\)"},  // Windows-1252 bytes stay as they are
        {"a\rb\n\x7F", "(a\\015b\\012\\177)"},
    };
    for (const auto& [text, literal] : literals) EXPECT_EQ(pdfLiteral(text), literal);
    EXPECT_EQ(pdfTextString("K\xD6LN \x80"), "<FEFF004B00D6004C004E002020AC>");

    const std::pair<double, std::string> numbers[] = {
        {842, "842"}, {11.5, "11.5"}, {-0.8625, "-0.863"}, {595.276, "595.276"},
        {0.0004, "0"}, {-3.1, "-3.1"}, {28.35, "28.35"},
    };
    for (const auto& [value, text] : numbers) EXPECT_EQ(pdfNumber(value), text) << value;

    EXPECT_EQ(pdfDate(0), "D:19700101000000Z");
    EXPECT_EQ(pdfDate(made), "D:20080106080503Z");
    EXPECT_EQ(pdfDate(-1), "D:19691231235959Z");
    EXPECT_EQ(pdfDate(253402300799), "D:99991231235959Z");
}

// Every entry of the cross-reference table is the offset of its object, the
// trailer's startxref that of the table, and every stream as long as its
// /Length says.
void expectValidStructure(const std::string& pdf) {
    const std::size_t xref = pdf.rfind("\nxref\n") + 1;
    const std::size_t start = pdf.rfind("startxref\n");
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(std::stoul(pdf.substr(start + 10)), xref);
    std::istringstream table(pdf.substr(xref + 5));
    int first = 0, count = 0;
    table >> first >> count;
    ASSERT_EQ(first, 0);
    std::string offset, generation, kind;
    table >> offset >> generation >> kind;
    EXPECT_EQ(kind, "f");
    for (int object = 1; object < count; ++object) {
        table >> offset >> generation >> kind;
        const std::string head = std::to_string(object) + " 0 obj\n";
        EXPECT_EQ(pdf.compare(std::stoul(offset), head.size(), head), 0) << "object " << object;
    }
    const std::regex stream(R"(/Length (\d+) >>\nstream\n)");
    int streams = 0;
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), stream); it != std::sregex_iterator();
         ++it, ++streams) {
        const std::size_t data = static_cast<std::size_t>(it->position() + it->length());
        EXPECT_EQ(pdf.compare(data + std::stoul((*it)[1]), 10, "\nendstream"), 0);
    }
    EXPECT_GT(streams, 0);
    EXPECT_EQ(pdf.compare(pdf.size() - 6, 6, "%%EOF\n"), 0);
}

TEST(PdfYearTable, BothStylesAreWholeFilesOfTheirPagesAndPaper) {
    for (const DocumentStyle style : {DocumentStyle::SmallPrint, DocumentStyle::LargePrint}) {
        const bool large = style == DocumentStyle::LargePrint;
        SCOPED_TRACE(large ? "large print" : "small print");
        CalculationState state = leapYearState();
        state.parameters.documentStyle = style;
        const std::string pdf = composePdfYearTable(state, made);
        expectValidStructure(pdf);
        EXPECT_NE(pdf.find(large ? "/Count 4 /MediaBox [0 0 595.276 841.89]"
                                 : "/Count 2 /MediaBox [0 0 841.89 595.276]"),
                  std::string::npos);
        EXPECT_LE(pdf.size(), 100u * 1024u);
        EXPECT_NE(pdf.find("/CreationDate (D:20080106080503Z)"), std::string::npos);
        EXPECT_TRUE(state.yearTable[230].empty()) << "the run's table stays as it is";
    }
}

// Nothing but the creation date changes from run to run.
TEST(PdfYearTable, SameRunSameBytesButTheDate) {
    CalculationState state = commonYearState();
    const std::string first = composePdfYearTable(state, made);
    EXPECT_EQ(composePdfYearTable(state, made), first);
    std::string later = composePdfYearTable(state, made + 86400 + 3661);
    const std::string date = "D:20080107090604Z";
    ASSERT_NE(later.find(date), std::string::npos);
    later.replace(later.find(date), date.size(), "D:20080106080503Z");
    EXPECT_EQ(later, first);
}

// A rise of two hour digits gets a blank before it and its 8 characters are
// drawn in the room of 7, so it begins and ends where the column's one-digit
// rises do; the
// place name, as typed, is escaped in the pages and named in the title.
TEST(PdfYearTable, TwoDigitRiseIsCondensedAndTypedTextsAreEscaped) {
    CalculationState state = leapYearState();
    state.parameters.placeName = "(A) \\B";
    state.yearTable[101] = "10:05'12 15:30'00";
    const std::string pdf = composePdfYearTable(state, made);
    EXPECT_NE(pdf.find("( 1) Tj\n( ) Tj\n-0.986 Tc\n(10:05'1) Tj\n0 Tc\n(2) Tj\n( 15:30'00) Tj\n"),
              std::string::npos);
    EXPECT_EQ(countOf(pdf, "(  \\(A\\) \\\\B) Tj"), 2) << "on both pages";
    EXPECT_NE(pdf.find("/Title <FEFF"), std::string::npos);
}

// The title tells the documents of one place and year apart in a reader's
// tabs: the style always, the published convention where it is chosen.
TEST(PdfYearTable, TitleNamesStyleAndConvention) {
    struct Case {
        DocumentStyle style;
        HorizonConvention horizon;
        const char* want;
    };
    const Case cases[] = {
        {DocumentStyle::SmallPrint, HorizonConvention::TrueCentre,
         "Sonnenauf- und -untergang K\xD6LN 2026, kleine Schrift"},
        {DocumentStyle::LargePrint, HorizonConvention::TrueCentre,
         "Sonnenauf- und -untergang K\xD6LN 2026, gro\xDF" "e Schrift"},
        {DocumentStyle::SmallPrint, HorizonConvention::Published,
         "Sonnenauf- und -untergang K\xD6LN 2026, kleine Schrift, amtliche Zeiten"},
        {DocumentStyle::LargePrint, HorizonConvention::Published,
         "Sonnenauf- und -untergang K\xD6LN 2026, gro\xDF" "e Schrift, amtliche Zeiten"},
    };
    for (const Case& c : cases) {
        RunParameters parameters;
        parameters.placeName = "K\xD6LN";
        parameters.year = 2026;
        parameters.documentStyle = c.style;
        parameters.horizon = c.horizon;
        EXPECT_EQ(documentTitle(parameters), c.want);
    }
}

}  // namespace
}  // namespace varerazezidedev::testing
