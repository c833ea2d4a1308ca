// Saving a document of either style, the calendar and the spreadsheet file:
// the file name, replacing an older file, the failures that leave
// everything as it was and say why, and the fallback folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "documents/CalendarFile.h"
#include "documents/DocumentSaving.h"
#include "documents/LargePrintDocument.h"
#include "documents/PdfYearTable.h"
#include "documents/SmallPrintDocument.h"
#include "documents/SpreadsheetFile.h"
#include "tests/documents/DocumentTestData.h"
#include "tests/support/FakePlatform.h"

namespace varerazezidedev::testing {
namespace {

namespace fs = std::filesystem;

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

// Each format as the run saves it: the RTF styles made before they are
// composed, the calendar and spreadsheet files composed first.
SaveResult saveSmallPrint(CalculationState& state, const DocumentTarget& target) {
    return composeAndSaveDocument(state, documentFileName(state.parameters.placeName), target,
                                  composeSmallPrintDocument);
}
SaveResult saveLargePrint(CalculationState& state, const DocumentTarget& target) {
    return composeAndSaveDocument(state, documentFileName(state.parameters.placeName), target,
                                  composeLargePrintDocument);
}
std::string spreadsheetBytes(const CalculationState& state) { return composeSpreadsheet(state); }
std::string calendarBytes(const CalculationState& state) {
    return composeCalendar(state, FakePlatform().utcSeconds).text;
}
std::string allDayCalendarBytes(const CalculationState& state) {
    return composeCalendar(state, FakePlatform().utcSeconds, CalendarForm::AllDay).text;
}
SaveResult saveCalendar(CalculationState& state, const DocumentTarget& target) {
    return saveDocumentBytes(calendarBytes(state),
                             documentFileName(state.parameters.placeName, DocumentFormat::Calendar),
                             target);
}
SaveResult saveAllDayCalendar(CalculationState& state, const DocumentTarget& target) {
    return saveDocumentBytes(
        allDayCalendarBytes(state),
        documentFileName(state.parameters.placeName, DocumentFormat::AllDayCalendar), target);
}
SaveResult saveSpreadsheet(CalculationState& state, const DocumentTarget& target) {
    return saveDocumentBytes(
        composeSpreadsheet(state),
        documentFileName(state.parameters.placeName, DocumentFormat::Spreadsheet), target);
}
std::string pdfBytes(const CalculationState& state) {
    return composePdfYearTable(state, FakePlatform().utcSeconds);
}
SaveResult savePdf(CalculationState& state, const DocumentTarget& target) {
    return saveDocumentBytes(pdfBytes(state),
                             documentFileName(state.parameters.placeName, DocumentFormat::Pdf),
                             target);
}

struct Style {
    const char* name;
    SaveResult (*save)(CalculationState&, const DocumentTarget&);
    std::string (*bytes)(const CalculationState&);
    const char* ending;
};

const Style styles[] = {
    {"SmallPrint", saveSmallPrint, composeSmallPrintDocument, ".RTF"},
    {"LargePrint", saveLargePrint, composeLargePrintDocument, ".RTF"},
    {"Calendar", saveCalendar, calendarBytes, ".ics"},
    {"AllDayCalendar", saveAllDayCalendar, allDayCalendarBytes, ".ics"},
    {"Spreadsheet", saveSpreadsheet, spreadsheetBytes, ".csv"},
    {"Pdf", savePdf, pdfBytes, ".pdf"},
};

class DocumentSaving : public ::testing::TestWithParam<Style> {
protected:
    SaveResult save(const DocumentTarget& target) { return GetParam().save(state, target); }
    SaveResult save(const std::string& folderPath) { return save(DocumentTarget{SaveFolder(folderPath)}); }

    // The document the writer must save for the current state.
    std::string expectedBytes() {
        CalculationState copy = state;
        return GetParam().bytes(copy);
    }

    // The file name of a place (UTF-8) in the writer's format.
    std::string fileName(const std::string& place) const { return place + GetParam().ending; }

    // A save that failed in one folder for one of `errors` (any error when
    // none is given), leaving the year table as it was.
    void expectFailedIn(const SaveResult& result, const std::string& folderPath,
                        const std::vector<int>& errors, const CalculationState& before) {
        EXPECT_FALSE(result.saved());
        EXPECT_TRUE(result.path.empty());
        ASSERT_EQ(result.failures.size(), 1u);
        EXPECT_EQ(result.failures[0].folder, folderPath);
        if (!errors.empty()) {
            EXPECT_NE(std::find(errors.begin(), errors.end(), result.failures[0].error), errors.end())
                << result.failures[0].error;
        }
        EXPECT_EQ(state.yearTable.slots, before.yearTable.slots);
    }

