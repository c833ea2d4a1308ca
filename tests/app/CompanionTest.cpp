// varerazezidedev-tabelle: the same documents as the window program, the
// refusals with their messages, the usage errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/Companion.h"
#include "app/CompanionPlaces.h"
#include "form/MainForm.h"
#include "platform/FileNames.h"
#include "toolkit/ControlIds.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/ScriptedToolkit.h"
#include "tests/support/TemporaryFolder.h"

namespace varerazezidedev {
namespace {

using testing::FakePlatform;
using testing::ScriptedToolkit;
namespace fs = std::filesystem;

// Reads in binary mode so that CRLF line ends and single Windows-1252 bytes reach the comparisons
// unchanged. A file that cannot be opened gives an empty string and no error, so two missing files
// would compare equal. A test that compares two documents therefore needs to know that the first
// one has content or that both runs reported companionSaved.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets its own fixture object and so its own temporary folder. By convention "window"
// takes the reference document and "cli" the output of the run under test: both runs use the same
// file name, and in one folder the second would overwrite the first before they could be compared.
class Companion : public ::testing::Test {
protected:
    // Both folders must exist before a run, because a companion run does not create the folder
    // that --ordner names: with a missing one it ends in companionUsageError, as
    // UsageErrorsExitTwo checks with "nicht-da".
    void SetUp() override {
        fs::create_directory(folder_ / "window");
        fs::create_directory(folder_ / "cli");
    }

    // Takes the arguments by value, so the caller's list stays without "--ordner" and can be
    // extended and run again. Both streams are emptied first and hold the output of the latest run
    // alone. Since "--ordner" and the folder go behind the caller's words, an option that ends the
    // list is not the last word of the run; tests of an empty list or of a missing last value call
    // runCompanion directly.
    int runCli(std::vector<std::string> arguments, const std::string& subfolder = "cli") {
        arguments.push_back("--ordner");
        arguments.push_back((folder_ / subfolder).string());
        out_.str("");
        err_.str("");
        return runCompanion(arguments, platform_, out_, err_);
    }

