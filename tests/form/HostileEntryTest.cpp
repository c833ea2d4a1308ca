// "Berechnen" with whatever lands in the five fields: empty, huge, control
// characters, RTF syntax, every byte from 0x80 up, numbers in every odd
// form, with every combination of the choices and each file the run can
// end with (the RTF table, and the calendar and spreadsheet files of the
// command line). Each run ends either in a saved file that a reader takes
// whole, or in a refusal that shows its message and leaves the folder as it
// was. The texts are drawn from a fixed seed, so a failure names a case
// that comes back on every run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "documents/TableCaptions.h"
#include "run/CalculationRun.h"
#include "form/RunNotices.h"
#include "form/MainForm.h"
#include "solar/DayEntry.h"
#include "toolkit/ControlIds.h"
#include "tests/support/DocumentChecks.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/ScriptedToolkit.h"
#include "tests/support/TemporaryFolder.h"

#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#endif

namespace varerazezidedev {
namespace {

using testing::calendarFault;
using testing::FakePlatform;
using testing::ReadRtf;
using testing::readRtf;
using testing::spreadsheetFault;
using testing::ScriptedToolkit;
namespace fs = std::filesystem;

// What one case types and chooses.
struct Entry {
    std::string place, year, latitude, longitude, zone;
    bool decimal = false, south = false, west = false, summerTime = true, largePrint = false;
    DocumentFormat format = DocumentFormat::Rtf;
};

// The bytes of a text as a C literal, so a failing case can be typed again.
std::string literal(const std::string& bytes) {
    std::string out = "\"";
    for (const unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X\"\"", c);
            out += hex;
        }
    }
    return out + "\"";
}

std::string describe(const Entry& e) {
    auto shortened = [](const std::string& t) {
        return t.size() > 60 ? literal(t.substr(0, 60)) + "... (" + std::to_string(t.size()) + " bytes)"
                             : literal(t);
    };
    return "place " + shortened(e.place) + ", year " + shortened(e.year) + ", latitude " +
           shortened(e.latitude) + (e.south ? " S" : " N") + ", longitude " + shortened(e.longitude) +
           (e.west ? " W" : " E") + ", zone " + shortened(e.zone) + (e.decimal ? ", 10er" : ", 60er") +
           (e.summerTime ? ", summer time" : "") + (e.largePrint ? ", large print" : ", small print") +
           (e.format == DocumentFormat::Calendar         ? ", calendar file"
            : e.format == DocumentFormat::AllDayCalendar ? ", all-day calendar file"
            : e.format == DocumentFormat::Spreadsheet    ? ", spreadsheet file"
                                                         : "");
}

// Texts that a user could leave in a field, on purpose or by a slip.
const std::vector<std::string> oddTexts = {
    "", " ", "   ", "-", ",", ".", "+", "..", "e", "E5", "1e", "1e+", "nan", "NaN", "-nan", "inf",
    "-inf", "Infinity", "0x10", "1e38", "3.5e38", "1e39", "-1e39", "1e999", "1e-999", "1e-45",
    "4e-320", "1,5", "52,31", "--5", "+5", "5-", "9.", ".5", "9.1.2", "1 2", "0", "00", "-0",
    "0000000000000000000000000052.3100", "52.31000000000000000000000001",
    "99999999999999999999999999999", "-99999999999999999999", "2147483647", "2147483648",
    "4294967297", "9223372036854775808", "65535", "65536", "65537", "-65535", "10000", "-1",
    "{", "}", "{}", "}{", "{{{{", "}}}}", "\\", "\\\\", "\\par", "\\rtf1", "{\\rtf1 x}",
    "\\'e4", "\\'", "\\u8364?", "}\\par}", "\\b0", "\\*", "\\~", "{\\*\\x}",
    "\t", "\r", "\n", "\r\n", "\x01", "\x1B[2J", "\x1F", "\x7F",
    "\x80", "\x81", "\x8D", "\x8F", "\x90", "\x9D", "\xA0", "\xAD", "\xFF",
    "\xE4\xF6\xFC\xC4\xD6\xDC\xDF", "M\xDCNCHEN", "S\xC3O PAULO", "\xC3\xA4",  // UTF-8 of ä, read as Windows-1252
    "A/B", "C:", "*?", "<>|#", "CON", "NUL", "aux", "%s%n", "'", "\"", "''",
};

