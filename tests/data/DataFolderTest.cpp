// The data folder delivered beside the program: the help text must fit the
// help window's list and its code page, the map must fit the map window,
// and the gazetteer's zones must be zones of the database the program reads.

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/TimeZoneDatabase.h"

#include <fstream>
#include <iterator>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace varerazezidedev;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a text whose every line ends in CR LF; false when a line
// ends otherwise.
bool splitCrLfLines(const std::string& text, std::vector<std::string>& lines) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) return false;
        const std::string line = text.substr(start, end - start);
        if (line.find_first_of("\r\n") != std::string::npos) return false;
        lines.push_back(line);
        start = end + 2;
    }
    return true;
}

TEST(HelpText, FitsTheHelpListInWindows1252WithCrLf) {
    const std::string text = readFile(std::string(DATA_FOLDER) + "/Info.txt");
    ASSERT_FALSE(text.empty()) << "want DatenA/Info.txt";
    std::vector<std::string> lines;
    ASSERT_TRUE(splitCrLfLines(text, lines)) << "want CR LF after every line";
    EXPECT_LE(lines.size(), 250u) << "the help window shows 250 lines";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 75u) << "line " << i + 1 << " is too wide for the list";
        for (unsigned char c : lines[i]) {
            // A UTF-8 lead byte for Latin letters (0xC3) followed by a
            // continuation byte means the file was saved in the wrong code
            // page; bytes below 0x20 and the undefined Windows-1252 codes
            // never belong in the text.
            EXPECT_FALSE(c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F ||
                         c == 0x90 || c == 0x9D)
                << "line " << i + 1 << " holds byte " << int(c);
        }
        EXPECT_EQ(lines[i].find("\xC3"), std::string::npos)
            << "line " << i + 1 << " looks like UTF-8";
    }
    EXPECT_NE(text.find("L\xE4ngengrad"), std::string::npos) << "want umlauts as Windows-1252";
}

// Width and height from the first start-of-frame marker of a JPEG file.
bool jpegSize(const std::string& bytes, int& width, int& height) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8) {
        return false;
    }
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::size_t i = 2;
    while (i + 9 < bytes.size()) {
        if (at(i) != 0xFF) return false;
        const unsigned char marker = at(i + 1);
        const std::size_t length = at(i + 2) * 256u + at(i + 3);
        if (marker >= 0xC0 && marker <= 0xC3) {
            height = at(i + 5) * 256 + at(i + 6);
            width = at(i + 7) * 256 + at(i + 8);
            return true;
        }
        i += 2 + length;
    }
    return false;
}

TEST(MapPicture, FitsTheMapWindow) {
    const std::string bytes = readFile(std::string(DATA_FOLDER) + "/Zeitzonenkarte.jpg");
    int width = 0;
    int height = 0;
    ASSERT_TRUE(jpegSize(bytes, width, height)) << "want a JPEG picture";
    // The window is 1020 x 707 and shows the picture unscaled at (10, 10).
    EXPECT_LE(width, 1000);
    EXPECT_LE(height, 687);
    EXPECT_GE(width, 900) << "want a picture that fills the window";
    EXPECT_LT(bytes.size(), 400u * 1024u);
}

// Every zone that a place of the gazetteer names is one the program loads:
// a zone renamed in a newer database would otherwise refuse the places of
// that zone with the zone's message.
TEST(Gazetteer, EveryZoneOfItsPlacesIsInTheDatabase) {
    const std::string bytes = readFile(std::string(DATA_FOLDER) + "/Orte.dat");
    ASSERT_GT(bytes.size(), 1000u) << "want DatenA/Orte.dat";
    // The zones are the file's third part (tools/gazetteer/make-gazetteer.py),
    // each the offset of its name among the texts.
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
        return value;
    };
    const std::size_t header = bytes.find('\0') / 4 * 4 + 4;
    const std::size_t zoneCount = number(header + 16), zoneOffset = number(header + 20);
    const std::size_t texts = number(header + 44);
    std::vector<std::string> zones;
    for (std::size_t i = 0; i < zoneCount; ++i) {
        const std::size_t name = texts + number(zoneOffset + 4 * i);
        zones.push_back(bytes.substr(name + 2, number(name) & 0xFFFF));
    }
    EXPECT_GT(zones.size(), 300u);
    const std::string folder = timeZoneFolder(std::string(PROGRAM_FOLDER) + pathSeparator);
    for (const std::string& zone : zones) {
        EXPECT_EQ(loadTimeZone(folder, zone).status, TimeZoneLoad::Status::Loaded) << zone;
    }
}

}  // namespace