    CalculationState state = commonYearState();
    TemporaryFolder folder;
};

TEST_P(DocumentSaving, SavesTheDocumentUnderTheFirst25CharactersOfThePlace) {
    state.parameters.placeName = "M\xDCNCHEN {OST} 1234567890123456";  // 30 characters
    const std::string expected = expectedBytes();
    const SaveResult result = save(folder.withSeparator());
    ASSERT_TRUE(result.saved());
    const std::string name = fileName("M\xC3\x9CNCHEN {OST} 12345678901");
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{name});
    EXPECT_EQ(readFile(folder.path() / fs::u8path(name)), expected);
    EXPECT_EQ(result.path, folder.withSeparator() + name);
    EXPECT_EQ(result.fileName, fileName("M\xDCNCHEN {OST} 12345678901")) << "as typed, Windows-1252";
    EXPECT_EQ(result.folder.path, folder.withSeparator());
    EXPECT_TRUE(result.failures.empty());
}

TEST_P(DocumentSaving, ReplacesALongerDocumentWithoutLeavingItsBytes) {
    const fs::path document = folder.path() / fileName("SANTIAGO");
    std::ofstream(document, std::ios::binary) << std::string(400000, 'x');
    const std::string expected = expectedBytes();
    ASSERT_TRUE(save(folder.withSeparator()).saved());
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
    const SaveResult result = save(folder.withSeparator());
    ASSERT_TRUE(result.saved()) << result.failures.at(0).error;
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
        ASSERT_TRUE(save(folder.withSeparator()).saved());
        EXPECT_EQ(fs::status(document).permissions(), mode);
        EXPECT_EQ(readFile(document), expectedBytes());
    }
    fs::remove(document);
    const mode_t mask = umask(022);
    umask(mask);
    ASSERT_TRUE(save(folder.withSeparator()).saved());
    EXPECT_EQ(static_cast<unsigned>(fs::status(document).permissions()), 0666u & ~mask);
}
#endif

TEST_P(DocumentSaving, AFolderThatCannotBeWrittenChangesNothingAndIsNamed) {
    std::ofstream(folder.path() / "file") << "in the place of a folder";
    // A file in the place of the folder: ENOTDIR on Linux, ENOENT on Windows;
    // the message says the same of both.
    const std::vector<int> missing = {ENOENT, ENOTDIR};
    for (const std::string& target : {folder.withSeparator() + "missing/", folder.withSeparator() + "file/"}) {
        SCOPED_TRACE(target);
        state = commonYearState();
        state.yearTable[230] = "kept";
        const CalculationState before = state;
        expectFailedIn(save(target), target, missing, before);
    }
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"file"});
}

// A path the file system does not take (a name longer than Linux allows, a
// character Windows does not allow): the failure names the folder; its
// error is the system's own, which the message cannot explain.
TEST_P(DocumentSaving, APathTheSystemRefusesFailsWithoutAFile) {
    const CalculationState before = state;
#ifdef _WIN32
    const std::string refused = "a?b/";
#else
    const std::string refused = std::string(300, 'y') + "/";
#endif
    expectFailedIn(save(folder.withSeparator() + refused), folder.withSeparator() + refused, {},
                   before);
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{});
}

#ifndef _WIN32
// The program folder may not be written: the document goes into the
// documents folder, made where it is missing. Where that fails too, both
// folders and their reasons come back.
TEST_P(DocumentSaving, AFolderThatMayNotBeWrittenFallsBackToTheDocumentsFolder) {
    const fs::path program = folder.path() / "program";
    fs::create_directory(program);
    UnwritableFolder locked(program);
    if (!locked.holds()) GTEST_SKIP() << "root cannot be kept out of " << program;
    SaveFolder documents(folder.withSeparator() + "Dokumente/");
    documents.shownAs = "~/Dokumente/";
    documents.createIfMissing = true;

    const std::string expected = expectedBytes();
    const SaveResult saved = save(DocumentTarget{program.string() + "/", documents});
    ASSERT_TRUE(saved.saved());
    EXPECT_EQ(readFile(folder.path() / "Dokumente" / fileName("SANTIAGO")), expected);
    EXPECT_TRUE(fs::is_empty(program));
    EXPECT_EQ(saved.folder.shownAs, "~/Dokumente/") << "what the notice shows";
    EXPECT_EQ(saved.path, documents.path + fileName("SANTIAGO"));

    const CalculationState before = state;
    const SaveFolder nowhere(folder.withSeparator() + "file/");
    std::ofstream(folder.path() / "file") << "in the place of a folder";
    const SaveResult failed = save(DocumentTarget{program.string() + "/", nowhere});
    EXPECT_FALSE(failed.saved());
    ASSERT_EQ(failed.failures.size(), 2u);
    EXPECT_EQ(failed.failures[0].folder, program.string() + "/");
    EXPECT_TRUE(failed.failures[0].error == EACCES || failed.failures[0].error == EPERM)
        << failed.failures[0].error;
    EXPECT_EQ(failed.failures[1].folder, nowhere.path);
    EXPECT_EQ(failed.failures[1].error, ENOTDIR);
    EXPECT_EQ(state.yearTable.slots, before.yearTable.slots);
}