// Entries as the form expects them, field by field.
const std::vector<std::string> places = {"BERLIN", "M\xDCNCHEN", "A", "ST. GALLEN", "K\xD6LN-DEUTZ",
                                         "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"};
const std::vector<std::string> years = {"2008", "2009", "1", "9999", "1900", "2000", "2100", "1582", "4", "100"};
const std::vector<std::string> latitudes = {"52.3100", "0", "90", "89.5959", "66.3300", "47.4512", "8.5",
                                            "12", "52.5166", "0.0001", "78.2", "33.55", "69.4"};
const std::vector<std::string> longitudes = {"13.2400", "0", "180", "179.5959", "9.175", "9.1030",
                                             "139.4", "0.5", "70.4"};
const std::vector<std::string> zones = {"1", "0", "-12", "14", "5.5", "-3.5", "12.75", " 1 ", "1e0", "+2",
                                        "-10", "2"};

class HostileTexts {
public:
    explicit HostileTexts(unsigned seed) : random_(seed) {}

    Entry next() {
        Entry e;
        e.place = pick(places);
        e.year = pick(years);
        e.latitude = pick(latitudes);
        e.longitude = pick(longitudes);
        e.zone = pick(zones);
        // Most cases spoil one or two fields, some all five, some none.
        std::string* fields[] = {&e.place, &e.year, &e.latitude, &e.longitude, &e.zone};
        const int spoiled = pick(std::vector<int>{0, 1, 1, 1, 2, 2, 3, 5});
        for (int k = 0; k < spoiled; ++k) *fields[below(5)] = spoiledText();
        e.decimal = below(2) == 1;
        e.south = below(2) == 1;
        e.west = below(2) == 1;
        e.summerTime = below(2) == 1;
        e.largePrint = below(2) == 1;
        const int format = below(8);  // the window program's RTF table most often
        e.format = format == 0 ? DocumentFormat::Calendar
                   : format == 1 ? DocumentFormat::Spreadsheet
                   : format == 2 ? DocumentFormat::AllDayCalendar
                                 : DocumentFormat::Rtf;
        return e;
    }

private:
    // The engine's numbers themselves, which every standard library draws
    // alike (a distribution need not).
    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    template <typename T>
    const T& pick(const std::vector<T>& from) { return from[below(static_cast<int>(from.size()))]; }

    std::string randomBytes(int length) {
        std::string bytes;
        for (int i = 0; i < length; ++i) bytes += static_cast<char>(1 + below(255));  // no NUL: no field holds one
        return bytes;
    }

    std::string anyPiece() {
        switch (below(4)) {
            case 0: return pick(oddTexts);
            case 1: return randomBytes(1 + below(8));
            case 2: return pick(latitudes);
            default: return pick(years);
        }
    }

    std::string spoiledText() {
        switch (below(6)) {
            case 0:
            case 1: return pick(oddTexts);
            case 2: {
                std::string text;
                for (int n = 1 + below(4); n > 0; --n) text += anyPiece();
                return text;
            }
            case 3: return randomBytes(1 + below(40));
            case 4: {  // huge: a number, a place or RTF syntax many thousand times
                const std::string unit = pick(std::vector<std::string>{"9", "0", "A", "{", "\\par ", "\xE4", "1e9"});
                std::string text = below(2) ? pick(latitudes) : std::string();
                for (int n = 2000 + below(30000); n > 0; n -= static_cast<int>(unit.size())) text += unit;
                return text;
            }
            default: {  // a valid text with an odd piece before or after it
                const std::string valid = pick(latitudes);
                return below(2) ? pick(oddTexts) + valid : valid + pick(oddTexts);
            }
        }
    }

    std::mt19937 random_;
};

// A typed text as a reader sees it: line ends typed into it are gone, as
// all line ends of an RTF text.
std::string visible(std::string typed) {
    typed.erase(std::remove_if(typed.begin(), typed.end(), [](char c) { return c == '\r' || c == '\n'; }),
                typed.end());
    return typed;
}

