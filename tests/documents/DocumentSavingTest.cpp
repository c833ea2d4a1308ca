// Saving a document of either style, the calendar and the spreadsheet file:
// the file name, replacing an older file, the failures that leave
// everything as it was, and the end-of-run signals.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

const std::string failureText =
    "KANN TABELLE NICHT ABSPEICHERN. Gleiche Datei schon in anderer Benutzung oder "
    "Speichermedium nicht bereit oder ein verwendetes Zeichen innerhalb des eingegebenen "
    "Ortsnamens kann dieses Windows nicht als file-Name akzeptieren. Eventuell ist der Name auch "
    "zu lang. In hartn\xE4" "ckigen F\xE4llen bitte Programm ganz neu starten";

// What each writer must save for a state.
std::string smallPrintBytes(CalculationState& state) {
    return composeSmallPrintDocument(state).bytes + "}\r\n";
}
std::string largePrintBytes(CalculationState& state) {
    return composeLargePrintDocument(state).bytes + "}\r\n";
}
std::string calendarBytes(CalculationState& state) {
    return composeCalendar(state, FakePlatform().utcSeconds).value();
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
    {"Calendar", writeCalendarFile, calendarBytes, ".ics"},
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

    // The document the writer must save for the current state.
    std::string expectedBytes() {
        CalculationState copy = state;
        return GetParam().bytes(copy);
    }

    // The file name of a place name (UTF-8) in the writer's format.
    std::string fileName(const std::string& place) { return place + GetParam().ending; }

    void expectNothingHappened(const CalculationState& before) {
        ASSERT_EQ(toolkit.messages.size(), 1u);
        EXPECT_EQ(toolkit.messages[0].title, "Achtung !");
        EXPECT_EQ(toolkit.messages[0].text, failureText);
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
              "speichere: M\xDCNCHEN {OST} 1234567890123456" + std::string(GetParam().ending));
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

TEST_P(DocumentSaving, ReplacesALongerDocumentWithoutLeavingItsBytes) {
    const fs::path document = folder.path() / fileName("SANTIAGO");
    std::ofstream(document, std::ios::binary) << std::string(400000, 'x');
    const std::string expected = expectedBytes();
    ASSERT_TRUE(write(folder.withSeparator()));
    EXPECT_EQ(readFile(document), expected);
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{fileName("SANTIAGO")});
}

TEST_P(DocumentSaving, AFolderThatCannotBeWrittenChangesNothing) {
    std::ofstream(folder.path() / "file") << "in the place of a folder";
    for (const std::string& target : {folder.withSeparator() + "missing/",
                                      folder.withSeparator() + "file/"}) {
        SCOPED_TRACE(target);
        toolkit.messages.clear();
        state = commonYearState();
        state.yearTable[230] = "kept";
        const CalculationState before = state;
        EXPECT_FALSE(write(target));
        expectNothingHappened(before);
    }
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"file"});
}

// A folder in the place of the document: the new text is written, but it
// cannot take the document's name. The old entry stays, the temporary file
// goes.
TEST_P(DocumentSaving, AFailedReplacementLeavesNoTemporaryFile) {
    const fs::path document = folder.path() / fileName("SANTIAGO");
    fs::create_directory(document);
    std::ofstream(document / "inside") << "kept";
    EXPECT_FALSE(write(folder.withSeparator()));
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].text, failureText);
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
