// Saving a document of either style, the calendar and the spreadsheet file:
// the file name, replacing an older file, the failures that leave
// everything as it was, and the end-of-run signals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "documents/CalendarFile.h"
#include "documents/LargePrintDocument.h"
#include "documents/SmallPrintDocument.h"
#include "documents/SpreadsheetFile.h"
#include "documents/YearDocuments.h"
#include "form/ControlIds.h"
#include "tests/documents/DocumentTestData.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/ScriptedToolkit.h"

namespace varerazezidedev::testing {
namespace {

namespace fs = std::filesystem;

const std::string generalFailureText =
    "KANN TABELLE NICHT ABSPEICHERN. Gleiche Datei schon in anderer Benutzung oder "
    "Speichermedium nicht bereit oder ein verwendetes Zeichen innerhalb des eingegebenen "
    "Ortsnamens kann dieses Windows nicht als file-Name akzeptieren. Eventuell ist der Name auch "
    "zu lang. In hartn\xE4" "ckigen F\xE4llen bitte Programm ganz neu starten";

// The failure message of a save into one folder.
std::string folderFailureText(const std::string& fileName, const std::string& folder,
                              const std::string& reason) {
    return "KANN TABELLE NICHT ABSPEICHERN. Die Datei " + fileName + " l\xE4sst sich im Ordner " +
           folder + " nicht speichern: " + reason + ".";
}

#ifndef _WIN32
// A folder that its user may not write into, for as long as the object
// lives: as root (as in CI) through the immutable attribute, which binds
// root too; otherwise through the permissions.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const fs::path& folder) : folder_(folder) {
        if (geteuid() == 0) {
            immutable_ = std::system(("chattr +i '" + folder_.string() + "' 2>/dev/null").c_str()) == 0;
        } else {
            fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        }
    }
    ~UnwritableFolder() {
        if (immutable_) std::system(("chattr -i '" + folder_.string() + "'").c_str());
        fs::permissions(folder_, fs::perms::owner_all);
    }
    // False where root cannot be kept out (no chattr on this file system).
    bool holds() const { return geteuid() != 0 || immutable_; }

private:
    fs::path folder_;
    bool immutable_ = false;
};
#endif

// What each writer must save for a state.
std::string smallPrintBytes(CalculationState& state) {
    return composeSmallPrintDocument(state).bytes + "}\r\n";
}
std::string largePrintBytes(CalculationState& state) {
    return composeLargePrintDocument(state).bytes + "}\r\n";
}
std::string calendarBytes(CalculationState& state) {
    return composeCalendar(state, FakePlatform().utcSeconds).text;
}
std::string allDayCalendarBytes(CalculationState& state) {
    return composeCalendar(state, FakePlatform().utcSeconds, CalendarForm::AllDay).text;
}
bool writeEventCalendar(CalculationState& state, const DocumentTarget& target, Toolkit& toolkit,
                        Platform& platform) {
    return writeCalendarFile(state, target, toolkit, platform);
}
bool writeAllDayCalendar(CalculationState& state, const DocumentTarget& target, Toolkit& toolkit,
                         Platform& platform) {
    return writeCalendarFile(state, target, toolkit, platform, CalendarForm::AllDay);
}
std::string spreadsheetBytes(CalculationState& state) { return composeSpreadsheet(state); }

struct Style {
    const char* name;
    bool (*write)(CalculationState&, const DocumentTarget&, Toolkit&, Platform&);
    std::string (*bytes)(CalculationState&);
    const char* ending;
};

const Style styles[] = {
    {"SmallPrint", writeSmallPrintDocument, smallPrintBytes, ".RTF"},
    {"LargePrint", writeLargePrintDocument, largePrintBytes, ".RTF"},
    {"Calendar", writeEventCalendar, calendarBytes, ".ics"},
    {"AllDayCalendar", writeAllDayCalendar, allDayCalendarBytes, ".ics"},
    {"Spreadsheet", writeSpreadsheetFile, spreadsheetBytes, ".csv"},
};

class DocumentSaving : public ::testing::TestWithParam<Style> {
protected:
    DocumentSaving() {
        toolkit.openWindow(ids::MainWindow, 0, 0, 600, 400, "", WindowKind::Resizable);
        toolkit.createLabel(ids::HintLine3, 0, 0, 100, 20, "before", LabelAlignment::Left);
        toolkit.createProgressBar(ids::ProgressBar, 0, 0, 100, 20, 0, 365);
        toolkit.setState(ids::ProgressBar, 200);
        toolkit.progressHistory.clear();
    }