int countOf(const std::string& text, const std::string& piece) {
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

// Empty when every day row of every page is there, in order, each with the
// slots of its months from the run's year table (17 blanks for the days the
// month lacks). A row is found by its text with the condensing groups of
// the two-digit rises taken out.
std::string missingRow(const std::string& bytes, const CalculationState& state) {
    const bool large = state.parameters.documentStyle == DocumentStyle::LargePrint;
    const int pages = large ? 4 : 2;
    const int monthsPerPage = 12 / pages;
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", from);
        lines.push_back(bytes.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 2;
    }
    std::size_t line = 0;
    for (int page = 0; page < pages; ++page) {
        for (int day = 1; day <= 31; ++day) {
            const std::string number = (day < 10 ? " " : "") + std::to_string(day);
            auto isRow = [&](std::string text) {
                for (std::size_t at; (at = text.find("{\\expndtw")) != std::string::npos;) {
                    const std::size_t blank = text.find(' ', at);
                    const std::size_t close = text.find('}', at);
                    if (blank == std::string::npos || close == std::string::npos) return false;
                    text.erase(close, 1);
                    text.erase(at, blank + 1 - at);
                }
                if (text.rfind(number, 0) != 0) return false;
                std::size_t at = number.size();
                for (int m = page * monthsPerPage + 1; m <= (page + 1) * monthsPerPage; ++m) {
                    const std::string& slot = state.yearTable[m * 100 + day];
                    if (slot.size() != static_cast<std::size_t>(dayEntryLength)) return false;
                    at = text.find(slot, at);
                    if (at == std::string::npos) return false;
                    at += slot.size();
                }
                return true;
            };
            while (line < lines.size() && !isRow(lines[line])) ++line;
            if (line == lines.size()) {
                return "page " + std::to_string(page + 1) + " lacks the row of day " + std::to_string(day);
            }
            ++line;
        }
    }
    return {};
}

std::vector<fs::path> filesIn(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::u8path(folder))) files.push_back(entry.path());
    return files;
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

class HostileEntry : public ::testing::Test {
protected:
    // The small file system goes before the folder does.
    void TearDown() override {
#ifdef __linux__
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
#endif
    }

    // Types the entry into a fresh form and presses "Berechnen".
    RunOutcome run(const Entry& e) {
        toolkit = ScriptedToolkit();
        state = ProgramState();
        state.startup = determineStartupValues(platform);
        resetFormValues(state.formValues, platform);
        EXPECT_TRUE(buildMainForm(state, toolkit));
        FormEntries entries;
        entries.placeName = e.place;
        entries.yearText = e.year;
        entries.latitudeText = e.latitude;
        entries.longitudeText = e.longitude;
        entries.timeZoneText = e.zone;
        entries.notation = e.decimal ? CoordinateNotation::Decimal : CoordinateNotation::Sexagesimal;
        entries.south = e.south;
        entries.west = e.west;
        entries.summerTime = e.summerTime;
        entries.style = e.largePrint ? DocumentStyle::LargePrint : DocumentStyle::SmallPrint;
        RunSettings settings{SaveFolder(folder_ + "/"), false};
        settings.format = e.format;
        result = runCalculation(platform, entries, state.formValues, state.calculation, settings);
        return showRunResult(result, false, toolkit, platform);
    }

