// "Berechnen": the checks in their order, the rebuilt form after a refusal,
// and a complete run from the form to the saved document.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run/CalculationRun.h"
#include "form/MainForm.h"
#include "solar/DayEntry.h"
#include "toolkit/ControlIds.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ScriptedToolkit.h"

namespace varerazezidedev {
namespace {

using testing::ControlKind;
using testing::FakePlatform;
using testing::ScriptedControl;
using testing::ScriptedToolkit;
namespace fs = std::filesystem;

// The umlauts are written as Windows-1252 bytes in hex escapes. Such an escape takes as many hex
// digits as follow it, so a literal is split where the next letter is one of them, as in "\xF6"
// "ffnen".
const char* const commaTitleLongitude = "Achtung bei L\xE4nge Koordinaten !";
const char* const commaTitleLatitude = "Achtung bei Breite Koordinaten !";
const char* const commaText = "Nur Schreibweise mit Punkt statt Komma erlaubt. Und nur positive Zahlen";
const char* const digitsTitleLongitude = "Darstellung Stellen nach dem Punkt bei Koordinate L\xE4nge falsch !";
const char* const digitsTitleLatitude = "Darstellung Stellen nach dem Punkt bei Koordinate Breite falsch !";
// One text serves both coordinates; the title alone tells whether the longitude or the latitude is
// meant.
const char* const digitsText =
    "Wenn Sie sich f\xFCr (60er) statt f\xFCr (10er) bei der Eingabe entschieden haben, dann geben Sie "
    "bitte Zahlen unter 60' und 60'' ein.";
const char* const specialTitle = "Achtung !";
const char* const specialText = "Sonderzeichen wie \\ / : * ?  < > | # d\xFCrfen auf keinen Fall verwendet werden!";
// Used for empty fields, for texts that are no number and for values out of range alike, so a case
// with this text does not show which field was refused.
const char* const missingText = "Fehlende oder falsche Eingabe Jahr, Ort, L\xE4nge oder Breite.";
const char* const timeZoneTitle = "Achtung bei Zeitzone !";
const char* const unrepresentableTitle = "Achtung, Zeichen nicht darstellbar !";
// The message for a character that Windows-1252 cannot hold, which the
// toolkit hands over as the substitute byte 1A.
std::string unrepresentableText(const std::string& position, const std::string& field) {
    // The position counts characters from 1: in 13,24 followed by the substitute byte it is 6. The
    // field comes with its article in the genitive, as in des Ortsnamens, because it is set into
    // the sentence as it is.
    return "Das " + position + ". Zeichen " + field +
           " gibt es im Zeichensatz Windows-1252 nicht, in dem das Programm die Tabelle schreibt. "
           "Bitte ersetzen Sie es, einen Buchstaben zum Beispiel durch denselben ohne Akzent.";
}

// The message for a time-zone text that names no zone of the database.
const char* zoneNameText(const char* typed) {
    // The static vector keeps the texts until the program ends, so the table of cases can hold
    // bare pointers to them. The texts are too long to be stored inside the string objects
    // themselves, so a pointer handed out earlier still points to its text when the vector grows
    // and moves its strings.
    static std::vector<std::string> texts;
    texts.push_back(std::string("Die Zeitzone \"") + typed +
                    "\" kennt die Zeitzonen-Datenbank nicht. Bitte im Feld Zeitzone die Stunden "
                    "\xF6stlich von Greenwich eingeben (zum Beispiel 1 oder -3.5) oder den Namen einer "
                    "Zone genau so, wie die Datenbank ihn schreibt (Gro\xDF- und Kleinbuchstaben "
                    "z\xE4hlen), zum Beispiel Europe/Berlin oder America/St_Johns.");
    return texts.back().c_str();
}

// Runs the whole program from the form to the saved documents in a temporary folder. The tests
// queue typing and clicks, call run() and then compare messages, recorded forms, tones, pauses and
// files. The folder lives as long as one test, so runs within a test see the files of the runs
// before them.
class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        platform.folder = folder_ + "/";
    }

    // The user fills the form with a valid entry and may change it after.
    // A program started anew, for each case of a table.
    void startAfresh() {
        // Replaces the state and the toolkit but not the platform, of whose records the tones
        // alone are cleared, because the tests that use this count them per run.
        ProgramState freshState;
        state = freshState;
        toolkit = ScriptedToolkit();
        platform.toneSequences.clear();
    }
    // The defaults are an entry that passes the checks. Five texts are typed, so five waits go by
    // before the next queued action is taken; tests that name a wait by its number count on this.
    // An empty argument empties the field and thereby removes a preset such as the year 2008.
    void fillForm(const std::string& place = "BERLIN", const std::string& year = "2008",
                  const std::string& latitude = "52.3100", const std::string& longitude = "13.2400",
                  const std::string& zone = "1") {
        toolkit.type(ids::PlaceNameField, place);
        toolkit.type(ids::YearField, year);
        toolkit.type(ids::LatitudeField, latitude);
        toolkit.type(ids::LongitudeField, longitude);
        toolkit.type(ids::TimeZoneField, zone);
    }
    int run() { return runProgram(state, toolkit, platform); }
    // Each case in a fresh program: the first failure and its message.
    void expectChecks(const struct CheckCase* cases, std::size_t count);
    // Lists whatever lies in the folder, subfolders and leftover temporary files included, so an
    // empty list means that a refused run left nothing behind.
    std::vector<std::string> documents() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        return names;
    }

    ProgramState state;
    ScriptedToolkit toolkit;
    FakePlatform platform;
    testing::TemporaryFolder temporary_{"varerazezidedev-run-"};
    // Needs temporary_ to be declared before it, since members are initialised in the order of
    // their declaration.
    std::string folder_ = temporary_.text();
};

