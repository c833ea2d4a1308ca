// Paths at the file system's boundary: the extended-length form of Windows
// paths, and files and folders beyond 260 characters made, read, replaced
// and found through the functions every file of the program goes through.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/FileNames.h"
#include "platform/Platform.h"
#include "tests/support/TemporaryFolder.h"

namespace varerazezidedev {
namespace {

TEST(ExtendedLengthPath, AbsolutePathsTakeTheLongFormInTheShapeWindowsGivesThem) {
    struct Case {
        const char* path;
        const char* expected;
        const char* what;
    };
    const Case cases[] = {
        {R"(C:\Users\Anna\Documents\K)" "\xC3\x96" "LN.RTF",
         R"(\\?\C:\Users\Anna\Documents\K)" "\xC3\x96" "LN.RTF", "a drive path, UTF-8 kept"},
        {R"(c:\)", R"(\\?\c:\)", "the root of a drive, with its separator"},
        {R"(C:\Programs\Varerazezidedev\)", R"(\\?\C:\Programs\Varerazezidedev\)",
         "a folder keeps its trailing separator"},
        {"C:/Users/Anna/x.pdf", R"(\\?\C:\Users\Anna\x.pdf)", "forward slashes"},
        {R"(C:\a\\b\.\c)", R"(\\?\C:\a\b\c)", "a doubled separator and a ."},
        {R"(C:\bin\..\share\varerazezidedev\DatenA\)", R"(\\?\C:\share\varerazezidedev\DatenA\)",
         "a .. climbs one folder"},
        {R"(C:\..\..\a)", R"(\\?\C:\a)", "a .. at the root stays there"},
        {R"(C:\a\b\..)", R"(\\?\C:\a)", "a .. at the end"},
        {R"(\\server\share\Tabellen\BERLIN.RTF)", R"(\\?\UNC\server\share\Tabellen\BERLIN.RTF)",
         "a network path"},
        {R"(\\server\share\..\x)", R"(\\?\UNC\server\share\x)", "a .. does not climb above the share"},
        {R"(\\?\C:\a\..\b)", R"(\\?\C:\a\..\b)", "the long form already: as it is"},
        {R"(\\.\COM1)", R"(\\.\COM1)", "a device"},
        {R"(DatenA\Info.txt)", R"(DatenA\Info.txt)", "relative"},
        {R"(C:a.txt)", R"(C:a.txt)", "a drive without a root: relative to that drive's folder"},
        {R"(\Users\Anna)", R"(\Users\Anna)", "a root without a drive"},
        {R"(\\server)", R"(\\server)", "a server without a share"},
        {"", "", "empty"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(extendedLengthPath(c.path), c.expected) << c.what << ": " << c.path;
    }
}

// A program folder of 300 characters: every step that a document, the help
// text and the zone files take works there.
TEST(FileNames, FilesBeyondTwoHundredSixtyCharacters) {
    const testing::TemporaryFolder root("long-paths-");
    const std::string sep(1, pathSeparator);
    std::string folder = root.text() + sep;
    while (folder.size() < 300) folder += std::string(60, 'a') + "\xC3\xA4" + sep;
    ASSERT_GT(folder.size(), 300u);

    ASSERT_TRUE(createFolders(folder)) << folder;
    EXPECT_TRUE(isFolder(folder));
    EXPECT_TRUE(createFolders(folder)) << "a folder that is there already";

    const std::string temporary = folder + "K\xC3\x96LN.RTF.1.tmp";
    const std::string document = folder + "K\xC3\x96LN.RTF";
    std::FILE* stream = createNewFile(temporary);
    ASSERT_NE(stream, nullptr) << temporary;
    std::fputs("{\\rtf1}", stream);
    std::fclose(stream);
    EXPECT_EQ(createNewFile(temporary), nullptr) << "the name is taken";
    EXPECT_EQ(errno, EEXIST);
    ASSERT_TRUE(replaceFile(temporary, document));

    std::string bytes;
    ASSERT_TRUE(readWholeFile(document, bytes));
    EXPECT_EQ(bytes, "{\\rtf1}");
    EXPECT_FALSE(isFolder(document)) << "a file is no folder";
    removeFile(document);
    EXPECT_FALSE(readWholeFile(document, bytes)) << "removed";
    EXPECT_FALSE(isFolder(folder + "nicht-da" + sep));
}

}  // namespace
}  // namespace varerazezidedev