    // Empty when the run ended as it must: a refusal with its message and
    // nothing written, or a file of the place's name that is whole.
    std::string verdict(RunOutcome outcome, DocumentFormat format) {
        const std::vector<fs::path> files = filesIn(folder_);
        if (outcome == RunOutcome::Abandoned) {
            if (toolkit.messages.empty()) return "refused without a message";
            const auto& message = toolkit.messages.back();
            if (message.title.empty() && message.text.empty()) return "refused with an empty message";
            if (!files.empty()) return "refused, but wrote " + files[0].filename().u8string();
            return {};
        }
        // The RTF has its PDF beside it.
        const fs::path saved = fs::u8path(result.document.path);
        std::vector<fs::path> expected = {saved};
        if (format == DocumentFormat::Rtf) expected.push_back(fs::path(saved).replace_extension(".pdf"));
        if (files.size() != expected.size()) {
            return "saved, leaving " + std::to_string(files.size()) + " files";
        }
        for (const fs::path& file : expected) {
            if (std::find(files.begin(), files.end(), file) == files.end()) {
                return "saved as " + files[0].filename().u8string() + ", reported as " +
                       result.document.path;
            }
        }
        if (format == DocumentFormat::Rtf) {
            const std::string pdf = contentOf(expected[1]);
            if (pdf.rfind("%PDF-1.4\n", 0) != 0 || pdf.size() < 6 ||
                pdf.compare(pdf.size() - 6, 6, "%%EOF\n") != 0) {
                return "the PDF beside the RTF is not whole";
            }
        }
        const std::string bytes = contentOf(saved);
        if (format == DocumentFormat::Calendar || format == DocumentFormat::AllDayCalendar) {
            return calendarFault(bytes);
        }
        if (format == DocumentFormat::Spreadsheet) return spreadsheetFault(bytes);
        const RunParameters& p = state.calculation.parameters;
        const ReadRtf read = readRtf(bytes, p.placeName + p.latitudeSexagesimal + p.longitudeSexagesimal);
        if (!read.fault.empty()) return "document not well-formed: " + read.fault;
        const int pages = p.documentStyle == DocumentStyle::LargePrint ? 4 : 2;
        const std::string place = visible(p.placeName);
        if (!place.empty() && countOf(read.text, place) < pages) {
            return "the reader does not see the place name on every page";
        }
        if (p.notation == CoordinateNotation::Sexagesimal) {
            for (const std::string* typed : {&p.latitudeSexagesimal, &p.longitudeSexagesimal}) {
                if (countOf(read.text, visible(formatDegreesMinutesSeconds(*typed))) < pages) {
                    return "the reader does not see the coordinate " + literal(*typed) + " on every page";
                }
            }
        }
        return missingRow(bytes, state.calculation);
    }

    ScriptedToolkit toolkit;
    ProgramState state;
    RunResult result;
    FakePlatform platform;
    testing::TemporaryFolder temporary_{"varerazezidedev-hostile-"};
    std::string folder_ = temporary_.text();
    bool mounted_ = false;  // a small file system lies on folder_
};

TEST_F(HostileEntry, EveryRunEndsInAWholeDocumentOrARefusalThatWritesNothing) {
    HostileTexts texts(20080106);
    int saved = 0;
    int refused = 0;
    int faults = 0;
    for (int n = 0; n < 3000 && faults < 10; ++n) {
        for (const fs::path& file : filesIn(folder_)) fs::remove_all(file);
        const Entry entry = texts.next();
        const RunOutcome outcome = run(entry);
        const std::string fault = verdict(outcome, entry.format);
        (outcome == RunOutcome::Finished ? saved : refused) += 1;
        if (!fault.empty()) {
            ++faults;
            ADD_FAILURE() << "case " << n << " (" << describe(entry) << "): " << fault;
        }
    }
    // The draw reaches both ends often enough to mean something.
    EXPECT_GT(saved, 500);
    EXPECT_GT(refused, 500);
}

#ifdef __linux__
// The document folder on a file system of 12 KB that the save fills up: the
// older document of the place stays as it was, no temporary file is left,
// and the run says that it could not save. The file system is mounted in a
// mount namespace of this test program's own, so it goes when the program
// ends, however it ends; where the system permits neither (no root), the
// test is skipped.
TEST_F(HostileEntry, FullDiskDuringTheSaveKeepsTheOlderDocument) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=12k") != 0) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    mounted_ = true;
    const std::string older = "{\\rtf1 the table of last year}\r\n";
    std::ofstream(fs::u8path(folder_) / "BERLIN.RTF", std::ios::binary) << older;
    // Everything else is filled, then a little given back: less than the
    // document needs.
    {
        std::ofstream filler(fs::u8path(folder_) / "filler", std::ios::binary);
        const std::string block(512, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    fs::resize_file(fs::u8path(folder_) / "filler", fs::file_size(fs::u8path(folder_) / "filler") - 4096);

    Entry entry;
    entry.place = "BERLIN";
    entry.year = "2008";
    entry.latitude = "52.3100";
    entry.longitude = "13.2400";
    entry.zone = "1";
    const RunOutcome outcome = run(entry);
    EXPECT_EQ(outcome, RunOutcome::Abandoned);
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_FALSE(toolkit.messages[0].text.empty());
    EXPECT_EQ(contentOf(fs::u8path(folder_) / "BERLIN.RTF"), older);
    std::vector<std::string> names;
    for (const fs::path& file : filesIn(folder_)) names.push_back(file.filename().u8string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"BERLIN.RTF", "filler"}));
}
#endif

}  // namespace
}  // namespace varerazezidedev