    bool write(const std::string& folder, bool signals = true) {
        return GetParam().write(state, DocumentTarget{folder, signals}, toolkit, platform);
    }
    bool write(const DocumentTarget& target) { return GetParam().write(state, target, toolkit, platform); }

    // The document the writer must save for the current state.
    std::string expectedBytes() {
        CalculationState copy = state;
        return GetParam().bytes(copy);
    }

    // The file name of a place (UTF-8) in the writer's format.
    std::string fileName(const std::string& place) const { return place + GetParam().ending; }

    void expectNothingHappened(const CalculationState& before, const std::string& message) {
        ASSERT_EQ(toolkit.messages.size(), 1u);
        EXPECT_EQ(toolkit.messages[0].title, "Achtung !");
        EXPECT_EQ(toolkit.messages[0].text, message);
        EXPECT_TRUE(state.savedDocument.empty());
        EXPECT_TRUE(platform.toneSequences.empty());
        EXPECT_TRUE(platform.pauses.empty());
        EXPECT_TRUE(toolkit.progressHistory.empty());
        EXPECT_EQ(toolkit.control(ids::HintLine3).text, "before");
        EXPECT_EQ(state.yearTable.slots, before.yearTable.slots);
    }

    CalculationState state = commonYearState();
    ScriptedToolkit toolkit;
    FakePlatform platform;
    TemporaryFolder folder;
};

TEST_P(DocumentSaving, SavesTheDocumentUnderTheFirst25CharactersAndSignals) {
    state.parameters.placeName = "M\xDCNCHEN {OST} 1234567890123456";  // 30 characters
    const std::string expected = expectedBytes();
    ASSERT_TRUE(write(folder.withSeparator()));
    const std::string name = fileName("M\xC3\x9CNCHEN {OST} 12345678901");
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{name});
    EXPECT_EQ(readFile(folder.path() / fs::u8path(name)), expected);
    EXPECT_TRUE(toolkit.messages.empty());

    ASSERT_EQ(platform.toneSequences.size(), 1u);
    const std::vector<std::pair<int, int>> tones = {{1000, 100}, {800, 100}, {1200, 100}, {1000, 100}};
    ASSERT_EQ(platform.toneSequences[0].size(), tones.size());
    for (std::size_t i = 0; i < tones.size(); ++i) {
        EXPECT_EQ(platform.toneSequences[0][i].frequencyHz, tones[i].first);
        EXPECT_EQ(platform.toneSequences[0][i].durationMs, tones[i].second);
    }
    std::vector<int> steps;
    for (int n = 330; n <= 365; ++n) steps.push_back(n);
    EXPECT_EQ(toolkit.progressHistory, steps);
    EXPECT_EQ(platform.pauses, std::vector<int>(36, 30));
    EXPECT_EQ(toolkit.control(ids::HintLine3).text,
              "speichere: " + fileName("M\xDCNCHEN {OST} 12345678901"));
    EXPECT_EQ(state.savedDocument, folder.withSeparator() + name);
}

TEST_P(DocumentSaving, WithoutSignalsStillStepsTheProgressAndShowsTheNotice) {
    ASSERT_TRUE(write(folder.withSeparator(), false));
    EXPECT_TRUE(platform.toneSequences.empty());
    EXPECT_TRUE(platform.pauses.empty());
    ASSERT_EQ(toolkit.progressHistory.size(), 36u);
    EXPECT_EQ(toolkit.progressHistory.front(), 330);
    EXPECT_EQ(toolkit.control(ids::ProgressBar).state, 365);
    EXPECT_EQ(toolkit.control(ids::HintLine3).text, "speichere: " + fileName("SANTIAGO"));
}

// A notice longer than its line names the folder's start and the whole file
// name, with "…" where the middle is left out; it fits the line.
TEST_P(DocumentSaving, ALongNoticeIsShortenedInTheMiddle) {
    state.parameters.placeName = "SANKT MARTIN AM GRIMMINGER";  // saved under its first 25
    SaveFolder deep(folder.withSeparator());
    deep.shownAs = "/home/anna/Dokumente/Agnihotra/Jahrestabellen/";
    ASSERT_TRUE(write(DocumentTarget{deep, false}));
    const std::string notice = toolkit.control(ids::HintLine3).text;
    EXPECT_EQ(notice, "speichere: /home/anna/Do\x85" + fileName("MARTIN AM GRIMMINGE"));
    EXPECT_LE(toolkit.textWidth(ids::HintLine3, notice), hintLineWidth);
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{fileName("SANKT MARTIN AM GRIMMINGE")});
}

