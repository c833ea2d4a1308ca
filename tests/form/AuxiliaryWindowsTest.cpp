// "Hilfe" and "Zeitzonenkarte": the help lines, the two windows, and the
// main form doing nothing while one of them is open.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "form/AuxiliaryWindows.h"
#include "form/MainForm.h"
#include "toolkit/ControlIds.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ScriptedToolkit.h"

namespace varerazezidedev {
namespace {

using testing::FakePlatform;
using testing::ScriptedToolkit;
using testing::ScriptedWindow;
namespace fs = std::filesystem;

using HelpLines = std::array<std::string, helpLineCount + 1>;

// The array is filled with a marker first, so a row that readHelpLines leaves untouched shows up
// as unread instead of passing for an empty line. Row 0 is not looked at: the text's lines count
// from 1.
HelpLines read(const std::string& bytes) {
    HelpLines lines;
    lines.fill("unread");
    readHelpLines(bytes, lines);
    return lines;
}

std::string numberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    return text;
}

// One rule covers CR LF and a lone CR: the byte behind the CR is skipped unread. For CR LF that is
// the line feed, for eins CR zwei it is the z, which leaves wei. The case with the zero byte
// passes its length of 10, since the literal alone would end at the zero.
TEST(HelpLines, LineEndsAndTheEndOfTheText) {
    struct Case { std::string bytes; std::vector<std::string> first; const char* what; };
    const Case cases[] = {
        {"eins\r\nzwei\r\ndrei", {"eins", "zwei", "drei", ""}, "CR LF"},
        {"eins\nzwei\ndrei\n", {"eins", "zwei", "drei", ""}, "LF gives the same rows"},
        {"eins\rzwei\rdrei", {"eins", "wei", "rei", ""}, "a CR takes the next byte with it"},
        {std::string("ei\0ns\nzwei", 10), {"ei", "ns", "zwei", ""}, "a zero byte ends a line"},
        {"\r\n\r\nText", {"", "", "Text"}, "empty lines"},
        {"", {"", ""}, "empty file"},
    };
    for (const Case& c : cases) {
        const HelpLines lines = read(c.bytes);
        for (std::size_t i = 0; i < c.first.size(); ++i) {
            EXPECT_EQ(lines[i + 1], c.first[i]) << c.what << ", line " << i + 1;
        }
        // The last row must be empty, not unread: the reader also clears the rows behind the end
        // of the text.
        EXPECT_EQ(lines[helpLineCount], "") << c.what;
    }
    const HelpLines three = read(numberedLines(3));
    EXPECT_EQ(three[3], "Zeile 3");
    EXPECT_EQ(three[4], "");
    // 300 lines are more than the array takes, so the reader has to stop at its last row instead
    // of writing behind the array.
    const HelpLines many = read(numberedLines(300));
    EXPECT_EQ(many[250], "Zeile 250") << "the first 250 lines only";
    // Of the 70000 characters 63999 are kept and the rest of the line is dropped: row 2 holds
    // next, not the remaining 6001 characters.
    const HelpLines longLine = read(std::string(70000, 'x') + "\nnext");
    EXPECT_EQ(longLine[1].size(), 63999u);
    EXPECT_EQ(longLine[2], "next");
}

// Runs the whole program in a temporary folder against a scripted toolkit and a fake platform. A
// test first queues the user's actions, then calls run(), which plays them until the program ends,
// and afterwards reads the windows, the messages and the form as it was recorded at the waits.
class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(folder_ + "/DatenA");
        // The platform gives its folder with the slash at the end, unlike folder_.
        platform.folder = folder_ + "/";
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // program reads it. Binary mode keeps CR and LF as given, and a second call replaces the
    // former text.
    void writeHelp(const std::string& bytes) {
        std::ofstream(folder_ + "/DatenA/Info.txt", std::ios::binary) << bytes;
    }
    int run() { return runProgram(state, toolkit, platform); }