// Only a folder that refuses writing sends the document elsewhere: a
// missing folder is reported as it is.
TEST_P(DocumentSaving, AMissingFolderIsNotReplacedByTheFallback) {
    SaveFolder documents(folder.withSeparator() + "Dokumente/");
    documents.createIfMissing = true;
    const std::string missing = folder.withSeparator() + "missing/";
    const CalculationState before = state;
    expectFailedIn(save(DocumentTarget{missing, documents}), missing, {ENOENT}, before);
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
    const SaveResult result = save(folder.withSeparator());
    EXPECT_FALSE(result.saved());
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].folder, folder.withSeparator());
#ifndef _WIN32
    EXPECT_EQ(result.failures[0].error, EISDIR);
#endif
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{fileName("SANTIAGO")});
    EXPECT_EQ(readFile(document / "inside"), "kept");
}

#ifdef _WIN32
// The failure met most on Windows: the last table still open in the word
// processor, which holds it for reading and lets others only read it. The
// save fails as "in use" (the message then says so), the open document is
// unchanged and no temporary file is left.
TEST_P(DocumentSaving, ADocumentOpenInAnotherProgramFailsAsInUse) {
    const fs::path document = folder.path() / fileName("SANTIAGO");
    std::ofstream(document, std::ios::binary) << "the last table";
    HANDLE held = CreateFileW(document.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const SaveResult result = save(folder.withSeparator());
    CloseHandle(held);
    EXPECT_FALSE(result.saved());
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].folder, folder.withSeparator());
    EXPECT_EQ(result.failures[0].error, EBUSY);
    EXPECT_EQ(readFile(document), "the last table");
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{fileName("SANTIAGO")});
}
#endif

TEST(DocumentStyles, BothStylesWriteTheSameFileTheLaterOneWins) {
    TemporaryFolder folder;
    CalculationState state = leapYearState();
    const DocumentTarget target{folder.withSeparator()};
    ASSERT_TRUE(saveLargePrint(state, target).saved());
    const auto large = fs::file_size(folder.path() / fs::u8path("\xC3\x9C" "BERLINGEN.RTF"));
    CalculationState copy = state;
    const std::string expected = composeSmallPrintDocument(copy);
    ASSERT_TRUE(saveSmallPrint(state, target).saved());
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"\xC3\x9C" "BERLINGEN.RTF"});
    const std::string small = readFile(folder.path() / fs::u8path("\xC3\x9C" "BERLINGEN.RTF"));
    EXPECT_LT(small.size(), large);
    EXPECT_EQ(small, expected);
}

// A saved RTF table leaves its blanks in the run's table, where a later
// run's today's line of 29 February in a common year shows them.
TEST(DocumentStyles, ASavedTableKeepsTheBlanksOfTheDaysThatAreNot) {
    TemporaryFolder folder;
    for (auto save : {saveSmallPrint, saveLargePrint}) {
        CalculationState state = commonYearState();
        for (DayKey key : {229, 230, 431}) state.yearTable[key] = "stale";
        const std::string day = state.yearTable[228];
        ASSERT_TRUE(save(state, DocumentTarget{folder.withSeparator()}).saved());
        for (DayKey key : {229, 230, 431}) EXPECT_EQ(state.yearTable[key], std::string(17, ' ')) << key;
        EXPECT_EQ(state.yearTable[228], day);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, DocumentSaving, ::testing::ValuesIn(styles),
                         [](const auto& info) { return std::string(info.param.name); });

// The names Windows keeps for its devices, whatever the case and the
// ending; names that only begin like one are names of files.
TEST(DocumentFileName, DeviceNamesThatWindowsReserves) {
    const struct {
        const char* fileName;
        const char* device;  // "": a file's name
    } cases[] = {
        {"CON.RTF", "CON"},          {"prn.pdf", "prn"},          {"Aux.ics", "Aux"},
        {"NUL", "NUL"},              {"COM1.RTF", "COM1"},        {"com9.csv", "com9"},
        {"LPT1.RTF", "LPT1"},        {"LPT9.tar.RTF", "LPT9"},    {"NUL  .RTF", "NUL"},
        {"COM\xB9.RTF", "COM\xB9"}, {"LPT\xB3.pdf", "LPT\xB3"},
        {"CONSTANZ.RTF", ""},        {"COM0.RTF", ""},            {"COM10.RTF", ""},
        {"LPT.RTF", ""},             {" CON.RTF", ""},            {"CON-amtlich.RTF", ""},
        {"NULL.RTF", ""},            {"COM1 STADT.RTF", ""},      {".RTF", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reservedDeviceName(c.fileName), c.device) << c.fileName;
    }
}

}  // namespace
}  // namespace varerazezidedev::testing