TEST_P(DocumentSaving, ReplacesALongerDocumentWithoutLeavingItsBytes) {
    const fs::path document = folder.path() / fileName("SANTIAGO");
    std::ofstream(document, std::ios::binary) << std::string(400000, 'x');
    const std::string expected = expectedBytes();
    ASSERT_TRUE(write(folder.withSeparator()));
    EXPECT_EQ(readFile(document), expected);
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{fileName("SANTIAGO")});
}

// The temporary file is made under a name that nothing in the folder has:
// files and folders that look like an earlier save's stay as they are.
TEST_P(DocumentSaving, TemporaryNamesTakenByOtherFilesAreLeftAlone) {
    const std::string document = fileName("SANTIAGO");
    const std::vector<std::string> taken = {document + ".tmp", document + ".1.tmp", document + ".2.tmp"};
    std::ofstream(folder.path() / taken[0]) << "stale";
    fs::create_directory(folder.path() / taken[1]);
    std::ofstream(folder.path() / taken[2]) << "another program's";
    const std::string expected = expectedBytes();
    ASSERT_TRUE(write(folder.withSeparator())) << toolkit.messages.at(0).text;
    EXPECT_EQ(readFile(folder.path() / document), expected);
    EXPECT_EQ(readFile(folder.path() / taken[0]), "stale");
    EXPECT_TRUE(fs::is_directory(folder.path() / taken[1]));
    EXPECT_EQ(readFile(folder.path() / taken[2]), "another program's");
    std::vector<std::string> names = taken;
    names.push_back(document);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(folder.fileNames(), names) << "no temporary file left";
}

#ifndef _WIN32
// A replaced document keeps its permission bits; a new one gets those of
// any new file (0666 less the umask).
TEST_P(DocumentSaving, AReplacedDocumentKeepsItsPermissions) {
    const fs::path document = folder.path() / fileName("SANTIAGO");
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read | fs::perms::others_read |
                                     fs::perms::others_write}) {
        std::ofstream(document) << "older";
        fs::permissions(document, mode);
        ASSERT_TRUE(write(folder.withSeparator()));
        EXPECT_EQ(fs::status(document).permissions(), mode);
        EXPECT_EQ(readFile(document), expectedBytes());
    }
    fs::remove(document);
    const mode_t mask = umask(022);
    umask(mask);
    ASSERT_TRUE(write(folder.withSeparator()));
    EXPECT_EQ(static_cast<unsigned>(fs::status(document).permissions()), 0666u & ~mask);
}
#endif

TEST_P(DocumentSaving, AFolderThatCannotBeWrittenChangesNothingAndIsNamed) {
    std::ofstream(folder.path() / "file") << "in the place of a folder";
    for (const std::string& target : {folder.withSeparator() + "missing/",
                                      folder.withSeparator() + "file/"}) {
        SCOPED_TRACE(target);
        toolkit.messages.clear();
        state = commonYearState();
        state.yearTable[230] = "kept";
        const CalculationState before = state;
        EXPECT_FALSE(write(target));
        expectNothingHappened(before, folderFailureText(fileName("SANTIAGO"), target,
                                                        "den Ordner gibt es nicht"));
    }
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"file"});
}

// A path the file system does not take (a name longer than Linux allows, a
// character Windows does not allow): the message keeps the general text,
// which names the place name as a possible cause.
TEST_P(DocumentSaving, APathTheSystemRefusesGetsTheGeneralMessage) {
    const CalculationState before = state;
#ifdef _WIN32
    const std::string refused = "a?b/";
#else
    const std::string refused = std::string(300, 'y') + "/";
#endif
    EXPECT_FALSE(write(folder.withSeparator() + refused));
    expectNothingHappened(before, generalFailureText);
}