    ProgramState state;
    ScriptedToolkit toolkit;
    FakePlatform platform;
    testing::TemporaryFolder temporary_{"varerazezidedev-data-"};
    // Taken from temporary_, which therefore has to be declared before it: members are initialised
    // in the order of their declaration.
    std::string folder_ = temporary_.text();
};

// The script opens the help window, works on the form behind it, closes the help and then uses
// Neustart and Ende. The checks tell three outcomes apart: actions dropped and counted, the main
// window's close box delivered but without effect, and Neustart acting again.
TEST_F(DataFolder, HelpWindowShows250RowsAndIgnoresTheMainFormUntilClosed) {
    writeHelp("Hilfe zu Varerazezidedev\r\nZweite Zeile\r\nDritte Zeile\r\n");
    toolkit.type(ids::PlaceNameField, "BERLIN");
    toolkit.click(ids::HelpButton);
    // The form takes nothing while the help window is open.
    toolkit.click(ids::CalculateButton);
    toolkit.type(ids::YearField, "1999");
    toolkit.click(ids::DecimalOption);
    toolkit.closeBox(ids::MainWindow);
    toolkit.closeBox(ids::HelpWindow);
    toolkit.click(ids::RestartButton);
    toolkit.click(ids::EndButton);
    EXPECT_EQ(run(), 0);

    const ScriptedWindow& window = toolkit.windows.at(ids::HelpWindow);
    EXPECT_EQ(window.title, "Info");
    EXPECT_EQ(std::vector<int>({window.x, window.y, window.width, window.height}), std::vector<int>({129, 3, 542, 495}));
    EXPECT_EQ(window.kind, WindowKind::Resizable);
    const auto& list = toolkit.controlAtWait(3, ids::HelpList);
    EXPECT_EQ(std::vector<int>({list.x, list.y, list.width, list.height}), std::vector<int>({20, 10, 500, 470}));
    // There are 250 rows although the file has three lines; the row behind the third is there, but
    // empty.
    ASSERT_EQ(list.lines.size(), 250u);
    EXPECT_EQ(list.lines[0], "Hilfe zu Varerazezidedev");
    EXPECT_EQ(list.lines[2], "Dritte Zeile");
    EXPECT_EQ(list.lines[3], "");
    // Lost: the click, the typing and the option; the main window's close
    // box reaches the program, which does nothing with it meanwhile.
    EXPECT_EQ(toolkit.ignoredActions, 3);
    EXPECT_FALSE(toolkit.controlAtWait(2, ids::HelpList).lines.empty()) << "the wait went on";
    const std::size_t afterHelp = 6;
    EXPECT_TRUE(toolkit.windows.at(ids::MainWindow).inputEnabled);
    EXPECT_EQ(toolkit.controlAtWait(afterHelp, ids::YearField).text, "2008") << "nothing typed behind the help window";
    // The click on DecimalOption was lost, so the preset 60er choice is still set.
    EXPECT_EQ(toolkit.controlAtWait(afterHelp, ids::SexagesimalOption).state, 1);
    EXPECT_TRUE(toolkit.messages.empty()) << "Berechnen started nothing, then or afterwards";
    EXPECT_TRUE(toolkit.progressHistory.empty());
    EXPECT_FALSE(toolkit.windows.at(ids::HelpWindow).open);
    EXPECT_EQ(toolkit.windows.at(ids::MainWindow).openings, 2) << "only Neustart rebuilt the form";
}