    // Its folder is where a run looks for the gazetteer: the tests of --ort and --ortssuche set it
    // to PROGRAM_FOLDER before their first run. It also records the pauses and tones of a run.
    FakePlatform platform_;
    // Must stay declared before folder_: members are initialised in the order of declaration, and
    // folder_ takes its value from temporary_.path().
    testing::TemporaryFolder temporary_{"varerazezidedev-cli-"};
    fs::path folder_ = temporary_.path();
    std::ostringstream out_, err_;
};

// Enters one input twice, as scripted typing and clicks in the window form and as options of the
// companion, and compares the two RTF files byte by byte. An option that is added to both programs
// can be covered here by one more click and its matching argument.
TEST_F(Companion, SameDocumentAsTheWindowProgram) {
    struct Case { bool largePrint; };
    for (const Case c : {Case{false}, Case{true}}) {
        // The window program, typed and clicked through.
        ProgramState state;
        ScriptedToolkit toolkit;
        // A copy, so that the folder set for the window run, and the pauses and tones which that
        // run may record, stay out of platform_. The checks below that the command line pauses and
        // sounds nothing look at platform_ alone.
        FakePlatform windowPlatform = platform_;
        windowPlatform.folder = (folder_ / "window").string() + pathSeparator;
        // The form takes Windows-1252, where the o with diaeresis is the single byte F6; the
        // companion's argument below has the same letter in UTF-8, the bytes C3 B6. Both must end
        // in the name in capitals. The braces are there because RTF uses them for its groups, so a
        // name containing them has to be escaped in the document.
        toolkit.type(ids::PlaceNameField, "k\xF6ln {alt}");
        toolkit.type(ids::YearField, "2024");
        toolkit.type(ids::LatitudeField, "33.5630");
        toolkit.type(ids::LongitudeField, "70.3");
        toolkit.type(ids::TimeZoneField, "-5");
        // The coordinates are typed without a sign, and the hemisphere comes from the option
        // buttons; the command line has --sued and --west for these two clicks and
        // --ohne-sommerzeit for the click on the summer-time box.
        toolkit.click(ids::SouthOption);
        toolkit.click(ids::WestOption);
        toolkit.click(ids::SummerTimeBox);
        if (c.largePrint) toolkit.click(ids::LargePrintOption);
        toolkit.click(ids::CalculateButton);
        toolkit.click(ids::EndButton);
        // The typing and the clicks above are only a script until this call, which plays them
        // against the form; the script therefore has to be complete before it. The values that the
        // run leaves in state are used again below for the expected console text.
        runProgram(state, toolkit, windowPlatform);
        // A message here would mean that the form refused the input. Stopping at once keeps the
        // comparison below from reporting a missing document instead of the real cause.
        ASSERT_TRUE(toolkit.messages.empty());

        std::vector<std::string> arguments = {"--ortsname", "k\xC3\xB6ln {alt}", "--jahr", "2024",
                                              "--breitengrad", "33.5630", "--laengengrad", "70.3",
                                              "--zeitzone", "-5", "--sued", "--west", "--ohne-sommerzeit"};
        if (c.largePrint) arguments.push_back("--grosse-schrift");
        ASSERT_EQ(runCli(arguments), companionSaved) << err_.str();

        const std::string name = "K\xC3\x96LN {ALT}.RTF";  // the file name in UTF-8
        // The name is given as UTF-8 bytes, and u8path converts it from that encoding whatever the
        // system's own narrow encoding is. A plain std::string would be read in the system's
        // encoding and could miss the file.
        const std::string window = contentOf(folder_ / "window" / fs::u8path(name));
        ASSERT_FALSE(window.empty());
        EXPECT_EQ(contentOf(folder_ / "cli" / fs::u8path(name)), window)
            << (c.largePrint ? "large" : "small") << " print";
        EXPECT_TRUE(platform_.pauses.empty()) << "no pauses on the command line";
        EXPECT_TRUE(platform_.toneSequences.empty()) << "no tones on the command line";
        // The whole console text is compared, not just a part. 2024 is divisible by 4 and not by
        // 100, hence the line about the leap year, and --ohne-sommerzeit gives "keine
        // SZ-Umstellung". Today's times are taken from the window run's table instead of being
        // written out, so this also checks that both programs calculated the same row.
        EXPECT_EQ(out_.str(), "ist ein Schaltjahr! keine SZ-Umstellung\n"
                              "heute,  6.1.  SA SU = " + state.calculation.yearTable[106] + "\n"
                              "speichere: K\xC3\x96LN {ALT}.RTF\n" +
                              (folder_ / "cli").u8string() + pathSeparator + name + "\n");
    }
}

// Runs each refused input in all four formats, because the refusal must not depend on the file
// that would have been written. The folder is not emptied between the runs: a file left by one of
// them would make the check for an empty folder fail from then on.
TEST_F(Companion, RefusedInputExitsOneWithTheMessageAndWritesNothing) {
    // The message is the beginning of the expected text, so a case can give it in full or stop
    // where the rest does not matter.
    struct Case { std::vector<std::string> arguments; const char* message; };
    const std::vector<std::string> berlin = {"--ortsname", "BERLIN", "--breitengrad", "52.31"};
    // In the default 60 system the digits behind the point are minutes and seconds, two each:
    // 13.60 means 60 minutes and 52.61 means 61, and both are refused because minutes end at 59.
    // With --system 10 the same digits are a decimal fraction, so there 95 fails only because a
    // latitude ends at 90. The year 70000 is beyond the std::int16_t in which the solver takes a
    // year.
    const Case cases[] = {
        {{"--ortsname", "BERLIN", "--breitengrad", "52.31", "--laengengrad", "13,24"},
         "Achtung bei --laengengrad !: Nur Schreibweise mit Punkt statt Komma erlaubt. Und nur positive Zahlen, "
         "westliche L\xC3\xA4nge mit --west\n"},
        {{"--ortsname", "BERLIN", "--breitengrad", "-52.31", "--laengengrad", "13.24"},
         "Achtung bei --breitengrad !: Nur Schreibweise mit Punkt statt Komma erlaubt. Und nur positive Zahlen, "
         "s\xC3\xBC" "dliche Breite mit --sued\n"},
        {{"--ortsname", "A/B", "--breitengrad", "52.31", "--laengengrad", "13.24"}, "Achtung !: Sonderzeichen wie"},
        {{"--ortsname", "BERLIN", "--breitengrad", "52.31", "--laengengrad", "13.60"}, "Darstellung Stellen nach dem Punkt bei --laengengrad falsch !: Mit --system 60 (Vorgabe) folgen dem Punkt "
         "Minuten und Sekunden: bitte Zahlen unter 60' und 60'' angeben, oder Dezimalgrad mit --system 10.\n"},
        {{"--ortsname", "BERLIN", "--breitengrad", "52.61", "--laengengrad", "13.24"}, "Darstellung Stellen nach dem Punkt bei --breitengrad falsch !: "},
        {{"--ortsname", "BERLIN", "--breitengrad", "52.31"},
         "Achtung !: Fehlende oder falsche Angabe --jahr, --ortsname, --laengengrad oder --breitengrad.\n"},
        {{"--ortsname", "BERLIN", "--breitengrad", "52.31", "--laengengrad", "13.24", "--jahr", "70000"}, "Achtung !: Fehlende oder falsche Angabe"},
        {{"--ortsname", "BERLIN", "--breitengrad", "95", "--laengengrad", "13.24", "--system", "10"}, "Achtung !: Fehlende oder falsche Angabe"},
        // Names that Windows reserves for a device, on every system.
        {{"--ortsname", "prn", "--breitengrad", "52.31", "--laengengrad", "13.24"},
         "Achtung !: Den Namen \xE2\x80\x9EPRN\xE2\x80\x9C reserviert Windows f\xC3\xBCr ein Ger\xC3\xA4t, auch mit "
         "einer Endung wie in PRN."},
        {{"--ortsname", "Com7.Nord", "--breitengrad", "52.31", "--laengengrad", "13.24"},
         "Achtung !: Den Namen \xE2\x80\x9E" "COM7\xE2\x80\x9C reserviert Windows"},
        {{"--ortsname", "BERLIN", "--breitengrad", "52.31", "--laengengrad", "13.24", "--zeitzone", "1,5"}, "Achtung bei Zeitzone !: "},
        // The message names the option, not the window's field (a name of
        // no zone's form, refused on every system before the database is read).
        {{"--ortsname", "BERLIN", "--breitengrad", "52.31", "--laengengrad", "13.24", "--zeitzone", "Europe Berlin"},
         "Achtung bei Zeitzone !: Die Zeitzone \"Europe Berlin\" kennt die Zeitzonen-Datenbank nicht. Bitte mit "
         "--zeitzone die Stunden"},
    };
    for (const Case& c : cases) {
        for (const char* format : {"rtf", "ics", "csv", "pdf"}) {
            std::vector<std::string> arguments = c.arguments;
            arguments.insert(arguments.end(), {"--format", format});
            EXPECT_EQ(runCli(arguments), companionRefused) << c.message;
            // rfind with position 0 can match only at the very start, so this is a test for a
            // prefix: the message must come first on stderr, with nothing printed before it.
            EXPECT_EQ(err_.str().rfind(c.message, 0), 0u) << format << ": want \"" << c.message << "\" got \"" << err_.str() << "\"";
            EXPECT_TRUE(out_.str().empty());
            EXPECT_TRUE(fs::is_empty(folder_ / "cli")) << format << ": " << c.message;
        }
    }
}

TEST_F(Companion, QuotesATypedTextShortAndWithoutControlCharacters) {
    // A name of 5,000 characters, and escape sequences a terminal would obey:
    // the message quotes 60 characters, each control character as '?'.
    const std::string longName = "Europe/" + std::string(5000, 'A');
    const std::string escaped = "\x1B]2;owned\x07\x1B[31mEurope/Berlin";
    struct Case { std::vector<std::string> arguments; std::string quoted; int status; };
    // The long name is cut to 60 characters, "Europe/" and 53 times the letter A, and the bytes E2
    // 80 A6 behind it are the ellipsis that marks the cut. The third case has the same escape
    // sequences in a word that is no option, which takes another path to stderr and ends as a
    // usage error instead of a refusal.
    const Case cases[] = {
        {{"--ortsname", "BERLIN", "--breitengrad", "52.31", "--laengengrad", "13.24", "--zeitzone", longName},
         "\"" + longName.substr(0, 60) + "\xE2\x80\xA6\"", companionRefused},
        {{"--ortsname", "BERLIN", "--breitengrad", "52.31", "--laengengrad", "13.24", "--zeitzone", escaped},
         "\"?]2;owned??[31mEurope/Berlin\"", companionRefused},
        {{"--ortsname", "BERLIN", escaped}, "Unbekannte Option: ?]2;owned??[31mEurope/Berlin\n", companionUsageError},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runCli(c.arguments), c.status) << c.quoted;
        const std::string said = err_.str();
        EXPECT_NE(said.find(c.quoted), std::string::npos) << "want " << c.quoted << " got " << said.substr(0, 300);
        EXPECT_EQ(said.find_first_of("\x1B\x07"), std::string::npos) << c.quoted;
        // find gives npos, the largest std::size_t, when there is no line end, so this fails both
        // for a first line that is too long and for a message without a line end.
        EXPECT_LT(said.find('\n'), 400u) << c.quoted;  // the message's line, before any usage text
    }
}

TEST_F(Companion, CalendarSpreadsheetAndPdfFilesOfTheSameRun) {
    struct Case { const char* format; const char* name; const char* firstLine; };
    // The name is typed in small letters and must come out in capitals, the u with diaeresis
    // included (C3 BC becomes C3 9C), while the ending stays small. EF BB BF is the UTF-8 byte
    // order mark in front of the CSV header. The literal is split behind it because a hexadecimal
    // escape runs on over every hexadecimal digit, and the D of "Datum" is one; other literals in
    // this file are split for the same reason.
    const Case cases[] = {
        {"ics", "M\xC3\x9CNCHEN.ics", "BEGIN:VCALENDAR\r\n"},
        {"csv", "M\xC3\x9CNCHEN.csv", "\xEF\xBB\xBF" "Datum;Wochentag;Sonnenaufgang;Sonnenuntergang;Tagesl\xC3\xA4nge\r\n"},
        {"pdf", "M\xC3\x9CNCHEN.pdf", "%PDF-1.4\n"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(runCli({"--ortsname", "m\xC3\xBCnchen", "--jahr", "2026", "--breitengrad", "48.0814",
                          "--laengengrad", "11.3431", "--format", c.format}),
                  companionSaved) << err_.str();
        const std::string content = contentOf(folder_ / "cli" / fs::u8path(c.name));
        EXPECT_EQ(content.rfind(c.firstLine, 0), 0u) << c.format;
        // Two lines are expected together: the bare file name behind "speichere: ", then the full
        // path of the written file, with the folder as --ordner gave it.
        EXPECT_NE(out_.str().find(std::string("speichere: ") + c.name + "\n" +
                                  (folder_ / "cli").u8string() + pathSeparator +
                                  c.name + "\n"),
                  std::string::npos) << out_.str();
    }
    // The three runs share one folder on purpose. A count of 3 shows that each format wrote its
    // own file and that no run left an RTF or a temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "cli"), fs::directory_iterator()), 3)
        << "one file of each format, no RTF";
}

// The years at the edge of what iCalendar can write: the file holds every
// event it can, the companion names the others and still saves.
TEST_F(Companion, EdgeYearsWriteWhatTheCalendarCanHoldAndNameTheRest) {
    // The heading of the list on stderr; one line for each event left out follows it. The limit
    // counts in the Gregorian calendar, although the dates listed below it are those of the year
    // table.
    const std::string note =
        "Nicht in der Kalenderdatei, weil iCalendar nur Zeiten vom 1.1.1 bis 31.12.9999 des "
        "gregorianischen Kalenders aufnehmen kann:\n";
    struct Case { std::vector<std::string> arguments; const char* name; int events; std::string err; };
    // The counts follow from years of 365 days. Year 1 loses two days, 730 - 4 = 726 events or 365
    // - 2 = 363 all-day ones: its 1 and 2 January fit the Julian calendar, where they are the
    // Gregorian 30 and 31 December of the year before. Honolulu loses one event, 729: its last
    // sunset, in the evening ten hours behind UTC, already falls on 1 January 10000 in UTC. The
    // year 9998 loses nothing, so stderr must stay empty.
    const Case cases[] = {
        {{"--ortsname", "ROM", "--jahr", "1", "--breitengrad", "41.54", "--laengengrad", "12.30"},
         "ROM.ics", 726,
         note + "  Sonnenaufgang am 1.1.1\n  Sonnenuntergang am 1.1.1\n"
                "  Sonnenaufgang am 2.1.1\n  Sonnenuntergang am 2.1.1\n"},
        {{"--ortsname", "ROM", "--jahr", "1", "--breitengrad", "41.54", "--laengengrad", "12.30",
          "--ganztags"},
         "ROM.ics", 363, note + "  ganztägiger Termin am 1.1.1\n  ganztägiger Termin am 2.1.1\n"},
        {{"--ortsname", "HONOLULU", "--jahr", "9999", "--breitengrad", "21.1824", "--laengengrad",
          "157.5130", "--west", "--zeitzone", "-10"},
         "HONOLULU.ics", 729, note + "  Sonnenuntergang am 31.12.9999\n"},
        {{"--ortsname", "BERLIN", "--jahr", "9998", "--breitengrad", "52.31", "--laengengrad", "13.24"},
         "BERLIN.ics", 730, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--format", "ics"});
        // The two cases for Rome write the same ROM.ics. Emptying the folder makes sure that the
        // events counted are those of this run and not of the one before.
        fs::remove_all(folder_ / "cli");
        fs::create_directory(folder_ / "cli");
        ASSERT_EQ(runCli(arguments), companionSaved) << err_.str();
        EXPECT_EQ(err_.str(), c.err) << c.name;
        const std::string calendar = contentOf(folder_ / "cli" / c.name);
        std::size_t events = 0;
        // Counts the matches by searching on from one character behind the last one. The
        // comparison with npos comes before ++at, so the loop ends without ever stepping on from
        // npos, which would wrap round to 0 and start again.
        for (std::size_t at = 0; (at = calendar.find("BEGIN:VEVENT", at)) != std::string::npos; ++at) ++events;
        EXPECT_EQ(events, static_cast<std::size_t>(c.events)) << c.name;
        EXPECT_NE(out_.str().find(c.name), std::string::npos);
    }

    // At the pole the sun rises once a year, at the March equinox, and sets
    // once, at the September one: a calendar of two events; the all-day form
    // has every day, nearly all of them without a time.
    const std::vector<std::string> pole = {"--ortsname", "POL", "--jahr", "2026", "--breitengrad", "90",
                                           "--laengengrad", "0", "--system", "10", "--format", "ics"};
    fs::remove_all(folder_ / "cli");
    fs::create_directory(folder_ / "cli");
    EXPECT_EQ(runCli(pole), companionSaved) << err_.str();
    const std::string poleEvents = contentOf(folder_ / "cli" / "POL.ics");
    // The Z at the end marks UTC, so the expected instants do not depend on the time zone of the
    // machine that runs the test.
    EXPECT_NE(poleEvents.find("DTSTART:20260320T145318Z\r\n"), std::string::npos) << poleEvents;
    EXPECT_NE(poleEvents.find("DTSTART:20260922T235128Z\r\n"), std::string::npos) << poleEvents;
    std::size_t poleCount = 0;
    for (std::size_t at = 0; (at = poleEvents.find("BEGIN:VEVENT", at)) != std::string::npos; ++at) ++poleCount;
    EXPECT_EQ(poleCount, 2u);
    std::vector<std::string> allDay = pole;
    allDay.push_back("--ganztags");
    // Writes POL.ics again over the file with the two events; that one was read into poleEvents
    // beforehand, so its checks are not affected.
    EXPECT_EQ(runCli(allDay), companionSaved) << err_.str();
    EXPECT_NE(contentOf(folder_ / "cli" / "POL.ics").find("SUMMARY:SA keiner · SU keiner\r\n"), std::string::npos);
}

// The year field takes the digits of whatever is typed into it; an argument
// that is not a plain number is refused as no year, whatever the format.
TEST_F(Companion, AYearThatIsNotAPlainNumberIsRefused) {
    // Picking out the digits, as the year field does, would turn these into years that nobody
    // meant: -44 into 44, 2026.0 into 20260, and "2O26", which has a letter O, into 226. The last
    // text is 2026 in Arabic-Indic digits, which are digits in Unicode but not in ASCII.
    for (const char* year : {"-44", "2O26", "20 26", "+2026", "2026.0", "", "٢٠٢٦"}) {
        for (const char* format : {"rtf", "ics", "csv"}) {
            EXPECT_EQ(runCli({"--ortsname", "BERLIN", "--jahr", year, "--breitengrad", "52.31",
                              "--laengengrad", "13.24", "--format", format}),
                      companionRefused) << year;
            EXPECT_EQ(err_.str(), "Achtung !: Fehlende oder falsche Angabe --jahr, --ortsname, --laengengrad oder --breitengrad.\n")
                << "\"" << year << "\"";
            EXPECT_TRUE(out_.str().empty());
            EXPECT_TRUE(fs::is_empty(folder_ / "cli")) << year;
        }
    }
    // Digits alone are a year, also with leading zeros.
    ASSERT_EQ(runCli({"--ortsname", "BERLIN", "--jahr", "0044", "--breitengrad", "52.31",
                      "--laengengrad", "13.24", "--format", "csv"}), companionSaved) << err_.str();
    // The line end in front ties the match to the start of a row behind the header, and the date
    // shows that the year is padded to four digits: 44 appears as 0044.
    EXPECT_NE(contentOf(folder_ / "cli" / "BERLIN.csv").find("\r\n01.01.0044;"), std::string::npos);
}

TEST_F(Companion, CharacterOutsideWindows1252IsRefusedAndShown) {
    struct Case { std::vector<std::string> arguments; const char* message; const char* character; };
    // The position counts characters, not bytes, and only the first character outside the set is
    // named: in the first case that is the L with stroke, although the z with acute is missing
    // from Windows-1252 too. In the third case F6 is followed by a plain letter and so begins no
    // UTF-8 sequence; the message then shows the byte. The sign in front of the last 5 is U+2212,
    // the typographic minus, not the hyphen.
    const Case cases[] = {
        {{"--ortsname", "Łódź", "--breitengrad", "51.4600", "--laengengrad", "19.2720"},
         "Achtung, Zeichen nicht darstellbar !: Das 1. Zeichen von --ortsname gibt es im Zeichensatz Windows-1252 nicht",
         "An dieser Stelle steht „Ł“ (U+0141).\n"},
        {{"--ortsname", "BERLIN", "--breitengrad", "52.31", "--laengengrad", "13.24😀"},
         "Achtung, Zeichen nicht darstellbar !: Das 6. Zeichen von --laengengrad gibt es",
         "An dieser Stelle steht „😀“ (U+1F600).\n"},
        {{"--ortsname", "K\xF6ln", "--breitengrad", "50.56", "--laengengrad", "6.57"},
         "Achtung, Zeichen nicht darstellbar !: Das 2. Zeichen von --ortsname gibt es",
         "An dieser Stelle steht kein gültiges UTF-8 (Byte F6).\n"},
        {{"--ortsname", "BERLIN", "--breitengrad", "52.31", "--laengengrad", "13.24", "--zeitzone", "−5"},
         "Achtung, Zeichen nicht darstellbar !: Das 1. Zeichen von --zeitzone gibt es",
         "An dieser Stelle steht „−“ (U+2212).\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runCli(c.arguments), companionRefused) << c.message;
        const std::string err = err_.str();
        EXPECT_EQ(err.rfind(c.message, 0), 0u) << "want \"" << c.message << "\" got \"" << err << "\"";
        const std::string last = c.character;
        // The length is compared first because the sizes are unsigned: with a message shorter than
        // the expected ending the subtraction would wrap round and compare would throw.
        EXPECT_TRUE(err.size() >= last.size() && err.compare(err.size() - last.size(), last.size(), last) == 0)
            << "want the last line \"" << last << "\" got \"" << err << "\"";
        EXPECT_TRUE(fs::is_empty(folder_ / "cli"));
    }
    // Any other refusal names no character.
    EXPECT_EQ(runCli({"--ortsname", "A/B", "--breitengrad", "52.31", "--laengengrad", "13.24"}), companionRefused);
    EXPECT_EQ(err_.str().find("An dieser Stelle"), std::string::npos) << err_.str();
}

TEST_F(Companion, HelpInGermanAndUsageWithoutArguments) {
    // Calls runCompanion directly, since runCli would add "--ordner". The fixture is new for this
    // test, so out_ holds the help alone.
    EXPECT_EQ(runCompanion({"--hilfe"}, platform_, out_, err_), companionSaved);
    const std::string help = out_.str();
    for (const char* word : {"Großbuchstaben", "südliche", "Länge", "östlich", "für", "große Schrift"}) {
        EXPECT_NE(help.find(word), std::string::npos) << "want \"" << word << "\" in\n" << help;
    }
    // These words are chosen so that no option name matches them, because option names keep their
    // ASCII spelling in the help: "Laenge" has a capital where --laengengrad has none, "suedliche"
    // is longer than --sued, and "grosse Schrift" has a blank where --grosse-schrift has a hyphen.
    // A word added here needs the same check.
    for (const char* word : {"Grossbuchstaben", "suedliche", "Laenge", "oestlich", "fuer", "grosse Schrift"}) {
        EXPECT_EQ(help.find(word), std::string::npos) << "\"" << word << "\" in\n" << help;
    }
    // A console of 80 columns shows every line without wrapping it.
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        // Counts characters by leaving out the continuation bytes of UTF-8, whose top two bits are
        // 10. An u with diaeresis, C3 BC, counts once: C3 & C0 is C0, while BC & C0 is 80.
        // Counting bytes would make lines with umlauts look too long.
        const auto characters = std::count_if(line.begin(), line.end(),
                                              [](unsigned char c) { return (c & 0xC0) != 0x80; });
        EXPECT_LE(characters, 79) << line;
    }
    // Started with no word at all (a double click): the usage, and no run.
    out_.str("");
    err_.str("");
    // The list must really be empty, which it could not be through runCli. The usage goes to
    // stderr and is the same text that --hilfe prints to stdout, so the copy in help, taken before
    // the streams were emptied, serves as the expected value.
    EXPECT_EQ(runCompanion({}, platform_, out_, err_), companionUsageError);
    EXPECT_EQ(err_.str(), help);
    EXPECT_TRUE(out_.str().empty());
}

TEST_F(Companion, OptionsWithUmlautsAreTheSameOptions) {
    const std::vector<std::string> common = {"--ortsname", "KAPSTADT", "--breitengrad", "33.5530"};
    std::vector<std::string> ascii = common, umlauts = common;
    for (const char* option : {"--laengengrad", "18.2527", "--sued", "--grosse-schrift"}) ascii.push_back(option);
    for (const char* option : {"--längengrad", "18.2527", "--süd", "--große-schrift"}) umlauts.push_back(option);
    // The run with the ASCII spelling writes the reference into "window" and the one with umlauts
    // writes into "cli", as both produce KAPSTADT.RTF.
    ASSERT_EQ(runCli(ascii, "window"), companionSaved) << err_.str();
    ASSERT_EQ(runCli(umlauts), companionSaved) << err_.str();
    const std::string document = contentOf(folder_ / "window" / "KAPSTADT.RTF");
    // Comparing the two files alone would also pass if both runs ignored the southern hemisphere.
    // This line fixes the meaning: 33.5530 is read as 33 degrees 55 minutes 30 seconds, and the S
    // comes from --sued. B0 is the degree sign in Windows-1252.
    EXPECT_NE(document.find("33\xB0 55' 30'' S"), std::string::npos) << "southern latitude";
    EXPECT_EQ(contentOf(folder_ / "cli" / "KAPSTADT.RTF"), document);
}

TEST_F(Companion, UsageErrorsExitTwo) {
    // --ganztags is tried alone, where the format is left to its default, and both before and
    // after --format, because the conflict must be found whatever the order of the options. No
    // list here may be empty, since the failure text takes arguments[0].
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--unbekannt"}, {"--ortsname"}, {"--system", "12"}, {"BERLIN"},
          {"--format", "docx"}, {"--format"}, {"--ganztags"}, {"--ganztags", "--format", "rtf"},
          {"--format", "csv", "--ganztags"}, {"--format", "pdf", "--ganztags"}}) {
        EXPECT_EQ(runCli(arguments), companionUsageError) << arguments[0];
        EXPECT_NE(err_.str().find("Aufruf: varerazezidedev-tabelle"), std::string::npos);
    }
    // The all-day form is a form of the calendar file only.
    EXPECT_EQ(runCli({"--ortsname", "BERLIN", "--breitengrad", "52.31", "--laengengrad", "13.24",
                      "--ganztags", "--format", "csv"}),
              companionUsageError);
    EXPECT_EQ(err_.str().rfind("--ganztags gilt nur mit --format ics.\n\nAufruf:", 0), 0u) << err_.str();
    EXPECT_TRUE(fs::is_empty(folder_ / "cli"));
    // This input has no coordinates either, and that alone would end as companionRefused. The
    // status of a usage error therefore shows that the missing folder is reported before the input
    // is judged.
    EXPECT_EQ(runCli({"--ortsname", "BERLIN"}, "nicht-da"), companionUsageError);
    EXPECT_EQ(runCompanion({"--hilfe"}, platform_, out_, err_), companionSaved);
    EXPECT_NE(out_.str().find("--grosse-schrift"), std::string::npos);
}

// --ort: the place's coordinates, hemispheres and zone from the gazetteer
// of the DatenA beside the built programs, and its German name in capitals; the same document as the run
// with those entries typed (the coordinates worked out by hand from
// DatenA/Orte.dat: Köln 50.9333 N 6.9500 E is 50°56'00'' 6°57'00'').
TEST_F(Companion, PlaceByNameIsTheRunWithItsCoordinatesTyped) {
    // The gazetteer is read from DatenA below this folder, and the trailing separator belongs to
    // the form in which the platform holds a folder.
    platform_.folder = std::string(PROGRAM_FOLDER) + pathSeparator;
    // byName must have --ort first and the place second, because the checks below take byName[1]
    // as the typed name.
    struct Case { std::vector<std::string> byName; std::vector<std::string> typed; const char* file; };
    // A decimal coordinate is turned into degrees, minutes and seconds and rounded to the second:
    // 0.9333 of a degree is 55 minutes 59.88 seconds, which becomes 56 minutes 0 seconds and is
    // typed as 50.5600. With --system 10 the gazetteer's decimals are taken as they stand.
    const Case cases[] = {
        {{"--ort", "K\xC3\xB6ln"},
         {"--ortsname", "K\xC3\x96LN", "--breitengrad", "50.5600", "--laengengrad", "6.5700", "--zeitzone", "Europe/Berlin"},
         "K\xC3\x96LN.RTF"},
        {{"--ort", "koeln", "--system", "10", "--format", "csv"},
         {"--ortsname", "K\xC3\x96LN", "--system", "10", "--format", "csv", "--breitengrad", "50.9333",
          "--laengengrad", "6.9500", "--zeitzone", "Europe/Berlin"},
         "K\xC3\x96LN.csv"},
        {{"--ort", "Mailand", "--grosse-schrift"},
         {"--ortsname", "MAILAND", "--grosse-schrift", "--breitengrad", "45.2751", "--laengengrad", "9.1122",
          "--zeitzone", "Europe/Rome"},
         "MAILAND.RTF"},
        {{"--ort", "Lima, PE"},
         {"--ortsname", "LIMA", "--breitengrad", "12.0236", "--sued", "--laengengrad", "77.0142", "--west",
          "--zeitzone", "America/Lima"},
         "LIMA.RTF"},
        // A village of 2,000 people; an abbreviation; the most populous
        // Paris, with 86 times the people of the next.
        {{"--ort", "Wettin"},
         {"--ortsname", "WETTIN", "--breitengrad", "51.3510", "--laengengrad", "11.4823", "--zeitzone", "Europe/Berlin"},
         "WETTIN.RTF"},
        {{"--ort", "Frankfurt a.M."},
         {"--ortsname", "FRANKFURT AM MAIN", "--breitengrad", "50.0656", "--laengengrad", "8.4103", "--zeitzone",
          "Europe/Berlin"},
         "FRANKFURT AM MAIN.RTF"},
        {{"--ort", "Paris"},
         {"--ortsname", "PARIS", "--breitengrad", "48.5112", "--laengengrad", "2.2056", "--zeitzone", "Europe/Paris"},
         "PARIS.RTF"},
        // --zeitzone wins over the gazetteer's zone, --ortsname over its name.
        {{"--ort", "MILANO", "--zeitzone", "1", "--ortsname", "Milano"},
         {"--ortsname", "MILANO", "--breitengrad", "45.2751", "--laengengrad", "9.1122", "--zeitzone", "1"},
         "MILANO.RTF"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> byName = c.byName, typed = c.typed;
        for (auto* arguments : {&byName, &typed}) arguments->insert(arguments->end(), {"--jahr", "2026"});
        // The typed run has to come first: each run empties the streams, and the check for Paris
        // below needs the stderr of the run by name.
        ASSERT_EQ(runCli(typed, "window"), companionSaved) << err_.str();
        ASSERT_EQ(runCli(byName), companionSaved) << err_.str();
        const std::string document = contentOf(folder_ / "window" / fs::u8path(c.file));
        ASSERT_FALSE(document.empty()) << c.file;
        EXPECT_EQ(contentOf(folder_ / "cli" / fs::u8path(c.file)), document) << c.byName[1];
        if (c.byName[1] == "Paris") {
            // A name shared by several places is accepted when one of them is far more populous
            // than the others, but the run then says on stderr which place it took and which
            // others bear the name.
            EXPECT_EQ(err_.str().rfind("Paris: Paris, \xC3\x8Ele-de-France, Frankreich; auch: Paris, Texas, "
                                       "Vereinigte Staaten; ", 0), 0u) << err_.str();
        }
        // Clears the "cli" folder for the next case, so a run that wrote nothing could not pass on
        // a document left here before.
        fs::remove(folder_ / "cli" / fs::u8path(c.file));
    }
}

// A name of several places chooses none and lists them, the most populous
// first; a name of none says so; neither writes a file. --ort with typed
// coordinates is a usage error.
TEST_F(Companion, PlaceNotFoundOrNotUniqueWritesNothing) {
    platform_.folder = std::string(PROGRAM_FOLDER) + pathSeparator;
    EXPECT_EQ(runCli({"--ort", "Frankfurt"}), companionRefused);
    const std::string listing = err_.str();
    // The listing gives the coordinates in the same 60er form that --breitengrad and --laengengrad
    // take, with the hemisphere as a word, so a line can be typed back as options. The leading
    // line end makes sure that the entry starts a line of its own.
    const std::size_t main = listing.find("\n  Frankfurt am Main; Hessen; Deutschland (DE); 50.0656 nord; 8.4103 ost; Europe/Berlin; ");
    const std::size_t oder = listing.find("\n  Frankfurt (Oder); Brandenburg; Deutschland (DE); 52.2050 nord; 14.3302 ost; Europe/Berlin; ");
    EXPECT_NE(main, std::string::npos) << listing;
    EXPECT_NE(oder, std::string::npos) << listing;
    EXPECT_LT(main, oder) << "the most populous first";
    EXPECT_NE(listing.find("--ort \"Frankfurt, Brandenburg\""), std::string::npos) << "how to qualify";

    EXPECT_EQ(runCli({"--ort", "Springfield"}), companionRefused);
    EXPECT_NE(err_.str().find("passt auf"), std::string::npos) << err_.str();

    EXPECT_EQ(runCli({"--ort", "Xqzwy"}), companionRefused);
    EXPECT_EQ(err_.str(), "Den Ort \xE2\x80\x9EXqzwy\xE2\x80\x9C gibt es im Ortsverzeichnis (den Orten "
                          "mit 500 Einwohnern oder mehr) nicht.\nSonst geben Sie die Koordinaten an, etwa "
                          "--ortsname NAME --breitengrad 50.5600 --laengengrad 6.5700 --zeitzone Europe/Berlin.\n");
    EXPECT_TRUE(out_.str().empty());

    // A beginning is never taken, not even of one place; a similar name is
    // suggested; a qualifier that rules the place out says so.
    const struct {
        const char* typed;
        // A part of the message that may stand anywhere in it. The cases are the beginning of a
        // name, a name with a letter missing, a known name with a qualifier that fits no such
        // place, and a name of several places without a clear first.
        const char* said;
    } asked[] = {
        {"Frankfurt am Mai", "\xE2\x80\x9C ist kein Ortsname des Ortsverzeichnisses, aber der Anfang von einem. "
                             "Meinten Sie:\n  Frankfurt am Main; Hessen;"},
        {"M\xC3\xBC" "chen", "\n  M\xC3\xBCnchen; Bayern; Deutschland (DE);"},
        {"London, XY", "\xE2\x80\x9ELondon\xE2\x80\x9C gibt es im Ortsverzeichnis, aber nicht in "
                       "\xE2\x80\x9EXY\xE2\x80\x9C:\n  London; England;"},
        {"Neustadt", "passt auf"},
    };
    for (const auto& a : asked) {
        EXPECT_EQ(runCli({"--ort", a.typed, "--jahr", "2026"}), companionRefused) << a.typed;
        EXPECT_NE(err_.str().find(a.said), std::string::npos) << err_.str();
        EXPECT_TRUE(out_.str().empty());
    }
    // The typed text is quoted up to 60 characters, control characters as "?".
    EXPECT_EQ(runCli({"--ort", "Berlin\x1B]0;x\x07" + std::string(5000, 'x')}), companionRefused);
    EXPECT_EQ(err_.str().find('\x1B'), std::string::npos);
    EXPECT_NE(err_.str().find("\xE2\x80\x9E" "Berlin?]0;x?xxxx"), std::string::npos) << err_.str();
    // The limit covers all of stderr, so it fails if the 5,000 typed characters come through in
    // any part of the message, not only in the quoted one.
    EXPECT_LT(err_.str().size(), 600u);

    for (const char* option : {"--breitengrad", "--laengengrad"}) {
        // Each coordinate option is tried alone, because one of them beside --ort is already a
        // contradiction. The value itself is valid, so the usage error can only come from the
        // combination.
        EXPECT_EQ(runCli({"--ort", "K\xC3\xB6ln", option, "50.5600"}), companionUsageError) << option;
        EXPECT_EQ(err_.str().rfind("--ort nennt Breite und L\xC3\xA4nge schon", 0), 0u) << err_.str();
    }
    EXPECT_TRUE(fs::is_empty(folder_ / "cli"));

    // Without a readable gazetteer the message names its file.
    platform_.folder = folder_.string() + pathSeparator;
    EXPECT_EQ(runCli({"--ort", "K\xC3\xB6ln"}), companionRefused);
    EXPECT_NE(err_.str().find("Orte.dat l\xC3\xA4sst sich nicht lesen"), std::string::npos) << err_.str();
}

TEST_F(Companion, OrtssucheListsTheMatchesOneALine) {
    platform_.folder = std::string(PROGRAM_FOLDER) + pathSeparator;
    // The bytes spell the Polish name with its stroke and accents, and the match is printed as the
    // gazetteer has it, so the search ignores such marks. A search text is also not bound to
    // Windows-1252: the same first letter is refused in --ortsname. The d is written as an escape
    // because directly behind B3 it would be read as a further hexadecimal digit.
    EXPECT_EQ(runCli({"--ortssuche", "\xC5\x81\xC3\xB3\x64\xC5\xBA", "--system", "10"}), companionSaved);
    EXPECT_EQ(out_.str(), "L\xC3\xB3" "dz; Woiwodschaft L\xC3\xB3" "dz; Polen (PL); 51.7706 nord; 19.4739 ost; "
                          "Europe/Warsaw; 768755 Einwohner\n");
    EXPECT_EQ(runCli({"--ortssuche", "Frankfurt"}), companionSaved);
    const std::string frankfurts = out_.str();
    EXPECT_EQ(std::count(frankfurts.begin(), frankfurts.end(), '\n'), 2) << frankfurts;
    // A beginning lists the most populous hundred; stderr counts the rest.
    EXPECT_EQ(runCli({"--ortssuche", "Sa"}), companionSaved);
    const std::string many = out_.str();
    EXPECT_EQ(std::count(many.begin(), many.end(), '\n'), 100) << many.substr(0, 200);
    // The first line does not itself begin with "Sa", so the search covers more than the name that
    // is printed. The order is by population, not by how well the name fits.
    EXPECT_EQ(many.rfind("Shanghai; Shanghai; China (CN); ", 0), 0u) << many.substr(0, 200);
    EXPECT_EQ(err_.str().rfind("und ", 0), 0u) << err_.str();
    // A search without a match ends as refused and leaves stdout empty, so a script can tell it
    // from a listing by the exit status.
    EXPECT_EQ(runCli({"--ortssuche", "Xqzwy"}), companionRefused);
    EXPECT_TRUE(out_.str().empty());
    EXPECT_TRUE(fs::is_empty(folder_ / "cli"));
}

// Coordinates as users copy them: degrees, minutes and seconds with their
// signs and hemisphere letters are the run with the 60er texts typed;
// "--zeitzone auto" takes the nearest place's zone and says where it came
// from; --ort names the place used on stdout.
TEST_F(Companion, CopiedCoordinatesAndTheZoneOfTheNearestPlace) {
    platform_.folder = std::string(PROGRAM_FOLDER) + pathSeparator;
    // The reference run: 33.5200 with --sued is 33 degrees 52 minutes south, and the zone is
    // typed. The run below must reach the same document from copied coordinates and "auto".
    ASSERT_EQ(runCli({"--ortsname", "ORT", "--jahr", "2026", "--breitengrad", "33.5200", "--sued",
                      "--laengengrad", "151.1200", "--zeitzone", "Australia/Sydney"}, "window"),
              companionSaved) << err_.str();
    // Two notations are mixed on purpose: the latitude has blanks and the typographic prime
    // U+2032, the longitude has no blanks and an ASCII apostrophe. The letter S replaces --sued.
    ASSERT_EQ(runCli({"--ortsname", "ORT", "--jahr", "2026", "--breitengrad", "33\xC2\xB0 52\xE2\x80\xB2 S",
                      "--laengengrad", "151\xC2\xB0" "12'E", "--zeitzone", "auto"}),
              companionSaved) << err_.str();
    EXPECT_EQ(err_.str(), "Zeitzone Australia/Sydney von Pyrmont, 1 km\n");
    EXPECT_EQ(contentOf(folder_ / "cli" / "ORT.RTF"), contentOf(folder_ / "window" / "ORT.RTF"));

    ASSERT_EQ(runCli({"--ort", "K\xC3\xB6ln", "--jahr", "2026"}), companionSaved) << err_.str();
    EXPECT_EQ(out_.str().rfind("K\xC3\xB6ln, Nordrhein-Westfalen, Deutschland\n", 0), 0u) << out_.str();

    // A letter against --sued, and texts that are no coordinate.
    EXPECT_EQ(runCli({"--ortsname", "ORT", "--breitengrad", "50\xC2\xB0" "56'N", "--sued", "--laengengrad", "7"}),
              companionRefused);
    EXPECT_EQ(err_.str(), "Achtung bei --breitengrad !: --breitengrad nennt mit N die n\xC3\xB6rdliche "
                          "Halbkugel, gegeben ist aber --sued.\n");
    for (const char* text : {"abc", "50 56", "50.56.30", "52.31x"}) {
        EXPECT_EQ(runCli({"--ortsname", "ORT", "--breitengrad", text, "--laengengrad", "7"}), companionRefused);
        EXPECT_EQ(err_.str(), "Achtung !: Fehlende oder falsche Angabe --jahr, --ortsname, --laengengrad oder "
                              "--breitengrad.\n") << text;
    }
}

// --ortssuche with "Breite,Länge": the nearest places, nearest first, each
// with its distance; a text that is no such point is a name.
TEST_F(Companion, OrtssucheAroundAPointListsTheNearestPlaces) {
    platform_.folder = std::string(PROGRAM_FOLDER) + pathSeparator;
    // A point is read in decimal degrees even without --system 10: in the 60 system 50.7333 would
    // have 73 minutes and be refused. The blank behind the comma is allowed. The listing stops at
    // ten places.
    EXPECT_EQ(runCli({"--ortssuche", "50.7333, 7.1"}), companionSaved) << err_.str();
    const std::string listing = out_.str();
    EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 10) << listing;
    EXPECT_EQ(listing.rfind("Bonn; Nordrhein-Westfalen; Deutschland (DE); ", 0), 0u) << listing;
    EXPECT_NE(listing.find("Europe/Berlin; 330579 Einwohner; unter 1 km\n"), std::string::npos) << listing;
    EXPECT_EQ(runCli({"--ortssuche", "-33.8678,151.2073", "--system", "10"}), companionSaved);
    // The sign of the typed point appears as a word: -33.8678 is listed as 33.8678 with the
    // southern hemisphere, never with a minus.
    EXPECT_EQ(out_.str().rfind("Sydney; New South Wales; Australien (AU); 33.8678 s\xC3\xBC" "d; 151.2073 ost; ", 0), 0u)
        << out_.str();
    // Asks searchPointOf directly: a latitude beyond 90, a longitude beyond 180 and a third number
    // make no point. The check below shows that the limits themselves belong to the range.
    for (const char* point : {"91,0", "0,181", "50.7,7.1,3"}) {
        EXPECT_FALSE(searchPointOf(point)) << point;
    }
    EXPECT_TRUE(searchPointOf("-90,180"));
}

// --erinnerung: whole minutes 0 to 180, with the calendar file of events
// only; anything else is a usage error that writes nothing.
TEST_F(Companion, ReminderInWholeMinutesWithTheCalendarFileOnly) {
    const std::vector<std::string> berlin = {"--ortsname", "BERLIN", "--jahr", "2026", "--breitengrad",
                                             "52.3100", "--laengengrad", "13.2400"};
    const std::string notThere = "--erinnerung gilt nur mit --format ics.";
    const std::string notInRange = "--erinnerung erwartet ganze Minuten von 0 bis 180.";
    struct Case { std::vector<std::string> options; std::string message; };
    std::vector<Case> cases = {
        {{"--erinnerung", "10"}, notThere},
        {{"--format", "rtf", "--erinnerung", "10"}, notThere},
        {{"--erinnerung", "10", "--format", "csv"}, notThere},
        {{"--format", "pdf", "--erinnerung", "0"}, notThere},
        {{"--format", "ics", "--ganztags", "--erinnerung", "10"}, "--erinnerung gilt nicht mit --ganztags."},
    };
    // A sign would suggest a reminder after the start; a fraction, a blank,
    // other digits or more than three hours are no whole minutes to take.
    for (const char* minutes : {"-0", "+5", "-10", "10.0", "10,5", " 10", "10 ", "", "1e1", "0x10",
                                "181", "1000", "99999999999999999999", "\xD9\xA1\xD9\xA0", "zehn"}) {
        // 181 is the first value above the range. The number of twenty digits exceeds 64 bits, so
        // it must be refused and not wrap round to a small value that would be accepted.
        cases.push_back({{"--format", "ics", "--erinnerung", minutes}, notInRange});
    }
    for (const Case& c : cases) {
        std::vector<std::string> arguments = berlin;
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        EXPECT_EQ(runCli(arguments), companionUsageError) << c.options.back();
        EXPECT_EQ(err_.str().rfind(c.message + "\n\nAufruf:", 0), 0u)
            << "\"" << c.options.back() << "\": want \"" << c.message << "\" got \"" << err_.str() << "\"";
        EXPECT_TRUE(out_.str().empty());
        EXPECT_TRUE(fs::is_empty(folder_ / "cli")) << c.options.back();
    }
    err_.str("");
    // Without runCli, so that --erinnerung really is the last word; "--ordner" behind it would
    // stand where the value belongs. The stream has to be emptied by hand for the same reason.
    EXPECT_EQ(runCompanion({"--format", "ics", "--erinnerung"}, platform_, out_, err_), companionUsageError);
    EXPECT_EQ(err_.str().rfind("Zu --erinnerung fehlt der Wert.\n", 0), 0u) << err_.str();

    // Digits alone are minutes, also with leading zeros; the clock is fixed,
    // so the same minutes give the same bytes.
    std::vector<std::string> ics = berlin;
    ics.insert(ics.end(), {"--format", "ics", "--erinnerung"});
    for (const char* minutes : {"10", "010", "0", "180"}) {
        std::vector<std::string> arguments = ics;
        arguments.push_back(minutes);
        // Every value gets a folder of its own, because the four runs all write BERLIN.ics and the
        // files are compared afterwards. It must exist before the run.
        fs::create_directory(folder_ / minutes);
        ASSERT_EQ(runCli(arguments, minutes), companionSaved) << minutes << ": " << err_.str();
    }
    const std::string ten = contentOf(folder_ / "10" / "BERLIN.ics");
    // "010" is ten and not eight: a leading zero does not make the number octal.
    EXPECT_EQ(contentOf(folder_ / "010" / "BERLIN.ics"), ten);
    std::size_t alarms = 0, triggers = 0;
    for (std::size_t at = 0; (at = ten.find("BEGIN:VALARM", at)) != std::string::npos; ++at) ++alarms;
    // The line ends on both sides belong to the pattern, so only a complete line with exactly ten
    // minutes counts. 365 days with a rise and a set each make 730 events, and both counts
    // together show one alarm of the right length for every event.
    for (std::size_t at = 0; (at = ten.find("\r\nTRIGGER:-PT10M\r\n", at)) != std::string::npos; ++at) ++triggers;
    EXPECT_EQ(alarms, 730u);
    EXPECT_EQ(triggers, 730u);
    EXPECT_NE(contentOf(folder_ / "0" / "BERLIN.ics").find("\r\nTRIGGER:-PT0M\r\n"), std::string::npos);
    EXPECT_NE(contentOf(folder_ / "180" / "BERLIN.ics").find("\r\nTRIGGER:-PT180M\r\n"), std::string::npos);
}

// --horizont wahr is the default, byte for byte; --horizont amtlich writes
// every format with the published times under its own name, the RTF and
// the calendar file saying so inside. Berlin's 21 June 2026 in the
// almanacs: 4:43 and 21:33.
TEST_F(Companion, HorizontAmtlichWritesThePublishedTimesInEveryFormat) {
    // sign is a text that the document with the published times must contain; ending completes the
    // file name for both kinds of run.
    struct Case { std::vector<std::string> format; const char* ending; const char* sign; };
    // The CSV row can be checked by hand: 21:33:19 less 4:43:08 is 16:50:11, the length of the day
    // in the last column. The -50' in the RTF texts is the altitude of the sun's centre, about
    // -0.8333 degrees, when its upper edge appears on the horizon.
    const Case cases[] = {
        {{"--format", "rtf"}, ".RTF", "oberer Sonnenrand, mit Lichtbrechung (-50')\\par"},
        {{"--format", "rtf", "--grosse-schrift"}, ".RTF", "mit Lichtbrechung (-50'),  "},
        {{"--format", "ics"}, ".ics", "X-WR-CALDESC:Zeiten wie in amtlichen Tafeln"},
        {{"--format", "csv"}, ".csv", "21.06.2026;Sonntag;4:43:08;21:33:19;16:50:11\r\n"},
    };
    const std::vector<std::string> berlin = {"--ortsname", "BERLIN", "--jahr", "2026", "--breitengrad",
                                             "52.3100", "--laengengrad", "13.2400"};
    for (const Case& c : cases) {
        std::vector<std::string> arguments = berlin;
        arguments.insert(arguments.end(), c.format.begin(), c.format.end());
        ASSERT_EQ(runCli(arguments, "window"), companionSaved) << err_.str();
        arguments.insert(arguments.end(), {"--horizont", "wahr"});
        ASSERT_EQ(runCli(arguments), companionSaved) << err_.str();
        const std::string own = std::string("BERLIN") + c.ending;
        EXPECT_EQ(contentOf(folder_ / "cli" / own), contentOf(folder_ / "window" / own)) << own;

        // Replaces "wahr" by "amtlich", which works only while the value of --horizont is the last
        // element. runCli adds --ordner to its own copy, so nothing follows it here.
        arguments.back() = "amtlich";
        ASSERT_EQ(runCli(arguments), companionSaved) << err_.str();
        const std::string name = std::string("BERLIN-amtlich") + c.ending;
        const std::string document = contentOf(folder_ / "cli" / name);
        EXPECT_NE(document.find(c.sign), std::string::npos) << name << ": want \"" << c.sign << "\"";
        EXPECT_NE(out_.str().find("speichere: " + name + "\n"), std::string::npos) << out_.str();
        // Both files are in "cli" at this point, and the one for the true horizon still has its
        // own content: the published times neither overwrite it nor equal it.
        EXPECT_NE(document, contentOf(folder_ / "cli" / own));
    }
    struct Usage { std::vector<std::string> arguments; const char* message; };
    for (const Usage& u : {Usage{{"--horizont", "oben"}, "--horizont erwartet wahr oder amtlich.\n"},
                           Usage{{"--ortsname", "BERLIN", "--horizont"}, "Zu --horizont fehlt der Wert.\n"}}) {
        err_.str("");
        EXPECT_EQ(runCompanion(u.arguments, platform_, out_, err_), companionUsageError) << u.message;
        EXPECT_EQ(err_.str().rfind(u.message, 0), 0u) << "want \"" << u.message << "\" got \"" << err_.str() << "\"";
    }
}

TEST_F(Companion, ManyPlacesAndYearsInWellUnderASecond) {
    // Latitude and longitude carry no sign; south and west become the options --sued and --west.
    struct Place { const char* name; const char* latitude; const char* longitude; const char* zone; bool south, west; };
    const Place places[] = {
        {"BERLIN", "52.31", "13.24", "1", false, false},       {"REYKJAVIK", "64.0448", "21.5636", "0", false, true},
        {"KAPSTADT", "33.5530", "18.2527", "2", true, false},  {"NEW YORK", "40.4246", "74.0022", "-5", false, true},
        {"MUMBAI", "19.0434", "72.5238", "5.5", false, false}, {"SYDNEY", "33.5206", "151.1235", "10", true, false},
        {"TROMSO", "69.3900", "18.5719", "1", false, false},   {"QUITO", "0.1315", "78.3030", "-5", true, true},
    };
    const auto start = std::chrono::steady_clock::now();
    int documents = 0;
    for (const Place& p : places) {
        for (const char* year : {"1950", "2008", "2026", "2100"}) {
            // The year is part of the name because the file is named after the place: without it
            // the four years of a place would overwrite one another and the count of files below
            // would be 8 instead of 32.
            std::vector<std::string> arguments = {"--ortsname", std::string(p.name) + " " + year, "--jahr", year,
                                                  "--breitengrad", p.latitude, "--laengengrad", p.longitude,
                                                  "--zeitzone", p.zone};
            if (p.south) arguments.push_back("--sued");
            if (p.west) arguments.push_back("--west");
            ASSERT_EQ(runCli(arguments), companionSaved) << p.name << " " << year << ": " << err_.str();
            ++documents;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Comparing the files with the number of runs makes sure that the measured time covers
    // documents really written, each under its own name.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "cli"), fs::directory_iterator()), documents);
    std::cout << documents << " documents in " << seconds << " s\n";
    EXPECT_LT(seconds, 5.0) << "a generous bound; the measured time is well under a second";
}

}  // namespace
}  // namespace varerazezidedev