// A macro instead of a function, so that the number, which has to be a string literal, is joined
// to the text at compile time.
#define INVISIBLE_TEXT(n)                                                                      \
    "Das " n ". Zeichen des Ortsnamens ist ein unsichtbares Steuerzeichen (etwa ein Tabulator " \
    "oder Zeilenumbruch), das weder im Dateinamen noch in der Tabelle stehen kann. Bitte "      \
    "l\xF6schen Sie es."
// Position 4 fits two cases, the tab behind BAD and the byte 81 behind BER.
const char* const invisibleText4 = INVISIBLE_TEXT("4");
// Position 7 is the line break behind the six letters of BERLIN.
const char* const invisibleText7 = INVISIBLE_TEXT("7");
// The message for a place whose file name Windows reserves for a device.
#define RESERVED_TEXT(device, file)                                                            \
    "Den Namen \x84" device "\x93 reserviert Windows f\xFCr ein Ger\xE4t, auch mit einer "       \
    "Endung wie in " file ": eine Datei dieses Namens l\xE4sst sich dort weder speichern noch " \
    "\xF6" "ffnen. Bitte den Ortsnamen \xE4ndern oder erg\xE4nzen."

// One run: what is typed and the message expected. A title without a text means that the title
// alone is compared, as for the time zones whose message quotes what was typed. With decimal set,
// the 10er option is clicked before the fields are filled.
struct CheckCase {
    const char* what;
    bool decimal;
    const char* place;
    const char* year;
    const char* latitude;
    const char* longitude;
    const char* zone;
    const char* title;  // nullptr: the run goes through
    const char* text;
};

