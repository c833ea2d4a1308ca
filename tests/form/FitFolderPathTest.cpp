// The save notice fitted to its line by leaving out the folder's front,
// then the whole folder.

#include <gtest/gtest.h>

#include <string>

#include "form/FitFolderPath.h"

namespace varerazezidedev {
namespace {

// Every character one pixel wide: a width is a count of characters.
int countCharacters(const std::string& text) { return static_cast<int>(text.size()); }

TEST(FitFolderPath, LeavesOutFrontFoldersThenTheFolderNeverTheFileName) {
    const std::string E(1, ellipsis);
    struct Case { const char* folder; char separator; int width; std::string want; const char* what; };
    const Case cases[] = {
        {"~/Dokumente/", '/', 33, "speichere: ~/Dokumente/BERLIN.RTF", "fits whole"},
        {"", '/', 10, "speichere: BERLIN.RTF", "no folder: nothing to leave out"},
        {"/home/anna/Dokumente/Agnihotra/", '/', 43,
         "speichere: " + E + "/Dokumente/Agnihotra/BERLIN.RTF", "as few front parts as needed"},
        {"/home/anna/Dokumente/Agnihotra/", '/', 33,
         "speichere: " + E + "/Agnihotra/BERLIN.RTF", "the last folder as long as it fits"},
        {"/home/anna/Dokumente/Agnihotra/", '/', 32, "speichere: " + E + "/BERLIN.RTF",
         "then the whole folder goes"},
        {"/home/anna/Dokumente/Agnihotra/", '/', 10, "speichere: " + E + "/BERLIN.RTF",
         "too narrow: the file name stays whole"},
        {"C:\\Users\\anna\\OneDrive\\Dokumente\\", '\\', 42,
         "speichere: " + E + "\\OneDrive\\Dokumente\\BERLIN.RTF", "Windows separators"},
        {"~/Dokumente/", '/', 32, "speichere: " + E + "/BERLIN.RTF",
         "'~' is no wider than the ellipsis: the whole folder goes"},
        {"Dokumente\\", '\\', 5, "speichere: " + E + "\\BERLIN.RTF", "a folder of one part"},
        {"/srv/a\\b/", '/', 27, "speichere: " + E + "/a\\b/BERLIN.RTF",
         "a backslash is part of a Linux folder's name"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitFolderPath(countCharacters, "speichere: ", c.folder, "BERLIN.RTF", c.separator,
                                c.width),
                  c.want)
            << c.what;
    }
}

// Widths are measured, not counted: wide letters in the front folders make
// more of them go.
TEST(FitFolderPath, MeasuresInTheLinesFont) {
    const MeasureText wideW = [](const std::string& text) {
        int width = 0;
        for (char c : text) width += c == 'W' ? 10 : 1;
        return width;
    };
    // "x/WW/y/F" is 26 wide, "…/WW/y/F" as wide ("x" stays), "…/y/F" 5.
    EXPECT_EQ(fitFolderPath(wideW, "", "x/WW/y/", "F", '/', 25),
              std::string(1, ellipsis) + "/y/F");
}

}  // namespace
}  // namespace varerazezidedev
