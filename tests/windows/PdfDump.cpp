// Writes the PDF year tables of fixed entries and a fixed clock through the
// companion's whole run, one folder per case: the Windows build's files
// must be the native build's, byte for byte.
//
// Usage: pdf_dump FOLDER

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Companion.h"
#include "tests/support/FakePlatform.h"

int main(int argc, char** argv) {
    using namespace varerazezidedev;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    struct Case {
        const char* key;
        std::vector<std::string> arguments;
    };
    const std::vector<std::string> large = {"--grosse-schrift"};
    const Case cases[] = {
        {"berlin", {"--ortsname", "BERLIN", "--jahr", "2026", "--breitengrad", "52.3100",
                    "--laengengrad", "13.2400"}},
        {"reykjavik", {"--ortsname", "REYKJAVIK", "--jahr", "2026", "--breitengrad", "64.0800",
                       "--laengengrad", "21.5600", "--west", "--zeitzone", "0", "--ohne-sommerzeit"}},
        {"tromso", {"--ortsname", "TROMS\xC3\x98", "--jahr", "2026", "--breitengrad", "69.3900",
                    "--laengengrad", "18.5700"}},
        {"munich-1500", {"--ortsname", "M\xC3\x9CNCHEN (ISAR)", "--jahr", "1500", "--breitengrad",
                         "48.0814", "--laengengrad", "11.3431", "--zeitzone", "5.5"}},
        // 35 wide letters: both headings set smaller to fit their line.
        {"wide-name", {"--ortsname", "W\xC3\x9CSTENWALDWIESE W\xC3\x96RMLITZ (WESTWALD)", "--jahr", "2026",
                       "--breitengrad", "51.2900", "--laengengrad", "11.5800", "--horizont", "amtlich"}},
    };
    int failures = 0;
    for (const Case& c : cases) {
        for (const bool largePrint : {false, true}) {
            const std::string key = std::string(c.key) + (largePrint ? "-large" : "-small");
            const std::filesystem::path folder = std::filesystem::u8path(argv[1]) / key;
            std::filesystem::create_directories(folder);
            std::vector<std::string> arguments = c.arguments;
            if (largePrint) arguments.insert(arguments.end(), large.begin(), large.end());
            arguments.insert(arguments.end(), {"--format", "pdf", "--ordner", folder.u8string()});
            testing::FakePlatform platform;  // the clock of every case: 2008-01-06 08:05:03 UTC
            std::ostringstream out, err;
            if (runCompanion(arguments, platform, out, err) != companionSaved) {
                std::fprintf(stderr, "%s: %s\n", key.c_str(), err.str().c_str());
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