TEST_F(DataFolder, HelpFileChangedBetweenOpeningsAndMissingFile) {
    writeHelp("alt\r\n");
    toolkit.click(ids::HelpButton);
    // The hook changes the file while the script runs, and the number of recorded waits tells how
    // far it has come. With two recorded the first help window is open, with four the second, so a
    // change shows at the next opening: the text is read anew each time.
    toolkit.onEvent([&] {
        if (toolkit.formAtWait.size() == 2) writeHelp("neu\r\n");
        if (toolkit.formAtWait.size() == 4) fs::remove(folder_ + "/DatenA/Info.txt");
    });
    toolkit.closeBox(ids::HelpWindow);
    toolkit.click(ids::HelpButton);
    toolkit.closeBox(ids::HelpWindow);
    toolkit.click(ids::HelpButton);
    toolkit.closeBox(ids::HelpWindow);  // closes the empty window, not the program
    toolkit.click(ids::EndButton);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(toolkit.controlAtWait(1, ids::HelpList).lines.at(0), "alt");
    EXPECT_EQ(toolkit.controlAtWait(3, ids::HelpList).lines.at(0), "neu");
    // A missing file adds no rows at all, whereas a file of three lines gives 250 rows, most of
    // them empty.
    EXPECT_TRUE(toolkit.controlAtWait(5, ids::HelpList).lines.empty()) << "no file: an empty list";
    ASSERT_EQ(toolkit.messages.size(), 1u) << "and a message";
    EXPECT_EQ(toolkit.messages[0].text, "Der Hilfetext " + state.startup.dataFolder +
                                            "Info.txt l\xE4sst sich nicht lesen. Es gibt sie nicht.");
    EXPECT_TRUE(toolkit.hasControl(ids::EndButton) || !toolkit.scriptRanDry);
    EXPECT_FALSE(toolkit.scriptRanDry) << "the program ended by Ende";
}

