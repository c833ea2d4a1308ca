// The main form: start-up texts, the control table, presets, "Neustart",
// "Ende", the close box and the two failures that end the program.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "form/FormFields.h"
#include "form/MainForm.h"
#include "toolkit/ControlIds.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/ScriptedToolkit.h"
#include "tests/support/TemporaryFolder.h"

namespace varerazezidedev {
namespace {


using testing::ControlKind;
using testing::FakePlatform;
using testing::ScriptedControl;
using testing::ScriptedToolkit;
using testing::ScriptedWindow;

// The start-up line's date: the version's date of the build (YYYY-MM-DD) as
// day, month and year of the century, "2027-01-04" as "04.01.27".
std::string versionDateLine() {
    // The cuts go by position in YYYY-MM-DD: 8 is the day, 5 the month and 2 the last two digits
    // of the year. A shorter VERSION_DATE would make substr throw, or give a line with parts
    // missing.
    const std::string iso = VERSION_DATE;
    // The umlaut is one Windows-1252 byte, as in the other expected texts of the form. The n after
    // it is no hex digit, so the escape ends there by itself.
    return "letzte Programm\xE4nderung am: " + iso.substr(8, 2) + "." + iso.substr(5, 2) + "." +
           iso.substr(2, 2);
}

// One program with everything it touches. A test scripts the toolkit and sets the platform first,
// calls run() for the exit code, and then reads what was recorded, since all three members outlive
// the run.
struct Program {
    ProgramState state;
    ScriptedToolkit toolkit;
    FakePlatform platform;
    int run() { return runProgram(state, toolkit, platform); }
};

// The cases stand on both sides of each change: 11:59:59 is still morning and 12:00:00 is day,
// 16:59 and 17:00 part day from evening, 19:59 and 20:00 part evening from night. 0:30 is morning
// again, so the night greeting stops at midnight.
TEST(MainForm, GreetingFollowsTheStartHour) {
    struct Case { int hour, minute, second; const char* greeting; };
    const Case cases[] = {
        {11, 59, 59, "Guten Morgen "}, {12, 0, 0, "Guten Tag "},   {16, 59, 0, "Guten Tag "},
        {17, 0, 0, "Guten Abend "},    {19, 59, 0, "Guten Abend "}, {20, 0, 0, "Gute Nacht "},
        {0, 30, 0, "Guten Morgen "},   {23, 59, 59, "Gute Nacht "},
    };
    for (const Case& c : cases) {
        FakePlatform platform;
        platform.now.hour = c.hour;
        platform.now.minute = c.minute;
        platform.now.second = c.second;
        const StartupValues values = determineStartupValues(platform);
        // The cast to std::string makes the + join texts, as two plain literals could not be
        // added. The name comes from the fake platform, which this test leaves at its default
        // user.
        EXPECT_EQ(values.greetingText, std::string(c.greeting) + "anna !")
            << c.hour << ":" << c.minute << ":" << c.second;
    }
}

TEST(MainForm, StartUpTextsInTheHintLines) {
    Program p;
    // The order is year, month, day, hour, minute, second. The expected line shows the last three
    // without leading zeros, 9, 5 and 3.
    p.platform.now = {2008, 1, 6, 9, 5, 3};
    // Events are queued before run(), because the program takes them from the script while it
    // runs. The click on "Ende" is what lets run() return.
    p.toolkit.click(ids::EndButton);
    EXPECT_EQ(p.run(), 0);
    const auto& t = p.toolkit;
    // Index 0 is the form as it stood at the first wait for an event, so these are the texts
    // before any action of the user. The ids don't tell the contents: TodayLine holds the greeting
    // and CalendarStatusLine the time.
    EXPECT_EQ(t.controlAtWait(0, ids::TodayLine).text, "Guten Morgen anna !");
    EXPECT_EQ(t.controlAtWait(0, ids::CalendarStatusLine).text, "Es ist: 9 Uhr, 5 Min, 3 Sek.");
    EXPECT_EQ(t.controlAtWait(0, ids::SaveNoticeLine).text, versionDateLine());
}

TEST(MainForm, MissingUserNameLeavesTheBlanksOfTheBuffer) {
    FakePlatform platform;
    platform.user = "";
    const StartupValues values = determineStartupValues(platform);
    // An empty name is not simply left out: 1024 blanks stand between greeting and exclamation
    // mark. The greeting for the hour is still chosen as usual.
    EXPECT_EQ(values.greetingText, "Guten Morgen " + std::string(1024, ' ') + " !");
}

TEST(MainForm, ControlsInCreationOrderWithTheirPlacesAndTexts) {
    Program p;
    p.toolkit.click(ids::EndButton);
    p.run();
    // at() throws if the main window was never opened, which fails the test here instead of
    // comparing an empty record.
    const ScriptedWindow& window = p.toolkit.windows.at(ids::MainWindow);
    EXPECT_EQ(window.title, " Varerazezidedev");
    // The four numbers are compared as one vector, so a failure prints the whole place and size
    // together.
    EXPECT_EQ(std::vector<int>({window.x, window.y, window.width, window.height}), std::vector<int>({0, 0, 325, 420}));
    EXPECT_EQ(window.kind, WindowKind::Resizable);

    using K = ControlKind;
    // The group ties option buttons that exclude each other: 1 the notation, 2 north and south, 3
    // east and west, 4 the print size. 0 stands for a control in no such group.
    struct Row { int id; K kind; int x, y, w, h; std::string text; int group; };
    // The rows follow the order in which the form creates its controls, and the loop below
    // compares by index, so a control added to the form needs its row at the same position.
    // Literals such as "s\xFC" "d" are split because a hex escape would otherwise take the
    // following d, e or digit as part of itself.
    const std::vector<Row> table = {
        {5, K::Label, 5, 15, 60, 20, "Ortsname", 0},
        {6, K::EditField, 75, 10, 230, 20, "", 0},
        {1, K::Label, 5, 40, 50, 20, "Jahr", 0},
        {0, K::EditField, 75, 35, 35, 20, "2008", 0},
        {4, K::Label, 115, 40, 170, 20, "Sommerzeitumstellung", 0},
        {17, K::CheckBox, 275, 30, 30, 30, "Ja", 0},
        {26, K::Frame, 5, 60, 315, 140, "geografische Koordinaten", 0},
        {18, K::Label, 15, 80, 301, 15, "Eingabebeispiele:  9.1030 (60er) und 9.175 (10er): 9\xB0" "10'30''", 0},
        {23, K::OptionButton, 95, 100, 100, 15, "im 10 er - System", 1},
        {25, K::OptionButton, 215, 100, 100, 15, "im 60 er - System ", 1},
        {7, K::Label, 15, 120, 100, 20, "Breitengrad", 0},
        {12, K::EditField, 125, 120, 70, 20, "", 0},
        {13, K::OptionButton, 215, 120, 40, 20, "nord", 2},
        {14, K::OptionButton, 265, 120, 40, 20, "s\xFC" "d", 2},
        {11, K::Label, 15, 145, 80, 20, "L\xE4ngengrad", 0},
        {8, K::EditField, 125, 145, 70, 20, "", 0},
        {9, K::OptionButton, 215, 145, 40, 20, "ost", 3},
        {10, K::OptionButton, 265, 145, 40, 20, "west", 3},
        {15, K::Label, 15, 170, 110, 20, "Zeitzone", 0},
        {16, K::EditField, 125, 170, 190, 20, "1", 0},
        {35, K::OptionButton, 15, 205, 300, 15, " Kleine Schrift.RTF      (2 Seiten im  DIN-A4   Quer-Format)", 4},
        {34, K::OptionButton, 15, 225, 300, 15, " Gro\xDF" "e Schrift.RTF      (4 Seiten im  DIN-A4  L\xE4ngs-Format)", 4},
        {32, K::Button, 15, 245, 90, 25, "Neustart", 0},
        {22, K::Button, 120, 245, 90, 25, "Berechnen", 0},
        {33, K::Button, 225, 245, 90, 25, "Ende", 0},
        {20, K::Button, 15, 275, 90, 25, "Hilfe", 0},
        {21, K::Button, 120, 275, 195, 25, "Zeitzonenkarte", 0},
        {28, K::Frame, 5, 305, 315, 80, "Hinweise", 0},
        {29, K::Label, 15, 320, 290, 20, "Guten Morgen anna !", 0},
        {30, K::Label, 15, 340, 290, 20, "Es ist: 9 Uhr, 5 Min, 3 Sek.", 0},
        {31, K::Label, 15, 360, 290, 20, versionDateLine(), 0},
        {19, K::ProgressBar, 5, 390, 315, 20, "", 0},
    };
    const std::vector<ScriptedControl>& form = p.toolkit.formAtWait.at(0);
    // This must stop the test on a mismatch, since the loop indexes both lists up to the table's
    // length.
    ASSERT_EQ(form.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Row& want = table[i];
        const ScriptedControl& got = form[i];
        // The message gives the position and not the id, because when the order is off the id is
        // the very thing in doubt.
        EXPECT_EQ(got.id, want.id) << "control number " << i;
        EXPECT_EQ(got.kind, want.kind) << "id " << want.id;
        EXPECT_EQ(std::vector<int>({got.x, got.y, got.width, got.height}),
                  std::vector<int>({want.x, want.y, want.w, want.h})) << "id " << want.id;
        EXPECT_EQ(got.text, want.text) << "id " << want.id;
        EXPECT_EQ(got.group, want.group) << "id " << want.id;
    }
    // Edit rules, alignments and the bar's range are not columns of the table, so they are checked
    // on single controls here.
    EXPECT_EQ(p.toolkit.controlAtWait(0, ids::PlaceNameField).rule, EditRule::UpperCase);
    EXPECT_EQ(p.toolkit.controlAtWait(0, ids::YearField).rule, EditRule::DigitsOnly);
    EXPECT_EQ(p.toolkit.controlAtWait(0, ids::LatitudeField).rule, EditRule::AnyText);
    EXPECT_EQ(p.toolkit.controlAtWait(0, ids::PlaceNameLabel).alignment, LabelAlignment::Right);
    EXPECT_EQ(p.toolkit.controlAtWait(0, ids::YearLabel).alignment, LabelAlignment::Centre);
    EXPECT_EQ(p.toolkit.controlAtWait(0, ids::SummerTimeLabel).alignment, LabelAlignment::Centre);
    EXPECT_EQ(p.toolkit.controlAtWait(0, ids::ExampleLabel).alignment, LabelAlignment::Left);
    const ScriptedControl& bar = p.toolkit.controlAtWait(0, ids::ProgressBar);
    // The bar stands at its minimum, 1 of 1 to 370, until a run moves it.
    EXPECT_EQ(std::vector<int>({bar.minimum, bar.maximum, bar.state}), std::vector<int>({1, 370, 1}));
}

// The selected choices of a form, as the ids of the selected options and box.
std::vector<int> selectedChoices(const std::vector<ScriptedControl>& form) {
    // The ids come out in the order of the form's controls, not sorted by number, so an expected
    // list has to be written in creation order.
    std::vector<int> selected;
    for (const ScriptedControl& c : form)
        if ((c.kind == ControlKind::OptionButton || c.kind == ControlKind::CheckBox) && c.state == 1)
            selected.push_back(c.id);
    return selected;
}

// Listed in creation order, 17, 25, 13, 9, 35, to match what selectedChoices returns for a fresh
// form.
const std::vector<int> presetChoices = {ids::SummerTimeBox, ids::SexagesimalOption, ids::NorthOption,
                                        ids::EastOption, ids::SmallPrintOption};

TEST(MainForm, RestartBringsBackDefaultsPresetsAndTheStartTime) {
    Program p;
    // Two seconds before the new year, so that the date, the year and the greeting would all
    // differ between the start and the restart.
    p.platform.now = {2008, 12, 31, 23, 59, 58};
    ScriptedToolkit& t = p.toolkit;
    t.type(ids::PlaceNameField, "berlin");
    t.type(ids::LatitudeField, "52.3100");
    t.type(ids::YearField, "1999");
    t.click(ids::DecimalOption);
    t.click(ids::SouthOption);
    t.click(ids::WestOption);
    t.click(ids::LargePrintOption);
    // The box is ticked by default, so this click clears it. That is why it is absent from the
    // choices expected at wait 8.
    t.click(ids::SummerTimeBox);
    // The program is left running past midnight, then restarted.
    t.onEvent([&] { if (t.formAtWait.size() == 9) p.platform.now = {2009, 1, 1, 0, 0, 5}; });
    // This click is delivered at the ninth wait, after the eight entries above, which is what the
    // size of 9 in the clock change counts on. Another entry above would shift that number and the
    // indexes 8 and 9 below.
    t.click(ids::RestartButton);
    t.click(ids::EndButton);
    EXPECT_EQ(p.run(), 0);

    // Ten waits: eight entries, the restart and the end. Snapshot 8 is the filled form just before
    // the restart, snapshot 9 the rebuilt one.
    ASSERT_EQ(t.formAtWait.size(), 10u);
    EXPECT_EQ(selectedChoices(t.formAtWait[0]), presetChoices);
    EXPECT_EQ(t.controlAtWait(8, ids::PlaceNameField).text, "BERLIN");
    EXPECT_EQ(selectedChoices(t.formAtWait[8]),
              std::vector<int>({ids::DecimalOption, ids::SouthOption, ids::WestOption, ids::LargePrintOption}));
    // After "Neustart": defaults with the new date, presets, start-up texts
    // of the program's start, a new window at the top-left corner.
    const std::size_t after = 9;
    EXPECT_EQ(t.controlAtWait(after, ids::PlaceNameField).text, "");
    EXPECT_EQ(t.controlAtWait(after, ids::LatitudeField).text, "");
    // The year is read from the clock anew, so neither the typed 1999 nor the 2008 of the start
    // survives.
    EXPECT_EQ(t.controlAtWait(after, ids::YearField).text, "2009");
    EXPECT_EQ(t.controlAtWait(after, ids::TimeZoneField).text, "1");
    EXPECT_EQ(p.state.formValues.todayText, "2009,01,01");
    EXPECT_EQ(selectedChoices(t.formAtWait[after]), presetChoices);
    // The greeting and the time are those determined at 23:59:58. Worked out again at 0:00:05, the
    // greeting would be "Guten Morgen".
    EXPECT_EQ(t.controlAtWait(after, ids::TodayLine).text, "Gute Nacht anna !");
    EXPECT_EQ(t.controlAtWait(after, ids::CalendarStatusLine).text, "Es ist: 23 Uhr, 59 Min, 58 Sek.");
    EXPECT_EQ(t.controlAtWait(after, ids::ProgressBar).state, 1);
    EXPECT_EQ(t.windows.at(ids::MainWindow).openings, 2);
    EXPECT_EQ(t.keyboardInits, 2) << "the keyboard is checked at every build of the form";
    EXPECT_EQ(t.windows.at(ids::MainWindow).x, 0);
    EXPECT_EQ(t.windows.at(ids::MainWindow).y, 0);
}

// What the run is given: a fresh form reads as the presets the companion
// starts from, and every field and choice the user changes reaches it, the
// place name and the year under their fields' rules.
TEST(MainForm, TheEntriesReadFromTheFormAreThePresetsAndWhatWasTyped) {
    FakePlatform platform;
    ProgramState state;
    // The values must be set before the form is built from them. No program runs here, so the test
    // does the steps itself: reset, build, read.
    resetFormValues(state.formValues, platform);
    state.formValues.placeName = "KIEL";
    ScriptedToolkit t;
    ASSERT_TRUE(buildMainForm(state, t));
    // presetEntries works from the values alone, readFormEntries from the controls. Comparing the
    // two shows that a form nobody touched gives the same entries as one that was never shown.
    const FormEntries preset = presetEntries(state.formValues);
    const FormEntries fresh = readFormEntries(t);
    EXPECT_EQ(fresh.placeName, "KIEL");
    EXPECT_EQ(fresh.yearText, preset.yearText);
    EXPECT_EQ(fresh.timeZoneText, "1");
    EXPECT_EQ(fresh.notation, preset.notation);
    EXPECT_EQ(fresh.south, preset.south);
    EXPECT_EQ(fresh.west, preset.west);
    EXPECT_EQ(fresh.summerTime, preset.summerTime);
    EXPECT_EQ(fresh.style, preset.style);

    // Set as a typed text stands in the field when "Berechnen" is clicked.
    t.setText(ids::LatitudeField, "52.3100");
    t.setText(ids::LongitudeField, "13.2400");
    t.setText(ids::TimeZoneField, "-5");
    // Just the newly chosen option of each pair is set here. The test doesn't clear its partner
    // itself.
    t.setState(ids::DecimalOption, 1);
    t.setState(ids::SouthOption, 1);
    t.setState(ids::WestOption, 1);
    t.setState(ids::SummerTimeBox, 0);
    t.setState(ids::LargePrintOption, 1);
    const FormEntries changed = readFormEntries(t);
    EXPECT_EQ(changed.latitudeText, "52.3100");
    EXPECT_EQ(changed.longitudeText, "13.2400");
    EXPECT_EQ(changed.timeZoneText, "-5");
    EXPECT_EQ(changed.notation, CoordinateNotation::Decimal);
    EXPECT_TRUE(changed.south);
    EXPECT_TRUE(changed.west);
    EXPECT_FALSE(changed.summerTime);
    EXPECT_EQ(changed.style, DocumentStyle::LargePrint);

    // typeEntry needs no toolkit: it changes the entries directly but applies the rule of the
    // field. The place name becomes upper case, umlaut included, and "20x24" loses its x and gives
    // 2024.
    FormEntries typed = preset;
    typeEntry(typed, EntryField::PlaceName, "k\xF6ln am rhein");
    typeEntry(typed, EntryField::Year, "20x24");
    typeEntry(typed, EntryField::TimeZone, "5.5 h");
    EXPECT_EQ(typed.placeName, "K\xD6LN AM RHEIN");
    EXPECT_EQ(typed.yearText, "2024");
    EXPECT_EQ(typed.timeZoneText, "5.5 h") << "any text: the run judges it";
    // A second entry replaces the first and is not appended, so nothing of "5.5 h" remains.
    typeEntry(typed, EntryField::TimeZone, "America/St_Johns");
    EXPECT_EQ(typed.timeZoneText, "America/St_Johns") << "a zone's name keeps its case, slash and underscore";
}

TEST(MainForm, EndButtonAndCloseBoxEndTheProgram) {
    for (const bool closeBox : {false, true}) {
        Program p;
        if (closeBox) {
            p.toolkit.closeBox(ids::MainWindow);
        } else {
            p.toolkit.click(ids::EndButton);
        }
        EXPECT_EQ(p.run(), 0);
        // Shows that the program stopped because of the scripted event and not because the script
        // had no more to deliver.
        EXPECT_FALSE(p.toolkit.scriptRanDry);
        EXPECT_FALSE(p.toolkit.windows.at(ids::MainWindow).open);
        EXPECT_TRUE(p.toolkit.keyboardReleased);
        EXPECT_TRUE(p.toolkit.messages.empty());
    }
}

TEST(MainForm, TypingAndChoosingStartNothing) {
    Program p;
    ScriptedToolkit& t = p.toolkit;
    t.type(ids::PlaceNameField, "m\xFCnchen");
    t.type(ids::YearField, "20a08");
    t.click(ids::DecimalOption);
    t.click(ids::SummerTimeBox);
    // A click on a plain label is an event like any other and must pass without effect.
    t.click(ids::TodayLine);
    t.click(ids::EndButton);
    EXPECT_EQ(p.run(), 0);
    EXPECT_TRUE(t.messages.empty());
    EXPECT_EQ(t.windows.at(ids::MainWindow).openings, 1);
    // Five actions come before "Ende", so wait 5 is the form after all of them, with the fields'
    // rules applied to the typed text.
    EXPECT_EQ(t.controlAtWait(5, ids::PlaceNameField).text, "M\xDCNCHEN");
    EXPECT_EQ(t.controlAtWait(5, ids::YearField).text, "2008");
    EXPECT_EQ(t.controlAtWait(5, ids::CalendarStatusLine).text, "Es ist: 9 Uhr, 5 Min, 3 Sek.");
}

TEST(MainForm, WindowOrKeyboardFailureEndsTheProgramAfterItsMessage) {
    struct Case { bool windowsOpen, keyboardWorks; const char* text; };
    const Case cases[] = {
        {false, true, "Das Fenster l\xE4sst sich nicht \xF6" "ffnen"},
        {true, false, "Keine Antwort von Tastatur"},
    };
    // Each case breaks one thing and leaves the other working, so the message shown belongs to
    // that failure alone.
    for (const Case& c : cases) {
        Program p;
        p.toolkit.windowsOpen = c.windowsOpen;
        p.toolkit.keyboardWorks = c.keyboardWorks;
        // The click is queued although it must not be used: the empty formAtWait below shows that
        // the program ended before its first wait.
        p.toolkit.click(ids::EndButton);
        EXPECT_EQ(p.run(), 1) << "a failure, not a success, for whoever started the program";
        ASSERT_EQ(p.toolkit.messages.size(), 1u);
        EXPECT_EQ(p.toolkit.messages[0].title, "Achtung!");
        EXPECT_EQ(p.toolkit.messages[0].text, c.text);
        EXPECT_TRUE(p.toolkit.formAtWait.empty()) << "no event is waited for";
    }
}

// A program with DatenA beside it is portable: it reads that folder and
// saves beside itself, and in the documents folder where it may not write
// there. One in PREFIX/bin with PREFIX/share/varerazezidedev/DatenA is
// installed: it reads the shared folder and saves in the documents folder;
// so is one that the Windows setup put beside DatenA with its mark.
TEST(MainForm, TheProgramsLayoutDecidesWhereItReadsAndSaves) {
    namespace fs = std::filesystem;
    const testing::TemporaryFolder root("layout-");
    // Folder names handed to the platform end with a separator, because file names are joined
    // directly to them.
    const std::string sep(1, pathSeparator);
    const std::string base = root.path().u8string() + sep;
    fs::create_directories(root.path() / "portable" / "DatenA");
    fs::create_directories(root.path() / "usr" / "bin");
    fs::create_directories(root.path() / "usr" / "share" / "varerazezidedev" / "DatenA");
    fs::create_directories(root.path() / "Programs" / "Varerazezidedev" / "DatenA");
    // The unnamed stream is closed at the end of this statement, so the mark is on disk before the
    // layout is examined. It is all that distinguishes this folder from the portable one.
    std::ofstream(root.path() / "Programs" / "Varerazezidedev" / installedMarkName) << "Setup";
    FakePlatform platform;
    platform.documents = base + "D\xC3\xB6kumente" + sep;  // UTF-8 as the system names it

    platform.folder = base + "portable" + sep;
    StartupValues portable = determineStartupValues(platform);
    EXPECT_EQ(portable.dataFolder, base + "portable" + sep + "DatenA" + sep);
    EXPECT_EQ(portable.documentFolder.path, platform.folder);
    // An empty shown name goes with the program's own folder; the documents folder below has one.
    EXPECT_EQ(portable.documentFolder.shownAs, "");
    EXPECT_EQ(portable.fallbackFolder.path, platform.documents);
    // With no shown name set on the platform, the path itself is shown, turned from UTF-8 into
    // Windows-1252: the two bytes C3 B6 become the single F6.
    EXPECT_EQ(portable.fallbackFolder.shownAs, base + "D\xF6kumente" + sep);
    EXPECT_TRUE(portable.fallbackFolder.createIfMissing);

    platform.folder = base + "usr" + sep + "bin" + sep;
    platform.documentsShown = "~" + sep + "D\xC3\xB6kumente" + sep;
    StartupValues installed = determineStartupValues(platform);
    // The path keeps its ".." as joined, and is not shortened to the real folder.
    EXPECT_EQ(installed.dataFolder, platform.folder + ".." + sep + "share" + sep + "varerazezidedev" +
                                        sep + "DatenA" + sep);
    EXPECT_EQ(installed.documentFolder.path, platform.documents);
    EXPECT_EQ(installed.documentFolder.shownAs, "~" + sep + "D\xF6kumente" + sep)
        << "the notice names the folder as the user knows it, in Windows-1252";
    // The documents folder is already the first choice here, so there is no second one to fall
    // back on.
    EXPECT_TRUE(installed.fallbackFolder.path.empty());

    platform.folder = base + "Programs" + sep + "Varerazezidedev" + sep;
    StartupValues setUp = determineStartupValues(platform);
    // The data is read beside the program as in the portable layout; the mark changes the saving
    // place alone.
    EXPECT_EQ(setUp.dataFolder, platform.folder + "DatenA" + sep);
    EXPECT_EQ(setUp.documentFolder.path, platform.documents);
    EXPECT_TRUE(setUp.fallbackFolder.path.empty());

    // Without a documents folder an installed program still names a folder.
    platform.documents.clear();
    // The platform still points to the folder with the setup's mark, so the program's own folder
    // is named even though it counts as installed.
    EXPECT_EQ(determineStartupValues(platform).documentFolder.path, platform.folder);
}

}  // namespace
}  // namespace varerazezidedev