// The cases with two faults fix the order of the checks: a comma or minus in the longitude, then
// in the latitude, then forbidden characters in the place, then its device name. Minutes and
// seconds of 60 or more, the longitude's before the latitude's, come before missing values, and
// the time zone comes last. A new check needs such a pair of faults to show its place in this
// order.
const CheckCase checkCases[] = {
    {"a comma in the longitude", false, "BERLIN", "2008", "52.31", "13,24", "1", commaTitleLongitude, commaText},
    {"a comma in the longitude comes before an empty year", false, "BERLIN", "", "52.31", "9,5", "1", commaTitleLongitude, commaText},
    {"a minus in the longitude, 10er", true, "BERLIN", "2008", "52.31", "-13.24", "1", commaTitleLongitude, commaText},
    {"a minus in the latitude", false, "BERLIN", "2008", "-52.31", "13.24", "1", commaTitleLatitude, commaText},
    {"the longitude's comma comes before the latitude's", false, "BERLIN", "2008", "52,31", "13,24", "1", commaTitleLongitude, commaText},
    {"a slash in the place", false, "A/B", "2008", "52.31", "13.24", "1", specialTitle, specialText},
    {"a hash in the place", false, "A#B", "2008", "52.31", "13.24", "1", specialTitle, specialText},
    {"the latitude's comma comes before the place's slash", false, "A/B", "2008", "52,31", "13.24", "1", commaTitleLatitude, commaText},
    {"a tab in the place", false, "BAD\tTOELZ", "2008", "52.31", "13.24", "1", specialTitle, invisibleText4},
    {"a line break at the end of the place", false, "BERLIN\n", "2008", "52.31", "13.24", "1", specialTitle, invisibleText7},
    {"a byte Windows-1252 leaves undefined", false, "BER\x81LIN", "2008", "52.31", "13.24", "1", specialTitle, invisibleText4},
    {"a place of blanks only is missing", false, "   ", "2008", "52.31", "13.24", "1", specialTitle, missingText},
    {"a device name", false, "NUL", "2008", "52.31", "13.24", "1", specialTitle, RESERVED_TEXT("NUL", "NUL.RTF")},
    {"a device name before an ending and blanks", false, "LPT1 .OST", "2008", "52.31", "13.24", "1",
     specialTitle, RESERVED_TEXT("LPT1", "LPT1 .OST.RTF")},
    {"a device name before any other check of the year", false, "COM9", "", "52.31", "13.24", "1",
     specialTitle, RESERVED_TEXT("COM9", "COM9.RTF")},
    {"a slash in the place comes before its device name", false, "CON/", "2008", "52.31", "13.24", "1", specialTitle, specialText},
    {"a device name at the front of a longer name is a name", false, "CONSTANZ", "2008", "52.31", "13.24", "1",
     nullptr, nullptr},
    {"a device name after 25 characters is not in the file name", false, "ABCDEFGHIJKLMNOPQRSTUVWXY.AUX", "2008",
     "52.31", "13.24", "1", nullptr, nullptr},
    {"the place is looked at up to its 35th character: a # at 38 passes", false, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJK#MN", "2008", "52.31", "13.24", "1", nullptr, nullptr},
    {"minutes of 60 or more in the longitude", false, "BERLIN", "2008", "52.31", "13.60", "1", digitsTitleLongitude, digitsText},
    {"seconds of 60 or more in the latitude", false, "BERLIN", "2008", "52.3160", "13.24", "1", digitsTitleLatitude, digitsText},
    {"the longitude's minutes come before the latitude's", false, "BERLIN", "2008", "52.7", "13.7", "1", digitsTitleLongitude, digitsText},
    {"minutes and seconds are not judged in the 10er notation", true, "BERLIN", "2008", "52.7", "13.7", "1", nullptr, nullptr},
    {"a latitude that is no number", false, "BERLIN", "2008", "abc", "13.24", "1", specialTitle, missingText},
    {"a longitude of blanks", true, "BERLIN", "2008", "52.31", "   ", "1", specialTitle, missingText},
    {"two numbers in the latitude", false, "BERLIN", "2008", "50 56", "13.24", "1", specialTitle, missingText},
    {"points in the latitude's minutes", false, "BERLIN", "2008", "50.56.30", "13.24", "1", specialTitle, missingText},
    {"a number with a letter behind", true, "BERLIN", "2008", "52.31x", "13.24", "1", specialTitle, missingText},
    {"a latitude's letter in the longitude", false, "BERLIN", "2008", "52.31", "13\xB0 24' N", "1", specialTitle, missingText},
    {"61 minutes with their sign, in the 10er notation too", true, "BERLIN", "2008", "52.31", "13\xB0" "61'", "1",
     digitsTitleLongitude, digitsText},
    {"degrees and minutes with their signs", false, "BERLIN", "2008", "52\xB0 31' N", "13\xB0 24\x92", "1", nullptr, nullptr},
    {"a comma is refused before the signs are read", false, "BERLIN", "2008", "52\xB0 31'", "13,4\xB0", "1", commaTitleLongitude, commaText},
    {"an empty year is missing", false, "BERLIN", "", "52.31", "13.24", "1", specialTitle, missingText},
    {"year 0 is missing", false, "BERLIN", "0", "52.31", "13.24", "1", specialTitle, missingText},
    {"an empty place is missing", false, "", "2008", "52.31", "13.24", "1", specialTitle, missingText},
    {"an empty latitude is missing, 60er", false, "BERLIN", "2008", "", "13.24", "1", specialTitle, missingText},
    {"an empty longitude is missing, 10er", true, "BERLIN", "2008", "52.31", "", "1", specialTitle, missingText},
    {"the latitude's seconds come before an empty place", false, "", "2008", "52.3170", "13.24", "1", digitsTitleLatitude, digitsText},
    {"year beyond 16 bits", false, "BERLIN", "70000", "52.31", "13.24", "1", specialTitle, missingText},
    {"year beyond 9999", false, "BERLIN", "10000", "52.31", "13.24", "1", specialTitle, missingText},
    {"year 9999 is computed", false, "BERLIN", "9999", "52.31", "13.24", "1", nullptr, nullptr},
    {"latitude above 90, 60er", false, "BERLIN", "2008", "90.0001", "13.24", "1", specialTitle, missingText},
    {"latitude 90 is a place", false, "BERLIN", "2008", "90", "13.24", "1", nullptr, nullptr},
    {"longitude above 180, 10er", true, "BERLIN", "2008", "52.31", "180.5", "1", specialTitle, missingText},
    {"time zone with a comma", false, "BERLIN", "2008", "52.31", "13.24", "1,5", timeZoneTitle, nullptr},
    {"time zone not a number", false, "BERLIN", "2008", "52.31", "13.24", "abc", timeZoneTitle, nullptr},
    {"time zone empty", false, "BERLIN", "2008", "52.31", "13.24", "", timeZoneTitle, nullptr},
    {"time zone with text behind", false, "BERLIN", "2008", "52.31", "13.24", "1h", timeZoneTitle, nullptr},
    {"time zone east of 14", false, "BERLIN", "2008", "52.31", "13.24", "14.5", timeZoneTitle, nullptr},
    {"time zone west of -12", false, "BERLIN", "2008", "52.31", "13.24", "-12.5", timeZoneTitle, nullptr},
    {"a missing place comes before a bad time zone", false, "", "2008", "52.31", "13.24", "abc", specialTitle, missingText},
    {"time zone 5.5 with blanks", false, "BERLIN", "2008", "52.31", "13.24", " 5.5 ", nullptr, nullptr},
    {"time zone -10", false, "BERLIN", "2008", "52.31", "13.24", "-10", nullptr, nullptr},
};

// Zone names, read from the system's database: the Windows program reads
// its copy beside the program, which the test's program folder lacks (the
// Windows build is judged through its companion under wine instead).
const std::string longZoneName = "Europe/" + std::string(4993, 'B');
// This table is filled at program start and takes a pointer into longZoneName, so that string has
// to stay defined above it. Its 7 + 4993 = 5000 characters appear in the message as the first 60
// and the byte 85, the ellipsis of Windows-1252.
const CheckCase zoneNameCases[] = {
    {"a zone of the database", false, "BERLIN", "2008", "52.31", "13.24", "Europe/Berlin", nullptr, nullptr},
    {"a zone in another case", false, "BERLIN", "2008", "52.31", "13.24", "europe/berlin", timeZoneTitle, zoneNameText("europe/berlin")},
    {"a path out of the database", false, "BERLIN", "2008", "52.31", "13.24", "../../etc/passwd", timeZoneTitle, zoneNameText("../../etc/passwd")},
    {"an absolute path", false, "BERLIN", "2008", "52.31", "13.24", "/usr/share/zoneinfo/UTC", timeZoneTitle, zoneNameText("/usr/share/zoneinfo/UTC")},
    {"a file of the database that is no zone", false, "BERLIN", "2008", "52.31", "13.24", "localtime", timeZoneTitle, zoneNameText("localtime")},
    // The message quotes 60 characters of a longer name, and a control
    // character, which no box can show, as '?'.
    {"a name of 5,000 characters", false, "BERLIN", "2008", "52.31", "13.24", longZoneName.c_str(), timeZoneTitle,
     zoneNameText((longZoneName.substr(0, 60) + "\x85").c_str())},
    {"a name with a tab", false, "BERLIN", "2008", "52.31", "13.24", "Europe/\tBerlin", timeZoneTitle,
     zoneNameText("Europe/?Berlin")},
    {"a missing place comes before an unknown zone", false, "", "2008", "52.31", "13.24", "europe/berlin", specialTitle, missingText},
};

// Defined down here because it needs the complete CheckCase, which the class merely names. Each
// case gets a new toolkit and a new state, so neither typed texts nor messages carry over to the
// next.
void ProgramFolder::expectChecks(const CheckCase* cases, std::size_t count) {
    for (const CheckCase& c : std::vector<CheckCase>(cases, cases + count)) {
        // Adds the description of the case to a failure below, which otherwise would name nothing
        // but this shared line.
        SCOPED_TRACE(c.what);
        toolkit = ScriptedToolkit();
        state = ProgramState();
        if (c.decimal) toolkit.click(ids::DecimalOption);
        fillForm(c.place, c.year, c.latitude, c.longitude, c.zone);
        toolkit.click(ids::CalculateButton);
        // Queued for refused runs as well: after the message the form is back and waits for the
        // next action, and Ende lets run() return.
        toolkit.click(ids::EndButton);
        EXPECT_EQ(run(), 0);
        if (c.title == nullptr) {
            // The message behind << is built on failure only, so messages[0] is not touched when
            // the list is empty as expected.
            EXPECT_TRUE(toolkit.messages.empty()) << toolkit.messages[0].title;
            continue;
        }
        // Guards the index below. On failure it leaves this method, and the remaining cases are
        // not run.
        ASSERT_EQ(toolkit.messages.size(), 1u);
        EXPECT_EQ(toolkit.messages[0].title, c.title);
        if (c.text) {
            EXPECT_EQ(toolkit.messages[0].text, c.text);
        }
        // The first opening is the program's start, the second the form built anew after the
        // refusal.
        EXPECT_EQ(toolkit.windows.at(ids::MainWindow).openings, 2) << "the form is rebuilt";
    }
}

TEST_F(ProgramFolder, ChecksInTheirOrderOnlyTheFirstFailureReported) {
    // Some cases rest on how a text is read. In the 60er notation 52.7 means 70 minutes, because a
    // single digit is filled up with a zero, and 90.0001 is one second beyond the pole. The year
    // 70000 cut to 16 bits would be 4464 and would pass, so the range has to be judged before the
    // number is narrowed.
    expectChecks(checkCases, std::size(checkCases));
}

TEST_F(ProgramFolder, ZoneNamesAreCheckedAgainstTheDatabase) {
#ifdef _WIN32
    // GTEST_SKIP returns from the test, so the call below is not reached on Windows.
    GTEST_SKIP() << "the Windows program's database lies beside the program";
#endif
    expectChecks(zoneNameCases, std::size(zoneNameCases));
}

// This check comes before the others: the substitute byte is reported even where a comma or a
// slash would be refused too. Within it the place comes before the coordinates, and the first such
// character of a field is the one reported, as the place with two of them shows.
TEST_F(ProgramFolder, CharacterOutsideWindows1252IsRefusedFirstWithItsPlace) {
    struct Case {
        const char* what;
        bool decimal;
        const char* place;
        const char* latitude;
        const char* longitude;
        const char* zone;
        std::string text;  // empty: the run goes through
    };
    // The literals are split behind 1A where a digit or a letter from A to F follows, which the
    // escape would otherwise take in. In the last case the substitute is the 37th character,
    // behind the 35 that the place keeps.
    const Case cases[] = {
        {"Łódź typed: Ł and ź come over as 1A", false, "\x1A\xD3" "D\x1A", "52.31", "13.24", "1",
         unrepresentableText("1", "des Ortsnamens")},
        {"before the longitude's comma", false, "BERLIN", "52.31", "13,24\x1A", "1", unrepresentableText("6", "der L\xE4nge")},
        {"before the place's slash", false, "A/\x1A", "52.31", "13.24", "1", unrepresentableText("3", "des Ortsnamens")},
        {"the minus sign U+2212 in the latitude", true, "BERLIN", "\x1A" "33.9", "13.24", "1",
         unrepresentableText("1", "der Breite")},
        {"a prime in the longitude", false, "BERLIN", "52.31", "13.24\x1A", "1", unrepresentableText("6", "der L\xE4nge")},
        {"the time zone", false, "BERLIN", "52.31", "13.24", "\x1A" "5", unrepresentableText("1", "der Zeitzone")},
        {"the place before the coordinates", false, "K\x1A", "52.31\x1A", "13.24", "1", unrepresentableText("2", "des Ortsnamens")},
        {"beyond the 35 characters of the place: not seen", false, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ\x1A", "52.31",
         "13.24", "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        toolkit = ScriptedToolkit();
        state = ProgramState();
        if (c.decimal) toolkit.click(ids::DecimalOption);
        fillForm(c.place, "2008", c.latitude, c.longitude, c.zone);
        toolkit.click(ids::CalculateButton);
        toolkit.click(ids::EndButton);
        EXPECT_EQ(run(), 0);
        if (c.text.empty()) {
            EXPECT_TRUE(toolkit.messages.empty());
            continue;
        }
        ASSERT_EQ(toolkit.messages.size(), 1u);
        EXPECT_EQ(toolkit.messages[0].title, unrepresentableTitle);
        EXPECT_EQ(toolkit.messages[0].text, c.text);
        // The folder is shared by the cases, so the one that goes through and saves documents has
        // to stay last in the table; a refused case behind it would find its files here.
        EXPECT_TRUE(documents().empty());
        // The last recorded form is the one rebuilt after the refusal, at the wait where Ende was
        // clicked.
        const std::size_t rebuilt = toolkit.formAtWait.size() - 1;
        EXPECT_EQ(toolkit.controlAtWait(rebuilt, ids::PlaceNameField).text, std::string(c.place).substr(0, 35))
            << "the rebuilt form shows what the toolkit handed over";
    }
}

// Five choices are moved away from their presets and the longitude has a comma. After the refusal
// the typed texts are back, while the choices are at their presets again.
TEST_F(ProgramFolder, RefusedRunRebuildsTheFormWithTypedTextsAndPresets) {
    toolkit.click(ids::DecimalOption);
    toolkit.click(ids::SouthOption);
    toolkit.click(ids::WestOption);
    toolkit.click(ids::LargePrintOption);
    toolkit.click(ids::SummerTimeBox);
    // The place has 39 characters. The form gives back 35 of them: the 26 letters and the digits 0
    // to 8.
    fillForm("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789XYZ", "", "33.9", "18,4", "2");
    toolkit.click(ids::CalculateButton);
    toolkit.click(ids::EndButton);
    run();
    ASSERT_EQ(toolkit.messages.size(), 1u);
    const std::size_t rebuilt = toolkit.formAtWait.size() - 1;
    EXPECT_EQ(toolkit.controlAtWait(rebuilt, ids::PlaceNameField).text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678");
    EXPECT_EQ(toolkit.controlAtWait(rebuilt, ids::YearField).text, "");
    EXPECT_EQ(toolkit.controlAtWait(rebuilt, ids::LatitudeField).text, "33.9");
    EXPECT_EQ(toolkit.controlAtWait(rebuilt, ids::LongitudeField).text, "18,4");
    EXPECT_EQ(toolkit.controlAtWait(rebuilt, ids::TimeZoneField).text, "2");
    std::vector<int> selected;
    // Collects the set options and boxes in the order of the form's controls, so the comparison
    // below also fails if one is set in addition to the expected ones.
    for (const ScriptedControl& c : toolkit.formAtWait[rebuilt])
        if (c.state == 1 && (c.kind == ControlKind::OptionButton || c.kind == ControlKind::CheckBox)) selected.push_back(c.id);
    // SummerTimeBox is among them because it is preset as ticked and the click above had unticked
    // it.
    EXPECT_EQ(selected, std::vector<int>({ids::SummerTimeBox, ids::SexagesimalOption, ids::NorthOption,
                                          ids::EastOption, ids::SmallPrintOption}));
    // The line shows the fake platform's clock again, as it would before a first run, and not a
    // result.
    EXPECT_EQ(toolkit.controlAtWait(rebuilt, ids::CalendarStatusLine).text, "Es ist: 9 Uhr, 5 Min, 3 Sek.");
    EXPECT_EQ(toolkit.controlAtWait(rebuilt, ids::ProgressBar).state, 1);
    EXPECT_TRUE(documents().empty());
    EXPECT_TRUE(toolkit.progressHistory.empty()) << "no table is built";
}

// Follows one valid entry through parameters, progress, tones, hint lines and files. The
// coordinates are typed in the 10er notation, so the 60er texts among the parameters are converted
// ones.
TEST_F(ProgramFolder, CompleteRunFromTheFormToTheDocument) {
    // A fixed clock makes the line for today predictable: 6 January is day 6 of the year.
    platform.now = {2008, 1, 6, 9, 5, 3};
    toolkit.click(ids::DecimalOption);
    fillForm("berlin", "2008", "52.5", "13.4", "1");
    toolkit.click(ids::LargePrintOption);
    toolkit.click(ids::CalculateButton);
    toolkit.click(ids::EndButton);
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(toolkit.messages.empty());

    const RunParameters& p = state.calculation.parameters;
    EXPECT_EQ(p.year, 2008);
    // The place was typed in small letters and is turned into capitals, which the file names below
    // show as well.
    EXPECT_EQ(p.placeName, "BERLIN");
    EXPECT_FLOAT_EQ(p.latitude, 52.5f);
    EXPECT_FLOAT_EQ(p.longitude, 13.4f);
    // Half a degree is 30 minutes; two digits each for minutes and seconds follow the point, then
    // two more zeros.
    EXPECT_EQ(p.latitudeSexagesimal, "52.300000");
    // The float is 13.3999996: 0.3999996 * 60 gives 23.99998 minutes, and 0.99998 * 60 gives
    // 59.999 seconds. Both are cut, not rounded, hence 23 and 59 instead of 24 and 00.
    EXPECT_EQ(p.longitudeSexagesimal, "13.235900") << "13.4 in single precision: the seconds stay at 59";
    EXPECT_FLOAT_EQ(p.timeZone, 1.0f);
    EXPECT_FLOAT_EQ(p.sunAltitude, 0.002444f);
    // The summer-time box was not touched, so this is its preset.
    EXPECT_TRUE(p.summerTime);
    EXPECT_EQ(p.notation, CoordinateNotation::Decimal);
    EXPECT_EQ(p.documentStyle, DocumentStyle::LargePrint);

    // The progress bar follows the days up to 329, then the steps after the save.
    std::vector<int> wantProgress;
    // The bar has to show each number from 1 to 365 once and in order, without a gap where the
    // saving lies.
    for (int n = 1; n <= 365; ++n) wantProgress.push_back(n);
    EXPECT_EQ(toolkit.progressHistory, wantProgress);
    // 329 pauses while the year is computed and 36 after the save make 365, one for each step of
    // the bar. The test of a failed save counts on the same 329.
    std::vector<int> wantPauses(329, 7);
    wantPauses.insert(wantPauses.end(), 36, 30);
    EXPECT_EQ(platform.pauses, wantPauses);
    // The end-of-run tones: a short rise and fall.
    ASSERT_EQ(platform.toneSequences.size(), 1u);
    const std::vector<std::pair<int, int>> tones = {{1000, 100}, {800, 100}, {1200, 100}, {1000, 100}};
    // Stops the test if the number of tones differs, since the loop below reads as many tones as
    // are expected.
    ASSERT_EQ(platform.toneSequences[0].size(), tones.size());
    for (std::size_t i = 0; i < tones.size(); ++i) {
        EXPECT_EQ(platform.toneSequences[0][i].frequencyHz, tones[i].first);
        EXPECT_EQ(platform.toneSequences[0][i].durationMs, tones[i].second);
    }

    // After the run the form keeps its entries, choices and hint lines.
    const std::size_t after = toolkit.formAtWait.size() - 1;
    // The expected line is made by computeDayEntry from the same settings. This checks that the
    // right day and place reach the form, not whether the times themselves are right.
    const PlaceSettings berlin{52.5f, 13.4f, 1, 0.002444f};
    EXPECT_EQ(toolkit.controlAtWait(after, ids::TodayLine).text,
              "heute,  6.1.  SA SU = " + computeDayEntry(berlin, 2008, 1, 6, 6, {}));
    // The second date is the last day of summer time: the clocks went back on Sunday, 26 October
    // 2008, so 25.10. is shown.
    EXPECT_EQ(toolkit.controlAtWait(after, ids::CalendarStatusLine).text, "ist ein Schaltjahr! mit SZ-Umschaltung:30.3.- 25.10.");
    EXPECT_EQ(toolkit.controlAtWait(after, ids::SaveNoticeLine).text, "speichere: BERLIN.RTF und BERLIN.pdf");
    EXPECT_EQ(toolkit.controlAtWait(after, ids::LargePrintOption).state, 1);
    EXPECT_EQ(toolkit.controlAtWait(after, ids::DecimalOption).state, 1);
    // The field keeps the text as typed, not the converted coordinate.
    EXPECT_EQ(toolkit.controlAtWait(after, ids::LatitudeField).text, "52.5");
    // A refused run would give 2 here.
    EXPECT_EQ(toolkit.windows.at(ids::MainWindow).openings, 1) << "the form is not rebuilt";
    EXPECT_EQ(documents(), std::vector<std::string>({"BERLIN.pdf", "BERLIN.RTF"}));
}

// A zone typed by its name: the status line tells the year's periods of
// summer time, the summer-time box is ignored, and the day of the change
// back shows standard time (Berlin 1990: 30 September).
TEST_F(ProgramFolder, ZoneByItsNameGivesTheCivilTimeOfEachDay) {
#ifdef _WIN32
    GTEST_SKIP() << "the Windows program's database lies beside the program";
#endif
    struct Case {
        const char* zone;
        const char* year;
        const char* status;
    };
    // The end given is the day before the change back, as in 1990. In Auckland summer time spans
    // the turn of the year, so its end in April is told before its beginning in September. The
    // years 1500 and 1965 check zones that have such a time, but not in that year. The dash 96 is
    // split off because the digits behind it would join the escape.
    const Case cases[] = {
        {"Europe/Berlin", "1990", "ist kein Schaltjahr! mit SZ: 25.3.\x96" "29.9."},
        {"Europe/Berlin", "2026", "ist kein Schaltjahr! mit SZ: 29.3.\x96" "24.10."},
        {"Pacific/Auckland", "2026", "ist kein Schaltjahr! SZ bis 4.4. und ab 27.9."},
        {"America/St_Johns", "2026", "ist kein Schaltjahr! mit SZ: 8.3.\x96" "31.10."},
        {"Europe/Berlin", "1500", "ist kein Schaltjahr! keine SZ"},
        {"Europe/Berlin", "1965", "ist kein Schaltjahr! keine SZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.year);
        // A new toolkit and state for each case, so that the line compared below cannot come from
        // the run before.
        toolkit = ScriptedToolkit();
        state = ProgramState();
        fillForm("BERLIN", c.year, "52.3100", "13.2400", c.zone);
        toolkit.click(ids::SummerTimeBox);  // unticked: no effect with a name
        toolkit.click(ids::CalculateButton);
        toolkit.click(ids::EndButton);
        EXPECT_EQ(run(), 0);
        // The text of the message is read on failure only, when there is one.
        ASSERT_TRUE(toolkit.messages.empty()) << toolkit.messages[0].text;
        const std::size_t after = toolkit.formAtWait.size() - 1;
        EXPECT_EQ(toolkit.controlAtWait(after, ids::CalendarStatusLine).text, c.status);
        // The name reaches the parameters letter by letter as typed; the footer prints it from
        // there.
        EXPECT_EQ(state.calculation.parameters.timeZoneName, c.zone);
    }
}

// While a run works the form takes nothing, and what the user did meanwhile
// is dropped when it ends: the second click of a double click on
// "Berechnen" starts no second run, keys typed then land nowhere, and a
// "Neustart" does not wipe the results. The same after a refused run.
TEST_F(ProgramFolder, ClicksAndKeysDuringARunActNeitherThenNorAfterwards) {
    // Both ways a run can end are tried, because they bring the form back differently: a finished
    // run keeps the window, a refused one builds a new one.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused run" : "finished run");
        startAfresh();
        // The comma makes the latitude the reason for the refusal; place and year are the same in
        // both rounds.
        fillForm("BLOCK", "2008", refused ? "52,31" : "52.3100");
        toolkit.click(ids::CalculateButton);
        // These four are queued to happen while the run is at work, unlike the plain click before
        // them, which starts it, and the one on Ende, which comes when the form waits again.
        toolkit.clickWhileBusy(ids::CalculateButton);
        toolkit.typeWhileBusy(ids::PlaceNameField, "BLOHHCK");
        toolkit.clickWhileBusy(ids::DecimalOption);
        toolkit.clickWhileBusy(ids::RestartButton);
        toolkit.click(ids::EndButton);
        EXPECT_EQ(run(), 0);

        // The second Berechnen, the typed place, the 10er option and Neustart. The counts of
        // messages and tones then show that no second run followed.
        EXPECT_EQ(toolkit.discardedActions, 4);
        EXPECT_EQ(toolkit.messages.size(), refused ? 1u : 0u) << "one run";
        EXPECT_EQ(platform.toneSequences.size(), refused ? 0u : 1u) << "one run";
        // The second opening comes from the refusal. A Neustart that took effect later would add
        // another.
        EXPECT_EQ(toolkit.windows.at(ids::MainWindow).openings, refused ? 2 : 1);
        EXPECT_TRUE(toolkit.windows.at(ids::MainWindow).inputEnabled) << "the form takes input again";
        const std::size_t last = toolkit.formAtWait.size() - 1;
        EXPECT_EQ(toolkit.controlAtWait(last, ids::PlaceNameField).text, "BLOCK");
        // The discarded click on the 10er option left the preset choice as it was.
        EXPECT_EQ(toolkit.controlAtWait(last, ids::SexagesimalOption).state, 1);
        if (!refused) {
            // The notice of the finished run is still there, which a Neustart would have wiped.
            EXPECT_EQ(toolkit.controlAtWait(last, ids::SaveNoticeLine).text,
                      "speichere: BLOCK.RTF und BLOCK.pdf");
        }
    }
}

// The close box used while a run works is not lost with the clicks and
// keys: the run saves its documents and tells of them, then the program
// ends, as the user asked. A run refused meanwhile shows its message and
// rebuilds the form; the request went with the old window.
TEST_F(ProgramFolder, CloseBoxDuringARunEndsTheProgramOnceTheRunHasSaved) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused run" : "finished run");
        startAfresh();
        // Each round has a place of its own: the rounds share the folder, and with one name the
        // documents of the first would be found in the refused second.
        const std::string place = refused ? "ABGELEHNT" : "SCHLUSS";
        fillForm(place, "2008", refused ? "52,31" : "52.3100");
        toolkit.click(ids::CalculateButton);
        toolkit.clickWhileBusy(ids::RestartButton);
        toolkit.closeBoxWhileBusy(ids::MainWindow);
        // These two actions tell the rounds apart. After a finished run the program ends before it
        // takes them; after a refused run they are carried out, and Ende closes the program.
        toolkit.type(ids::PlaceNameField, "DANACH");
        toolkit.click(ids::EndButton);
        EXPECT_EQ(run(), 0);
        EXPECT_FALSE(toolkit.scriptRanDry);
        // Neustart alone is discarded. The close request is not counted, since it is kept for the
        // end of the run.
        EXPECT_EQ(toolkit.discardedActions, 1);
        // Both documents have to exist although the close box was used before the run was through.
        EXPECT_EQ(fs::exists(folder_ + "/" + place + ".RTF"), !refused);
        EXPECT_EQ(fs::exists(folder_ + "/" + place + ".pdf"), !refused);
        EXPECT_EQ(platform.toneSequences.size(), refused ? 0u : 1u);
        EXPECT_EQ(toolkit.messages.size(), refused ? 1u : 0u);
        EXPECT_FALSE(toolkit.windows.at(ids::MainWindow).open);
        // The place in the last recorded form tells where the program stopped taking actions.
        const std::string last =
            toolkit.controlAtWait(toolkit.formAtWait.size() - 1, ids::PlaceNameField).text;
        if (refused) {
            EXPECT_EQ(last, "DANACH") << "the rebuilt form takes what is typed";
        } else {
            EXPECT_EQ(toolkit.progressHistory.back(), 365) << "the run went to its end";
            EXPECT_EQ(last, "SCHLUSS") << "the program ended at the close request, nothing later";
        }
    }
}

// The footer states the coordinates as the year was computed for them: a 60er
// text with fewer than four digits after its point shows the zeros it was
// read with. Both styles print the same coordinate texts.
TEST_F(ProgramFolder, FooterShowsTheCoordinatesAsComputed) {
    struct Case {
        bool decimal;
        const char* latitude;
        const char* longitude;
        const char* latitudeShown;   // between "Breite = " and " (60er)"
        const char* longitudeShown;  // between "L\xE4nge = " and " (60er)"
    };
    // Digits missing behind a point count as zeros: 93.375 is read as 37 minutes and 50 seconds,
    // and .5 as 0 degrees 50 minutes. Without a point no minutes are shown in the 60er notation,
    // while a number in the 10er notation is converted and has them. A typed O for east is shown
    // as E.
    const Case cases[] = {
        {false, "9.4", "93.375", "9\xB0 40' 00'' N", "93\xB0 37' 50'' E"},
        {false, "49.1", "49.", "49\xB0 10' 00'' N", "49\xB0 00' 00'' E"},
        {false, ".5", "9.103", "0\xB0 50' 00'' N", "9\xB0 10' 30'' E"},
        {false, "47.4512", "47", "47\xB0 45' 12'' N", "47\xB0" "E"},
        {false, "47.45123", "9\xB0 10' 30''", "47\xB0 45' 12'' N", "9\xB0 10' 30'' E"},  // cut; signs as typed
        {true, "50\xB0 56'", "6\xB0 57' O", "50\xB0 56' 00'' N", "6\xB0 57' 00'' E"},  // 10er: as typed
        {true, "52.5", "13.4", "52\xB0 30' 00'' N", "13\xB0 23' 59'' E"},      // 13.4 is 13.3999996
        {true, "9.4", "49", "9\xB0 23' 59'' N", "49\xB0 00' 00'' E"},
    };
    for (const Case& c : cases) {
        // Large print is a second run with the same texts, since both kinds of document have to
        // contain them.
        for (const bool largePrint : {false, true}) {
            SCOPED_TRACE(std::string(c.latitude) + " " + c.longitude + (c.decimal ? " 10er" : " 60er") +
                         (largePrint ? " large print" : " small print"));
            toolkit = ScriptedToolkit();
            state = ProgramState();
            if (c.decimal) toolkit.click(ids::DecimalOption);
            if (largePrint) toolkit.click(ids::LargePrintOption);
            fillForm("ORT", "2008", c.latitude, c.longitude);
            toolkit.click(ids::CalculateButton);
            toolkit.click(ids::EndButton);
            run();
            // Also keeps an older file from being judged: a refused run would leave the ORT.RTF of
            // the run before in place.
            ASSERT_TRUE(toolkit.messages.empty()) << toolkit.messages[0].title;
            std::ifstream in(fs::path(folder_) / "ORT.RTF", std::ios::binary);
            // The braces make this a string read from the stream; with parentheses the line could
            // be taken for the declaration of a function.
            const std::string document{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            for (const std::string& want : {"Breite = " + std::string(c.latitudeShown) + " (60er)",
                                            "L\xE4nge = " + std::string(c.longitudeShown) + " (60er)"}) {
                // Searches the raw bytes of the RTF, where the degree sign stands as the single
                // byte B0.
                EXPECT_NE(document.find(want), std::string::npos) << "want \"" << want << "\"";
            }
        }
    }
}

// The clock stays on 29 February 2008 for both runs, and only the year in the form changes. The
// program is not started anew between them, because the second run has to find the table of the
// first.
TEST_F(ProgramFolder, TodayOnTheLeapDayShowsWhatSlot229HoldsInACommonYear) {
    platform.now = {2008, 2, 29, 12, 0, 0};
    fillForm("BERLIN", "2008");
    toolkit.click(ids::CalculateButton);
    // Typed over the 2008 of the first run; the other fields keep their texts, so place and zone
    // are the same for both years.
    toolkit.type(ids::YearField, "2009");
    toolkit.click(ids::CalculateButton);
    toolkit.click(ids::EndButton);
    run();
    ASSERT_TRUE(toolkit.messages.empty());
    // The last number is the day of the year: 31 days of January and 29 make 60.
    const std::string leapDay2008 = computeDayEntry(state.calculation.parameters.place(), 2008, 2, 29, 60, {});
    // Waits 0 to 4 take the five texts of fillForm and wait 5 the click on Berechnen, so the form
    // after the first run is recorded as 6. An additional action before the click would move this
    // number.
    const std::size_t afterFirst = 6, afterSecond = toolkit.formAtWait.size() - 1;
    EXPECT_EQ(toolkit.controlAtWait(afterFirst, ids::TodayLine).text, "heute,  29.2.  SA SU = " + leapDay2008);
    EXPECT_EQ(toolkit.controlAtWait(afterSecond, ids::TodayLine).text, "heute,  29.2.  SA SU = " + leapDay2008)
        << "the common year has no 29 February: the slot keeps the leap year's entry";
    // The status line is that of 2009, so the second run did take place. Its summer time ends with
    // 24 October, the day before the last Sunday of that month.
    EXPECT_EQ(toolkit.controlAtWait(afterSecond, ids::CalendarStatusLine).text, "ist kein Schaltjahr! mit SZ-Umschaltung:29.3.- 24.10.");
}

// The entries pass the checks and the year is computed; the run fails at the saving. Like a
// refused entry this gives one message and a rebuilt form.
TEST_F(ProgramFolder, DocumentThatCannotBeSavedAbandonsTheRun) {
    // Set before run(), so the program works with a folder that does not exist from its start.
    platform.folder = folder_ + "/missing/";
    fillForm();
    toolkit.click(ids::CalculateButton);
    toolkit.click(ids::EndButton);
    run();
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].title, "Achtung !");
    EXPECT_EQ(toolkit.messages[0].text,
              "KANN TABELLE NICHT ABSPEICHERN. Die Datei BERLIN.RTF l\xE4sst sich im Ordner " +
                  platform.folder + " nicht speichern: den Ordner gibt es nicht.");
    EXPECT_TRUE(platform.toneSequences.empty());
    // The 36 pauses that follow a successful save are missing here.
    EXPECT_EQ(platform.pauses.size(), 329u) << "the year's pauses only, none of the end";
    // Looks into the existing parent folder: the missing one was not created either.
    EXPECT_TRUE(documents().empty()) << "nothing saved";
    EXPECT_EQ(toolkit.windows.at(ids::MainWindow).openings, 2);
    const std::size_t rebuilt = toolkit.formAtWait.size() - 1;
    EXPECT_EQ(toolkit.controlAtWait(rebuilt, ids::PlaceNameField).text, "BERLIN");
    // The rebuilt form greets as at the start instead of showing the rise and set for today.
    EXPECT_EQ(toolkit.controlAtWait(rebuilt, ids::TodayLine).text, "Guten Morgen anna !");
    // 101 is the key of 1 January. Its slot is filled, so the computed table stays in the state
    // although no document came of it.
    EXPECT_FALSE(state.calculation.yearTable[101].empty()) << "the table was computed";
}