#ifndef _WIN32
// The program folder may not be written: the document goes into the
// documents folder, made where it is missing, and the notice says so. Where
// that fails too, the message names both folders and their reasons.
TEST_P(DocumentSaving, AFolderThatMayNotBeWrittenFallsBackToTheDocumentsFolder) {
    const fs::path program = folder.path() / "program";
    fs::create_directory(program);
    UnwritableFolder locked(program);
    if (!locked.holds()) GTEST_SKIP() << "root cannot be kept out of " << program;
    SaveFolder documents(folder.withSeparator() + "Dokumente/");
    documents.shownAs = "~/Dokumente/";
    documents.createIfMissing = true;

    const std::string expected = expectedBytes();
    ASSERT_TRUE(write(DocumentTarget{program.string() + "/", false, documents}));
    EXPECT_EQ(readFile(folder.path() / "Dokumente" / fileName("SANTIAGO")), expected);
    EXPECT_TRUE(fs::is_empty(program));
    EXPECT_EQ(toolkit.control(ids::HintLine3).text, "speichere: ~/Dokumente/" + fileName("SANTIAGO"));
    EXPECT_EQ(state.savedDocument, documents.path + fileName("SANTIAGO"));

    toolkit.messages.clear();
    const CalculationState before = state;
    const SaveFolder nowhere(folder.withSeparator() + "file/");
    std::ofstream(folder.path() / "file") << "in the place of a folder";
    EXPECT_FALSE(write(DocumentTarget{program.string() + "/", false, nowhere}));
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].text,
              "KANN TABELLE NICHT ABSPEICHERN. Die Datei " + fileName("SANTIAGO") +
                  " l\xE4sst sich weder im Ordner " +
                  program.string() + "/ speichern (keine Schreibberechtigung) noch im Ordner " +
                  nowhere.path + " (den Ordner gibt es nicht).");
    EXPECT_EQ(state.yearTable.slots, before.yearTable.slots);
}

// Only a folder that refuses writing sends the document elsewhere: a
// missing folder is reported as it is.
TEST_P(DocumentSaving, AMissingFolderIsNotReplacedByTheFallback) {
    SaveFolder documents(folder.withSeparator() + "Dokumente/");
    documents.createIfMissing = true;
    const std::string missing = folder.withSeparator() + "missing/";
    EXPECT_FALSE(write(DocumentTarget{missing, false, documents}));
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].text,
              folderFailureText(fileName("SANTIAGO"), missing, "den Ordner gibt es nicht"));
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{});
}
#endif

// A folder in the place of the document: the new text is written, but it
// cannot take the document's name. The old entry stays, the temporary file
// goes.
TEST_P(DocumentSaving, AFailedReplacementLeavesNoTemporaryFile) {
    const fs::path document = folder.path() / fileName("SANTIAGO");
    fs::create_directory(document);
    std::ofstream(document / "inside") << "kept";
    EXPECT_FALSE(write(folder.withSeparator()));
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].text,
              folderFailureText(fileName("SANTIAGO"), folder.withSeparator(),
                                "an ihrer Stelle steht ein Ordner"));
    EXPECT_TRUE(platform.toneSequences.empty());
    EXPECT_TRUE(toolkit.progressHistory.empty());
    EXPECT_EQ(toolkit.control(ids::HintLine3).text, "before");
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{fileName("SANTIAGO")});
    EXPECT_EQ(readFile(document / "inside"), "kept");
}

TEST(DocumentStyles, BothStylesWriteTheSameFileTheLaterOneWins) {
    TemporaryFolder folder;
    ScriptedToolkit toolkit;
    toolkit.openWindow(ids::MainWindow, 0, 0, 600, 400, "", WindowKind::Resizable);
    toolkit.createLabel(ids::HintLine3, 0, 0, 100, 20, "", LabelAlignment::Left);
    toolkit.createProgressBar(ids::ProgressBar, 0, 0, 100, 20, 0, 365);
    FakePlatform platform;
    CalculationState state = leapYearState();
    const DocumentTarget target{folder.withSeparator(), false};
    ASSERT_TRUE(writeLargePrintDocument(state, target, toolkit, platform));
    const auto large = fs::file_size(folder.path() / fs::u8path("\xC3\x9C" "BERLINGEN.RTF"));
    CalculationState copy = state;
    const std::string expected = composeSmallPrintDocument(copy).bytes + "}\r\n";
    ASSERT_TRUE(writeSmallPrintDocument(state, target, toolkit, platform));
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"\xC3\x9C" "BERLINGEN.RTF"});
    const std::string small = readFile(folder.path() / fs::u8path("\xC3\x9C" "BERLINGEN.RTF"));
    EXPECT_LT(small.size(), large);
    EXPECT_EQ(small, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, DocumentSaving, ::testing::ValuesIn(styles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varerazezidedev::testing
