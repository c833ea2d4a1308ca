// The documents as a real reader shows them: LibreOffice turns them into
// PDF, and pdfinfo and pdftotext tell the pages, their size and what stands
// on them. Small print must fill exactly two landscape A4 pages and large
// print four portrait ones, with every day row and the footers, and the
// columns of Reykjavik's winter (rises from 10 h on) must stand where those
// of a German winter stand.
//
// One LibreOffice start converts all documents (a start takes seconds); it
// has a profile folder of its own so that tests running at the same time do
// not share one. The fonts come from reader-fonts.conf, the package's alias
// for Lucida Console over the machine's fonts. With READER_SYSTEM_FONTS=1
// they come from the machine's own configuration alone, as a user's reader
// finds them once the package is installed; READER_OUTPUT_DIR then names
// another folder for the PDFs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/CalendarRules.h"
#include "calendar/Horizon.h"
#include "calendar/YearTable.h"
#include "documents/DocumentSaving.h"
#include "documents/DocumentFile.h"
#include "documents/LargePrintDocument.h"
#include "documents/SmallPrintDocument.h"
#include "platform/Cp1252.h"
#include "tests/documents/DocumentTestData.h"
#include "tests/support/RunParametersOf.h"

namespace varerazezidedev::testing {
namespace {

namespace fs = std::filesystem;

struct Place {
    const char* name;  // Windows-1252
    std::int16_t year;
    const char* latitudeSexagesimal;
    const char* longitudeSexagesimal;
    float latitude, longitude, timeZone;
    bool summerTime;
};

// Konstanz: no rise from 10 h on all year. Reykjavik: rises from 10 h on in
// winter. The braces check that the escaped place name does not cut the
// document.
const Place konstanz = {"\xDC" "BERLINGEN", 2008, "47.4512", "9.1030", 47.7533f, 9.175f, 1, true};
const Place reykjavik = {"REYKJAVIK {IS}", 2026, "64.0448", "21.3336", 64.08f, -21.56f, 0, false};

struct Document {
    const char* key;
    const Place* place;
    DocumentStyle style;
    int pages;
    bool landscape;
    HorizonConvention horizon = HorizonConvention::TrueCentre;
};

// The published convention's documents name it in their footers and keep
// their pages.
const Document documents[] = {
    {"small", &konstanz, DocumentStyle::SmallPrint, 2, true},
    {"large", &konstanz, DocumentStyle::LargePrint, 4, false},
    {"small-reykjavik", &reykjavik, DocumentStyle::SmallPrint, 2, true},
    {"large-reykjavik", &reykjavik, DocumentStyle::LargePrint, 4, false},
    {"small-amtlich", &reykjavik, DocumentStyle::SmallPrint, 2, true, HorizonConvention::Published},
    {"large-amtlich", &reykjavik, DocumentStyle::LargePrint, 4, false, HorizonConvention::Published},
};

CalculationState stateOf(const Place& place, DocumentStyle style, HorizonConvention horizon) {
    CalculationState state;
    RunParameters& p = state.parameters;
    p = testing::runParametersOf({place.name, place.latitude, place.longitude, place.timeZone,
                                  place.latitudeSexagesimal, place.longitudeSexagesimal},
                                 place.year, place.summerTime, horizon);
    p.documentStyle = style;
    state.leap = determineLeapYear(p.year);
    state.period = determineDstPeriod(p.year, state.leap, p.summerTime).period;
    buildYearTable(p, state.leap, state.period, state.yearTable, {}, {});
    return state;
}

// The output of a command, and whether it ended with status 0.
std::pair<std::string, bool> run(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {"", false};
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), n);
    return {output, pclose(pipe) == 0};
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class RealReader : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* systemFonts = std::getenv("READER_SYSTEM_FONTS");
        const bool ownFonts = systemFonts == nullptr || std::string(systemFonts) != "1";
        const char* outputFolder = std::getenv("READER_OUTPUT_DIR");
        output_ = fs::path(outputFolder != nullptr ? outputFolder : READER_OUTPUT_DIR);
        fs::remove_all(output_);
        fs::create_directories(output_);
        std::string inputs;
        for (const Document& d : documents) {
            const fs::path folder = output_ / d.key;
            fs::create_directories(folder);
            CalculationState state = stateOf(*d.place, d.style, d.horizon);
            const bool saved =
                composeAndSaveDocument(state, runDocumentFileName(state.parameters, DocumentFormat::Rtf),
                                       DocumentTarget{SaveFolder(folder.string() + "/")},
                                       d.style == DocumentStyle::SmallPrint ? composeSmallPrintDocument
                                                                            : composeLargePrintDocument)
                    .saved();
            if (!saved) {
                ADD_FAILURE() << d.key << " could not be saved in " << folder;
                continue;
            }
            // One name per document for the converted files: the two styles
            // of a place share their document's name.
            const fs::path rtf = output_ / (std::string(d.key) + ".rtf");
            fs::rename(folder / cp1252ToUtf8(runDocumentFileName(state.parameters, DocumentFormat::Rtf)), rtf);
            fs::remove(folder);
            inputs += " " + quoted(rtf);
        }
        char profile[] = "/tmp/reader-profile-XXXXXX";
        if (!mkdtemp(profile)) return;
        profile_ = profile;
        // A home of the profile's own too: LibreOffice's settings
        // back end (dconf) writes ~/.cache and ~/.config otherwise. With
        // the machine's fonts it keeps the user's font settings (the
        // package's font alias lies there).
        const fs::path home = profile_ / "home";
        fs::create_directories(home / ".config");
        const char* const configHome = std::getenv("XDG_CONFIG_HOME");
        const char* const userHome = std::getenv("HOME");
        const fs::path userFonts =
            (configHome && *configHome ? fs::path(configHome)
                                       : fs::path(userHome ? userHome : "") / ".config") /
            "fontconfig";
        std::error_code linkError;
        if (!ownFonts && fs::is_directory(userFonts)) {
            fs::create_directory_symlink(userFonts, home / ".config" / "fontconfig", linkError);
        }
        const std::string environment =
            "env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME " +
            (ownFonts ? "FONTCONFIG_FILE=" + quoted(READER_FONTS_CONF) : std::string("-u FONTCONFIG_FILE")) +
            " HOME=" + quoted(home);
        const std::string command =
            environment + " timeout 240 soffice" +
            " -env:UserInstallation=file://" + profile_.string() +
            " --headless --convert-to pdf --outdir " + quoted(output_) + inputs + " 2>&1";
        conversionLog_ = run(command).first;
        fs::remove_all(profile_);
        for (const Document& d : documents) {
            const fs::path pdf = pdfOf(d);
            if (!fs::exists(pdf)) continue;
            // A picture of the first page, to look at.
            run("pdftoppm -r 50 -f 1 -l 1 -png " + quoted(pdf) + " " +
                quoted(output_ / d.key));
        }
    }

    static fs::path pdfOf(const Document& d) { return output_ / (std::string(d.key) + ".pdf"); }

    // The text of one page: "-layout" as on paper, "-bbox" word by word
    // with the box of each.
    static std::string pageText(const Document& d, int page, const std::string& mode) {
        const std::string p = std::to_string(page);
        return run("pdftotext " + mode + " -f " + p + " -l " + p + " " + quoted(pdfOf(d)) + " -")
            .first;
    }

    static fs::path output_;
    static fs::path profile_;
    static std::string conversionLog_;
};