// The PDF cannot take the place of a folder of its name: the RTF is saved
// and stays, the run is finished, and the message says which file is
// missing; the notice names the RTF alone.
TEST_F(ProgramFolder, PdfThatCannotBeSavedLeavesTheSavedRtf) {
    // A folder cannot be replaced by a file, so this stops the PDF while BERLIN.RTF can still be
    // written.
    fs::create_directory(fs::path(folder_) / "BERLIN.pdf");
    fillForm();
    toolkit.click(ids::CalculateButton);
    toolkit.click(ids::EndButton);
    run();
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].title, "Achtung !");
    // rfind with position 0 finds the text at the very start or not at all. The rest of the
    // message, which gives the reason, is left open.
    EXPECT_EQ(toolkit.messages[0].text.rfind("Die Tabelle ist als BERLIN.RTF gespeichert, ihre "
                                             "PDF-Datei aber nicht. Die Datei BERLIN.pdf", 0),
              0u)
        << toolkit.messages[0].text;
    // Unlike a failed save of the RTF this does not rebuild the form; tones and progress go on to
    // the end as well.
    EXPECT_EQ(toolkit.windows.at(ids::MainWindow).openings, 1) << "the run is finished";
    EXPECT_EQ(platform.toneSequences.size(), 1u) << "the saved RTF is signalled once";
    EXPECT_EQ(toolkit.progressHistory.back(), 365);
    const std::size_t after = toolkit.formAtWait.size() - 1;
    EXPECT_EQ(toolkit.controlAtWait(after, ids::SaveNoticeLine).text, "speichere: BERLIN.RTF");
    EXPECT_TRUE(fs::is_directory(fs::path(folder_) / "BERLIN.pdf"));
    EXPECT_GT(fs::file_size(fs::path(folder_) / "BERLIN.RTF"), 0u);
    // The two entries are the RTF and the folder made above; a temporary file left over would be a
    // third.
    EXPECT_EQ(documents().size(), 2u) << "no temporary file stays";
}

}  // namespace
}  // namespace varerazezidedev