#ifndef _WIN32
// A pipe, a device or a file too large in the place of the help text or the
// map: the window opens empty at once, with a message that names the file.
TEST_F(DataFolder, HelpAndMapThatAreNoFilesOfTheirKind) {
    const std::string help = folder_ + "/DatenA/Info.txt";
    const std::string map = folder_ + "/DatenA/Zeitzonenkarte.jpg";
    // A pipe without a writer would block its reader and /dev/zero never ends, so neither may be
    // read to its end: run() would not return. Both calls exist on POSIX systems, hence the
    // condition around this test.
    ASSERT_EQ(mkfifo(help.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", map);
    toolkit.click(ids::HelpButton);
    toolkit.closeBox(ids::HelpWindow);
    toolkit.click(ids::MapButton);
    toolkit.closeBox(ids::MapWindow);
    toolkit.onEvent([&] {
        if (toolkit.formAtWait.size() == 4) {
            fs::remove(help);
            std::ofstream(help, std::ios::binary) << "x";
            // Extends the single byte with zeros to 17 << 20 = 17825792 bytes, which is enough to
            // be refused as too large.
            fs::resize_file(help, 17 << 20);
        }
    });
    toolkit.click(ids::HelpButton);
    toolkit.closeBox(ids::HelpWindow);
    toolkit.click(ids::EndButton);
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(toolkit.messages.size(), 3u);
    EXPECT_EQ(toolkit.messages[0].title, "Achtung!");
    EXPECT_EQ(toolkit.messages[0].text,
              "Der Hilfetext " + help + " l\xE4sst sich nicht lesen. Sie ist keine gew\xF6hnliche Datei.");
    EXPECT_EQ(toolkit.messages[1].text, "Die Karte " + map + " l\xE4sst sich nicht lesen, oder sie ist kein JPEG-Bild.");
    EXPECT_EQ(toolkit.messages[2].text, "Der Hilfetext " + help + " l\xE4sst sich nicht lesen. Sie ist zu gro\xDF.");
    EXPECT_TRUE(toolkit.controlAtWait(1, ids::HelpList).lines.empty());
    EXPECT_FALSE(toolkit.scriptRanDry) << "the program ended by Ende";
}
#endif

// Escape closes the help and the map window, as their close boxes do; in
// the main form it does nothing.
TEST_F(DataFolder, EscapeClosesTheHelpAndTheMapButNotTheForm) {
    writeHelp("Hilfe\r\n");
    // If Escape ended the form here, the rest of the script would not be played and the checks
    // below would find no help or map window.
    toolkit.pressEscape(ids::MainWindow);
    toolkit.click(ids::HelpButton);
    toolkit.pressEscape(ids::MainWindow);  // the form takes nothing meanwhile
    toolkit.pressEscape(ids::HelpWindow);
    toolkit.click(ids::MapButton);
    toolkit.pressEscape(ids::MapWindow);
    toolkit.click(ids::EndButton);
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(toolkit.scriptRanDry) << "the program ended by Ende";
    EXPECT_FALSE(toolkit.windows.at(ids::HelpWindow).open);
    EXPECT_FALSE(toolkit.windows.at(ids::MapWindow).open);
    EXPECT_EQ(toolkit.windows.at(ids::HelpWindow).openings, 1);
    EXPECT_EQ(toolkit.windows.at(ids::MapWindow).openings, 1);
    EXPECT_EQ(toolkit.windows.at(ids::MainWindow).openings, 1);
}

// The first opening finds the picture, the second does not. In between, the form behind the map
// has to stay as it was, and after the second closing it has to take typing again.
TEST_F(DataFolder, MapWindowCentredWithThePictureAtItsOwnSize) {
    // The first bytes of a JPEG file are enough here for the window to get its picture control.
    std::ofstream(folder_ + "/DatenA/Zeitzonenkarte.jpg", std::ios::binary) << "\xFF\xD8\xFF";
    toolkit.click(ids::MapButton);
    toolkit.closeBox(ids::MainWindow);  // does nothing, like everything done to the form meanwhile
    toolkit.type(ids::YearField, "1999");
    toolkit.closeBox(ids::MapWindow);
    fs::path missing = folder_ + "/DatenA/Zeitzonenkarte.jpg";
    // The path is captured by reference and has to live until run() returns. The file is removed
    // once four waits are recorded, before the map is opened again.
    toolkit.onEvent([&] { if (toolkit.formAtWait.size() == 4) fs::remove(missing); });
    toolkit.click(ids::MapButton);
    toolkit.closeBox(ids::MapWindow);
    toolkit.type(ids::YearField, "2010");
    toolkit.click(ids::EndButton);
    EXPECT_EQ(run(), 0);
    // Typing into the blocked form is counted as ignored. The main window's close box is not,
    // because it is delivered and then has no effect.
    EXPECT_EQ(toolkit.ignoredActions, 1);
    EXPECT_EQ(toolkit.controlAtWait(4, ids::YearField).text, "2008") << "nothing typed behind the map";

    const ScriptedWindow& window = toolkit.windows.at(ids::MapWindow);
    EXPECT_EQ(window.title, "Zeitzonenkarte");
    EXPECT_EQ(window.kind, WindowKind::FixedCentred);
    EXPECT_EQ(std::vector<int>({window.width, window.height}), std::vector<int>({1020, 707}));
    const auto& picture = toolkit.controlAtWait(1, ids::MapPicture);
    EXPECT_EQ(std::vector<int>({picture.x, picture.y}), std::vector<int>({10, 10}));
    // Compared as paths, so the kind of separator makes no difference where the system has two.
    EXPECT_EQ(fs::path(picture.text), fs::path(missing));
    EXPECT_FALSE(toolkit.formAtWait.at(5).empty());
    // Searched by hand, because the picture control is expected to be absent from this wait.
    bool pictureShownSecondTime = false;
    for (const auto& c : toolkit.formAtWait.at(5)) pictureShownSecondTime |= c.id == ids::MapPicture;
    EXPECT_FALSE(pictureShownSecondTime) << "no picture: the window stays empty";
    EXPECT_EQ(toolkit.windows.at(ids::MainWindow).openings, 1);
    EXPECT_EQ(toolkit.controlAtWait(7, ids::YearField).text, "2010") << "the main form still works";
}

}  // namespace
}  // namespace varerazezidedev