fs::path RealReader::output_;
fs::path RealReader::profile_;
std::string RealReader::conversionLog_;

// LibreOffice ends with status 0 even when it loaded nothing: the PDF must be there.
TEST_F(RealReader, PagesAndPaperOfEachStyle) {
    for (const Document& d : documents) {
        SCOPED_TRACE(d.key);
        ASSERT_TRUE(fs::exists(pdfOf(d))) << "LibreOffice said:\n" << conversionLog_;
        const auto [info, ok] = run("pdfinfo -f 1 -l 9 " + quoted(pdfOf(d)));
        ASSERT_TRUE(ok) << info;
        const std::regex pagesLine(R"(Pages:\s+(\d+))");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(info, m, pagesLine)) << info;
        EXPECT_EQ(std::stoi(m[1]), d.pages) << info;
        const std::regex sizeLine(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts \(A4\))");
        int a4Pages = 0;
        for (auto it = std::sregex_iterator(info.begin(), info.end(), sizeLine);
             it != std::sregex_iterator(); ++it, ++a4Pages) {
            const double width = std::stod((*it)[1]), height = std::stod((*it)[2]);
            EXPECT_EQ(width > height, d.landscape) << (*it)[0];
        }
        EXPECT_EQ(a4Pages, d.pages) << info;
    }
}

