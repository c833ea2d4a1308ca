// Whole documents, byte for byte, against the golden files in golden/: what
// the companion writes for a set of entries that between them reach every
// part of the layouts (both styles, both notations, the four hemispheres,
// a zone other than MEZ, no summer time, two-digit rises, polar days and
// nights, a Julian year, braces in the place name) and one calendar and one
// spreadsheet file. A change to one is a change of what users get: made
// with scripts/regenerate-golden-documents.sh and justified in its commit
// (golden/README.md).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/Companion.h"
#include "tests/support/DocumentChecks.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TemporaryFolder.h"

namespace varerazezidedev {
namespace {

namespace fs = std::filesystem;

// Relative to tests/documents, where the test runs.
const fs::path goldenFolder = "golden";

struct GoldenCase {
    const char* golden;  // the file in golden/
    const char* written;  // the file the companion writes, UTF-8
    std::vector<std::string> arguments;
};

const std::vector<std::string> berlin = {"--ortsname", "BERLIN", "--jahr", "2008",
                                         "--breitengrad", "52.3100", "--laengengrad", "13.2400"};
const std::vector<std::string> tromso = {"--ortsname", "TROMS\xC3\x98", "--jahr", "2026",
                                         "--breitengrad", "69.3900", "--laengengrad", "18.5700"};

std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

const GoldenCase cases[] = {
    {"berlin-2008-small.RTF", "BERLIN.RTF", berlin},
    {"berlin-2008-large.RTF", "BERLIN.RTF", with(berlin, {"--grosse-schrift"})},
    {"berlin-2008-decimal-large.RTF", "BERLIN.RTF",
     {"--ortsname", "BERLIN", "--jahr", "2008", "--breitengrad", "52.5166", "--laengengrad", "13.4000",
      "--system", "10", "--grosse-schrift"}},
    // Rises of two hour digits in winter, condensed in both styles.
    {"reykjavik-2026-small.RTF", "REYKJAVIK.RTF",
     {"--ortsname", "REYKJAVIK", "--jahr", "2026", "--breitengrad", "64.0800", "--laengengrad",
      "21.5600", "--west", "--zeitzone", "0", "--ohne-sommerzeit"}},
    {"reykjavik-2026-large.RTF", "REYKJAVIK.RTF",
     {"--ortsname", "REYKJAVIK", "--jahr", "2026", "--breitengrad", "64.0800", "--laengengrad",
      "21.5600", "--west", "--zeitzone", "0", "--ohne-sommerzeit", "--grosse-schrift"}},
    // Days without a set in summer and without a rise in winter.
    {"tromso-2026-small.RTF", "TROMS\xC3\x98.RTF", tromso},
    {"julian-1500-small.RTF", "BERLIN.RTF",
     {"--ortsname", "BERLIN", "--jahr", "1500", "--breitengrad", "52.3100", "--laengengrad", "13.2400"}},
    {"sydney-2026-small.RTF", "SYDNEY {1}.RTF",
     {"--ortsname", "SYDNEY {1}", "--jahr", "2026", "--breitengrad", "33.5200", "--laengengrad",
      "151.1300", "--sued", "--zeitzone", "10", "--ohne-sommerzeit"}},
    {"berlin-2008.ics", "BERLIN.ics", with(berlin, {"--format", "ics"})},
    {"tromso-2026.csv", "TROMS\xC3\x98.csv", with(tromso, {"--format", "csv"})},
};

// gtest names a failing case by its golden file.
void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.golden; }

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where two documents first differ, as a reader finds it: the line (from 1)
// and both versions of it.
std::string firstDifference(const std::string& want, const std::string& got) {
    std::size_t at = 0;
    while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
    const std::size_t lineStart = want.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    const auto lineAt = [from](const std::string& text) {
        return from < text.size() ? text.substr(from, text.find('\r', from) - from) : "(end)";
    };
    const auto line = 1 + std::count(want.begin(), want.begin() + static_cast<std::ptrdiff_t>(from), '\n');
    std::ostringstream text;
    text << "first difference in line " << line << " (byte " << at << ")\n  want: " << lineAt(want)
         << "\n  got:  " << lineAt(got) << "\n  sizes: want " << want.size() << ", got " << got.size();
    return text.str();
}

bool regenerating() {
    const char* flag = std::getenv("VARERAZEZIDEDEV_REGENERATE_GOLDEN");
    return flag != nullptr && std::string(flag) == "1";
}

class GoldenDocument : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenDocument, IsWrittenByteForByte) {
    const GoldenCase& c = GetParam();
    testing::TemporaryFolder folder("varerazezidedev-golden-");
    // A fixed clock: the calendar file's DTSTAMP is the only time a
    // document holds.
    testing::FakePlatform platform;
    std::ostringstream out, err;
    ASSERT_EQ(runCompanion(with(c.arguments, {"--ordner", folder.text()}), platform, out, err),
              companionSaved)
        << err.str();
    ASSERT_EQ(folder.fileNames(), std::vector<std::string>{c.written});
    const std::string got = contentOf(folder.path() / fs::u8path(c.written));
    // Whatever the golden file says, the document must be one a reader takes.
    const std::string ending = fs::path(c.golden).extension().string();
    const std::string fault = ending == ".ics"   ? testing::calendarFault(got)
                              : ending == ".csv" ? testing::spreadsheetFault(got)
                                                 : testing::readRtf(got).fault;
    EXPECT_EQ(fault, "") << c.golden;
    const fs::path golden = goldenFolder / c.golden;
    if (regenerating()) {
        std::ofstream(golden, std::ios::binary) << got;
        std::cout << "regenerated " << golden.string() << "\n";
        return;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing: scripts/regenerate-golden-documents.sh";
    const std::string want = contentOf(golden);
    EXPECT_TRUE(got == want) << c.golden << ": " << firstDifference(want, got);
}

INSTANTIATE_TEST_SUITE_P(Documents, GoldenDocument, ::testing::ValuesIn(cases),
                         [](const auto& info) {
                             std::string name = info.param.golden;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace varerazezidedev