// The table's columns in FreeMono, the headings in Liberation Sans, both
// carried in the PDF: what Lucida Console and Arial become on Linux.
TEST_F(RealReader, TheFontsStandInForLucidaConsoleAndArial) {
    for (const Document& d : documents) {
        SCOPED_TRACE(d.key);
        if (!fs::exists(pdfOf(d))) continue;
        const auto [fonts, ok] = run("pdffonts " + quoted(pdfOf(d)));
        ASSERT_TRUE(ok) << fonts;
        std::istringstream lines(fonts);
        std::map<std::string, bool> embedded;  // by family
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string name, field;
            fields >> name;
            std::vector<std::string> rest;
            while (fields >> field) rest.push_back(field);
            // name type... encoding emb sub uni object-id generation
            if (rest.size() < 6) continue;
            const bool isEmbedded = rest[rest.size() - 5] == "yes";
            for (const char* family : {"FreeMono", "LiberationSans"})
                if (name.find(family) != std::string::npos) embedded[family] = isEmbedded;
        }
        EXPECT_TRUE(embedded["FreeMono"]) << fonts;
        EXPECT_TRUE(embedded["LiberationSans"]) << fonts;
        EXPECT_EQ(fonts.find("DejaVu"), std::string::npos) << fonts;
    }
}

// A word of a page as pdftotext -bbox places it, in points from the left.
struct Word {
    std::string text;
    double left, right;
};

// The day rows of a page, by day number: the lines whose first word is a
// day number and which hold at least one time.
using DayRows = std::map<int, std::vector<Word>>;

bool isTime(const std::string& text) {
    static const std::regex time(R"([0-9-]{1,2}:[0-9-]{2}&apos;[0-9-]{2})");
    return std::regex_match(text, time);
}

DayRows dayRowsOf(const std::string& bbox) {
    static const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    std::map<std::string, std::vector<Word>> lines;  // by the line's top
    std::vector<std::string> order;
    for (auto it = std::sregex_iterator(bbox.begin(), bbox.end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::string top = (*it)[2];
        if (!lines.count(top)) order.push_back(top);
        lines[top].push_back({(*it)[4], std::stod((*it)[1]), std::stod((*it)[3])});
    }
    DayRows rows;
    static const std::regex dayNumber(R"(\d{1,2})");
    for (const std::string& top : order) {
        const std::vector<Word>& words = lines[top];
        const bool hasTime = std::any_of(words.begin(), words.end(),
                                         [](const Word& w) { return isTime(w.text); });
        if (hasTime && std::regex_match(words.front().text, dayNumber))
            rows[std::stoi(words.front().text)] = words;
    }
    return rows;
}

std::vector<Word> timesOf(const std::vector<Word>& row) {
    std::vector<Word> times;
    for (const Word& w : row)
        if (isTime(w.text)) times.push_back(w);
    return times;
}

std::string lineOf(const std::vector<Word>& row) {
    std::ostringstream line;
    for (const Word& w : row) line << w.text << "@" << w.right << " ";
    return line.str();
}

TEST_F(RealReader, EveryPageShowsItsHeadingAll31RowsAndItsFooter) {
    for (const Document& d : documents) {
        if (!fs::exists(pdfOf(d))) continue;
        for (int page = 1; page <= d.pages; ++page) {
            SCOPED_TRACE(std::string(d.key) + " page " + std::to_string(page));
            const std::string text = pageText(d, page, "-layout");
            EXPECT_NE(text.find(cp1252ToUtf8(d.place->name)), std::string::npos) << text;
            EXPECT_NE(text.find("Varerazezidedev f\xC3\xBCr:"), std::string::npos) << text;
            EXPECT_NE(text.find("L\xC3\xA4nge ="), std::string::npos) << text;
            EXPECT_NE(text.find("Rechengenauigkeit ca. 2 Sec"), std::string::npos) << text;
            EXPECT_NE(text.find("zB: 17.05."), std::string::npos) << text;
            const bool published = d.horizon == HorizonConvention::Published;
            EXPECT_EQ(text.find("Zeiten wie in amtlichen Tafeln: oberer Sonnenrand,") != std::string::npos, published) << text;
            EXPECT_EQ(text.find("mit Lichtbrechung (-50')") != std::string::npos, published) << text;
            EXPECT_EQ(text.find("wahren geozentrischen Horizont") != std::string::npos, !published) << text;
            const DayRows rows = dayRowsOf(pageText(d, page, "-bbox"));
            EXPECT_EQ(rows.size(), 31u) << text;
            const std::size_t cellsPerRow = d.style == DocumentStyle::SmallPrint ? 6 : 3;
            for (int day = 1; day <= 28; ++day) {
                if (!rows.count(day)) continue;
                EXPECT_EQ(timesOf(rows.at(day)).size(), 2 * cellsPerRow) << lineOf(rows.at(day));
            }
        }
    }
}

// Rows 1 to 28 have every cell: each time of the winter table must end
// where the same time ends in the German table of the same style and page.
// A rise from 10 h without the condensing would push every later column one
// character (7 or 8.4 points) to the right. LibreOffice leaves out the
// spacing after the last character of the condensed group, so each such
// cell still moves the rest of its row by about an eighth of a character.
TEST_F(RealReader, TwoDigitRisesKeepTheColumnsStraight) {
    const struct {
        const Document* winter;
        const Document* reference;
        double characterWidth;  // points
    } pairs[] = {
        {&documents[2], &documents[0], 11.5 * 0.6},
        {&documents[3], &documents[1], 14 * 0.6},
    };
    for (const auto& pair : pairs) {
        if (!fs::exists(pdfOf(*pair.winter)) || !fs::exists(pdfOf(*pair.reference))) continue;
        const double tolerance = 0.4 * pair.characterWidth;
        int twoDigitRises = 0;
        double largestShift = 0;
        for (int page = 1; page <= pair.winter->pages; ++page) {
            SCOPED_TRACE(std::string(pair.winter->key) + " page " + std::to_string(page));
            const DayRows rows = dayRowsOf(pageText(*pair.winter, page, "-bbox"));
            const DayRows referenceRows = dayRowsOf(pageText(*pair.reference, page, "-bbox"));
            for (int day = 1; day <= 28; ++day) {
                if (!rows.count(day) || !referenceRows.count(day)) {
                    ADD_FAILURE() << "row " << day << " missing";
                    continue;
                }
                const auto times = timesOf(rows.at(day));
                const auto referenceTimes = timesOf(referenceRows.at(day));
                ASSERT_EQ(times.size(), referenceTimes.size()) << lineOf(rows.at(day));
                for (std::size_t i = 0; i < times.size(); ++i) {
                    const double shift = times[i].right - referenceTimes[i].right;
                    largestShift = std::max(largestShift, std::abs(shift));
                    EXPECT_LE(std::abs(shift), tolerance)
                        << "row " << day << " time " << i << "\n"
                        << lineOf(rows.at(day)) << "\n" << lineOf(referenceRows.at(day));
                    if (i % 2 == 0 && times[i].text.size() == 13) ++twoDigitRises;  // "10:30&apos;15"
                }
            }
        }
        EXPECT_GT(twoDigitRises, 50) << pair.winter->key << ": too few rises from 10 h to show anything";
        std::printf("%s: %d rises from 10 h, largest shift %.2f pt (%.2f characters)\n",
                    pair.winter->key, twoDigitRises, largestShift,
                    largestShift / pair.characterWidth);
    }
}

}  // namespace
}  // namespace varerazezidedev::testing
