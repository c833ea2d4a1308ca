// "Berechnen" with a place name and no coordinates: the place looked up in
// the gazetteer fills the form and the run goes on, the same document as
// with the coordinates typed; several places open the chooser "Ort wählen";
// a name of none gets the missing entry's message with the reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "form/MainForm.h"
#include "run/PlaceLookup.h"
#include "platform/FileNames.h"
#include "toolkit/ControlIds.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/ScriptedToolkit.h"
#include "tests/support/TemporaryFolder.h"

namespace varerazezidedev {
namespace {

using testing::ControlKind;
using testing::FakePlatform;
using testing::ScriptedToolkit;
namespace fs = std::filesystem;

// The file's bytes; empty where there is none.
std::string contentOf(const fs::path& file) {
    std::string bytes;
    readWholeFile(file.u8string(), std::size_t{1} << 30, bytes);
    return bytes;
}

// A control as the user saw it when clicking "Ende".
const testing::ScriptedControl& atEnd(const ScriptedToolkit& t, int id) {
    return t.controlAtWait(t.formAtWait.size() - 1, id);
}

// A program folder of its own with the DatenA of the built programs: the
// gazetteer, and on Windows the zone database.
class PlaceChooser : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder_ / "DatenA");
        fs::copy_file(fs::path(PROGRAM_FOLDER) / "DatenA" / "Orte.dat", folder_ / "DatenA" / "Orte.dat");
#ifdef _WIN32
        fs::copy(fs::path(PROGRAM_FOLDER) / "DatenA" / "zoneinfo", folder_ / "DatenA" / "zoneinfo",
                 fs::copy_options::recursive);
#endif
        platform_.folder = folder_.string() + pathSeparator;
    }

    // Runs the program: the place typed, the coordinates as given, "Berechnen",
    // then what `choose` does in the chooser, then "Ende".
    ScriptedToolkit& run(const std::string& place, const std::string& latitude = "",
                         const std::string& longitude = "", bool decimal = false,
                         void (*choose)(ScriptedToolkit&) = nullptr) {
        toolkit_ = ScriptedToolkit();
        state_ = ProgramState();
        toolkit_.type(ids::PlaceNameField, place);
        toolkit_.type(ids::YearField, "2026");
        if (decimal) toolkit_.click(ids::DecimalOption);
        toolkit_.type(ids::LatitudeField, latitude);
        toolkit_.type(ids::LongitudeField, longitude);
        toolkit_.click(ids::CalculateButton);
        if (choose) choose(toolkit_);
        toolkit_.click(ids::EndButton);
        runProgram(state_, toolkit_, platform_);
        return toolkit_;
    }

    // The document of the same entries with the coordinates and zone typed.
    std::string typedDocument(const std::string& place, const std::string& latitude,
                              const std::string& longitude, const std::string& zone,
                              const std::string& file) {
        ScriptedToolkit toolkit;
        ProgramState state;
        FakePlatform platform = platform_;
        fs::create_directory(folder_ / "typed");
        platform.folder = (folder_ / "typed").string() + pathSeparator;
        fs::create_directories(folder_ / "typed" / "DatenA");
        toolkit.type(ids::PlaceNameField, place);
        toolkit.type(ids::YearField, "2026");
        toolkit.type(ids::LatitudeField, latitude);
        toolkit.type(ids::LongitudeField, longitude);
        toolkit.type(ids::TimeZoneField, zone);
        toolkit.click(ids::CalculateButton);
        toolkit.click(ids::EndButton);
#ifdef _WIN32
        if (!fs::exists(folder_ / "typed" / "DatenA" / "zoneinfo")) {
            fs::copy(folder_ / "DatenA" / "zoneinfo", folder_ / "typed" / "DatenA" / "zoneinfo",
                     fs::copy_options::recursive);
        }
#endif
        runProgram(state, toolkit, platform);
        EXPECT_TRUE(toolkit.messages.empty());
        return contentOf(folder_ / "typed" / fs::u8path(file));
    }

    testing::TemporaryFolder temporary_{"varerazezidedev-place-"};
    fs::path folder_ = temporary_.path();
    FakePlatform platform_;
    ScriptedToolkit toolkit_;
    ProgramState state_;
};

TEST_F(PlaceChooser, OnePlaceFillsTheFormAndTheRunGoesOn) {
    const ScriptedToolkit& t = run("k\xF6ln");
    EXPECT_TRUE(t.messages.empty()) << t.messages.at(0).text;
    EXPECT_FALSE(t.windows.count(ids::PlaceChooserWindow)) << "one place: no chooser";
    EXPECT_EQ(atEnd(t, ids::PlaceNameField).text, "K\xD6LN");
    EXPECT_EQ(atEnd(t, ids::LatitudeField).text, "50.5600");
    EXPECT_EQ(atEnd(t, ids::LongitudeField).text, "6.5700");
    EXPECT_EQ(atEnd(t, ids::TimeZoneField).text, "Europe/Berlin");
    EXPECT_EQ(atEnd(t, ids::NorthOption).state, 1);
    EXPECT_EQ(atEnd(t, ids::EastOption).state, 1);
    const std::string document = contentOf(folder_ / fs::u8path("K\xC3\x96LN.RTF"));
    ASSERT_FALSE(document.empty());
    EXPECT_EQ(document, typedDocument("K\xD6LN", "50.5600", "6.5700", "Europe/Berlin", "K\xC3\x96LN.RTF"));
}

TEST_F(PlaceChooser, FillsInTheFormsNotationWithTheHemispheres) {
    const ScriptedToolkit& t = run("Lima, PE", "", "", true);
    EXPECT_TRUE(t.messages.empty());
    EXPECT_EQ(atEnd(t, ids::PlaceNameField).text, "LIMA");
    EXPECT_EQ(atEnd(t, ids::LatitudeField).text, "12.0432");
    EXPECT_EQ(atEnd(t, ids::LongitudeField).text, "77.0282");
    EXPECT_EQ(atEnd(t, ids::TimeZoneField).text, "America/Lima");
    EXPECT_EQ(atEnd(t, ids::SouthOption).state, 1);
    EXPECT_EQ(atEnd(t, ids::WestOption).state, 1);
    EXPECT_EQ(atEnd(t, ids::DecimalOption).state, 1);
    EXPECT_TRUE(fs::exists(folder_ / "LIMA.RTF"));
}

// Double click, Return and "Übernehmen" choose; the chosen place fills the
// form and the run goes on. The chooser lists the places, the most
// populous first, the first one selected.
TEST_F(PlaceChooser, SeveralPlacesAreChosenInTheChooser) {
    const std::string oder = typedDocument("FRANKFURT (ODER)", "52.2050", "14.3302", "Europe/Berlin",
                                           "FRANKFURT (ODER).RTF");
    ASSERT_FALSE(oder.empty());
    void (*const ways[])(ScriptedToolkit&) = {
        [](ScriptedToolkit& t) { t.doubleClickRow(ids::PlaceChooserList, 1); },
        [](ScriptedToolkit& t) { t.selectRow(ids::PlaceChooserList, 1); t.pressReturn(ids::PlaceChooserList); },
        [](ScriptedToolkit& t) { t.selectRow(ids::PlaceChooserList, 1); t.click(ids::PlaceChooserAccept); },
    };
    for (auto* choose : ways) {
        const ScriptedToolkit& t = run("Frankfurt", "", "", false, choose);
        EXPECT_TRUE(t.messages.empty());
        const testing::ScriptedWindow& chooser = t.windows.at(ids::PlaceChooserWindow);
        EXPECT_EQ(chooser.title, "Ort w\xE4hlen");
        EXPECT_EQ(chooser.kind, WindowKind::Dialog);
        EXPECT_FALSE(chooser.open) << "closed once chosen";
        EXPECT_TRUE(t.windows.at(ids::MainWindow).inputEnabled);
        EXPECT_EQ(atEnd(t, ids::PlaceNameField).text, "FRANKFURT (ODER)");
        EXPECT_EQ(atEnd(t, ids::LatitudeField).text, "52.2050");
        EXPECT_EQ(atEnd(t, ids::LongitudeField).text, "14.3302");
        EXPECT_EQ(contentOf(folder_ / "FRANKFURT (ODER).RTF"), oder);
        fs::remove(folder_ / "FRANKFURT (ODER).RTF");
    }
}

TEST_F(PlaceChooser, TheChooserShowsThePlacesInATableWithLabelledControls) {
    ScriptedToolkit& t = run("Frankfurt", "", "", false, [](ScriptedToolkit& t) {
        t.pressEscape(ids::PlaceChooserWindow);
    });
    // formAtWait: the Escape reached the chooser's wait; before it, the chooser.
    std::vector<testing::ScriptedControl> chooser;
    for (const auto& form : t.formAtWait) {
        for (const auto& c : form)
            if (c.window == ids::PlaceChooserWindow) chooser.push_back(c);
        if (!chooser.empty()) break;
    }
    ASSERT_EQ(chooser.size(), 5u);
    EXPECT_EQ(chooser[0].text, "\x84" "FRANKFURT\x93 passt auf 2 Orte. Bitte w\xE4hlen Sie einen:");
    const testing::ScriptedControl& table = chooser[1];
    EXPECT_EQ(table.kind, ControlKind::ChoiceList);
    ASSERT_TRUE(table.table);
    EXPECT_EQ(table.headings, (std::vector<std::string>{"Ort", "Region", "Land", "Breite", "L\xE4nge",
                                                         "Zeitzone", "Einwohner"}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"Frankfurt am Main", "Hessen", "Deutschland",
                                                        "50\xB0 07' N", "8\xB0 41' O", "Europe/Berlin", "650.000"}));
    EXPECT_EQ(table.rows[1], (std::vector<std::string>{"Frankfurt (Oder)", "Brandenburg", "Deutschland",
                                                        "52\xB0 21' N", "14\xB0 33' O", "Europe/Berlin", "57.015"}));
    EXPECT_EQ(table.selected, 0);
    EXPECT_EQ(chooser[2].text, "Nicht dabei? Nennen Sie nach einem Komma das Land oder die Region, etwa "
                               "\x84" "FRANKFURT, DE\x93 oder \x84" "FRANKFURT, Bayern\x93.");
    EXPECT_EQ(chooser[3].text, "\xDC" "bernehmen");
    EXPECT_EQ(chooser[4].text, "Abbrechen");
}

// A name of very many places shows the 200 most populous, says so, and
// chooses among them; the places are named more closely after a comma.
TEST_F(PlaceChooser, AtMost200PlacesAreShown) {
    ScriptedToolkit& t = run("S", "", "", false, [](ScriptedToolkit& t) { t.doubleClickRow(ids::PlaceChooserList, 199); });
    EXPECT_TRUE(t.messages.empty());
    const testing::ScriptedControl* table = nullptr;
    const testing::ScriptedControl* headline = nullptr;
    for (const auto& form : t.formAtWait) {
        for (const auto& c : form) {
            if (c.id == ids::PlaceChooserList) table = &c;
            if (c.id == ids::PlaceChooserLabel) headline = &c;
        }
        if (table) break;
    }
    ASSERT_TRUE(table && headline);
    EXPECT_EQ(table->rows.size(), 200u);
    EXPECT_EQ(headline->text, "\x84S\x93 ist kein Ortsname. Meinten Sie einen dieser Orte? Hier die 200 mit den "
                              "meisten Einwohnern.");
    EXPECT_FALSE(atEnd(t, ids::LatitudeField).text.empty()) << "the 200th row is chosen";
}

// A name that only begins place names, even of one place, and a name a
// letter from one, open the chooser with the places meant; nothing is
// computed until the user chooses.
TEST_F(PlaceChooser, ABeginningOrASimilarNameIsOfferedNotTaken) {
    const struct {
        const char* typed;
        const char* place;
    } cases[] = {
        {"Frankfurt am Mai", "Frankfurt am Main"},
        {"M\xFC" "chen", "M\xFCnchen"},
    };
    for (const auto& c : cases) {
        ScriptedToolkit& t = run(c.typed, "", "", false, [](ScriptedToolkit& t) {
            t.pressEscape(ids::PlaceChooserWindow);
        });
        std::vector<testing::ScriptedControl> chooser;
        for (const auto& form : t.formAtWait) {
            for (const auto& control : form)
                if (control.window == ids::PlaceChooserWindow) chooser.push_back(control);
            if (!chooser.empty()) break;
        }
        ASSERT_EQ(chooser.size(), 5u) << c.typed;
        EXPECT_NE(chooser[0].text.find("ist kein Ortsname. Meinten Sie"), std::string::npos) << chooser[0].text;
        const auto& rows = chooser[1].rows;
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                [&](const std::vector<std::string>& row) { return !row.empty() && row[0] == c.place; }))
            << c.typed;
        EXPECT_EQ(atEnd(t, ids::LatitudeField).text, "") << "nothing taken";
        EXPECT_TRUE(t.messages.empty());
    }
}

// "Abbrechen", Escape and the close box leave the form as it was: no run,
// no message, the fields as typed.
TEST_F(PlaceChooser, LeavingTheChooserLeavesTheFormAsItWas) {
    void (*const ways[])(ScriptedToolkit&) = {
        [](ScriptedToolkit& t) { t.click(ids::PlaceChooserCancel); },
        [](ScriptedToolkit& t) { t.pressEscape(ids::PlaceChooserWindow); },
        [](ScriptedToolkit& t) { t.closeBox(ids::PlaceChooserWindow); },
    };
    for (auto* leave : ways) {
        const ScriptedToolkit& t = run("Frankfurt", "", "", false, leave);
        EXPECT_TRUE(t.messages.empty());
        EXPECT_FALSE(t.windows.at(ids::PlaceChooserWindow).open);
        EXPECT_TRUE(t.windows.at(ids::MainWindow).inputEnabled);
        EXPECT_EQ(t.windows.at(ids::MainWindow).openings, 1) << "the form is not rebuilt";
        EXPECT_EQ(atEnd(t, ids::PlaceNameField).text, "FRANKFURT");
        EXPECT_EQ(atEnd(t, ids::LatitudeField).text, "");
        EXPECT_EQ(atEnd(t, ids::LongitudeField).text, "");
        EXPECT_EQ(atEnd(t, ids::TimeZoneField).text, "1");
        EXPECT_EQ(atEnd(t, ids::TodayLine).text, "Guten Morgen anna !") << "no run";
        EXPECT_FALSE(fs::exists(folder_ / "FRANKFURT.RTF"));
    }
}

TEST_F(PlaceChooser, NoPlaceOfTheNameGetsTheMissingEntrysMessageWithTheReason) {
    const ScriptedToolkit& t = run("Xqzwy");
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_EQ(t.messages[0].title, "Achtung !");
    EXPECT_EQ(t.messages[0].text,
              "Fehlende oder falsche Eingabe Jahr, Ort, L\xE4nge oder Breite. Den Ort gibt es im "
              "Ortsverzeichnis (den Orten mit 500 Einwohnern oder mehr) nicht; geben Sie Breiten- und "
              "L\xE4ngengrad ein.");
    EXPECT_EQ(atEnd(t, ids::PlaceNameField).text, "XQZWY") << "the rebuilt form keeps the name";

    fs::remove(folder_ / "DatenA" / "Orte.dat");
    const ScriptedToolkit& without = run("K\xF6ln");
    ASSERT_EQ(without.messages.size(), 1u);
    EXPECT_NE(without.messages[0].text.find("Orte.dat l\xE4sst sich nicht lesen"), std::string::npos)
        << without.messages[0].text;
}

// Typed coordinates win: the name is not looked up, nor is it where the
// run refuses the name itself (its own message comes first).
TEST_F(PlaceChooser, TypedCoordinatesOrARefusedNameAreNotLookedUp) {
    const ScriptedToolkit& typed = run("Frankfurt", "50.0700", "");
    EXPECT_FALSE(typed.windows.count(ids::PlaceChooserWindow));
    ASSERT_EQ(typed.messages.size(), 1u);
    EXPECT_EQ(typed.messages[0].text, "Fehlende oder falsche Eingabe Jahr, Ort, L\xE4nge oder Breite.");

    const ScriptedToolkit& both = run("Frankfurt", "50.0700", "8.4100");
    EXPECT_FALSE(both.windows.count(ids::PlaceChooserWindow));
    EXPECT_TRUE(both.messages.empty());
    EXPECT_EQ(atEnd(both, ids::TimeZoneField).text, "1");
    EXPECT_TRUE(fs::exists(folder_ / "FRANKFURT.RTF"));

    const ScriptedToolkit& refused = run("K\xF6ln/Bonn");
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].text.rfind("Sonderzeichen wie", 0), 0u) << refused.messages[0].text;
}

// Köln looked up and computed, then "Frankfurt (Oder)" typed over its name:
// the fields still hold what the lookup put there, so the new name is looked
// up and its own table saved, not Köln's times under Frankfurt's heading.
TEST_F(PlaceChooser, ANewNameTypedOverALookedUpPlaceIsLookedUpAgain) {
    const std::string oder = typedDocument("FRANKFURT (ODER)", "52.2050", "14.3302", "Europe/Berlin",
                                           "FRANKFURT (ODER).RTF");
    ASSERT_FALSE(oder.empty());
    toolkit_.type(ids::PlaceNameField, "k\xF6ln");
    toolkit_.type(ids::YearField, "2026");
    toolkit_.click(ids::CalculateButton);
    toolkit_.type(ids::PlaceNameField, "Frankfurt (Oder)");
    toolkit_.click(ids::CalculateButton);
    toolkit_.click(ids::EndButton);
    runProgram(state_, toolkit_, platform_);
    const ScriptedToolkit& t = toolkit_;
    EXPECT_TRUE(t.messages.empty());
    EXPECT_EQ(t.controlAtWait(3, ids::ExampleLabel).text, "K\xF6ln, Nordrhein-Westfalen, Deutschland")
        << "the place used is named above the coordinates";
    EXPECT_FALSE(t.windows.count(ids::PlaceChooserWindow)) << "one place of the new name";
    EXPECT_EQ(atEnd(t, ids::LatitudeField).text, "52.2050");
    EXPECT_EQ(atEnd(t, ids::LongitudeField).text, "14.3302");
    EXPECT_EQ(atEnd(t, ids::ExampleLabel).text, "Frankfurt (Oder), Brandenburg, Deutschland");
    EXPECT_EQ(contentOf(folder_ / "FRANKFURT (ODER).RTF"), oder);
    EXPECT_TRUE(fs::exists(folder_ / fs::u8path("K\xC3\x96LN.RTF")));
}

// A field edited after the lookup is the user's entry: typed coordinates
// win, so a new name is not looked up and the edited fields are kept.
TEST_F(PlaceChooser, AFieldEditedAfterTheLookupCountsAsTyped) {
    struct Edit {
        const char* what;
        void (*edit)(ScriptedToolkit&);
        const char* latitude;
        const char* zone;
    };
    const Edit edits[] = {
        {"the latitude", [](ScriptedToolkit& t) { t.type(ids::LatitudeField, "50.4400"); }, "50.4400", "Europe/Berlin"},
        {"the zone", [](ScriptedToolkit& t) { t.type(ids::TimeZoneField, "1"); }, "50.5600", "1"},
        {"a hemisphere", [](ScriptedToolkit& t) { t.click(ids::WestOption); }, "50.5600", "Europe/Berlin"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        toolkit_ = ScriptedToolkit();
        state_ = ProgramState();
        toolkit_.type(ids::PlaceNameField, "k\xF6ln");
        toolkit_.type(ids::YearField, "2026");
        toolkit_.click(ids::CalculateButton);
        e.edit(toolkit_);
        toolkit_.type(ids::PlaceNameField, "Bonn");
        toolkit_.click(ids::CalculateButton);
        toolkit_.click(ids::EndButton);
        runProgram(state_, toolkit_, platform_);
        EXPECT_TRUE(toolkit_.messages.empty());
        EXPECT_EQ(atEnd(toolkit_, ids::LatitudeField).text, e.latitude);
        EXPECT_EQ(atEnd(toolkit_, ids::LongitudeField).text, "6.5700");
        EXPECT_EQ(atEnd(toolkit_, ids::TimeZoneField).text, e.zone);
        EXPECT_TRUE(fs::exists(folder_ / "BONN.RTF"));
        fs::remove(folder_ / "BONN.RTF");
    }
}

// Typed coordinates with an empty zone field, or "auto", take the zone of
// the nearest place, which the form shows with the place and its distance;
// other coordinates typed under the zone so found look for their own.
TEST_F(PlaceChooser, AnEmptyZoneFieldTakesTheZoneOfTheNearestPlace) {
    toolkit_.type(ids::PlaceNameField, "Kochel");
    toolkit_.type(ids::YearField, "2026");
    toolkit_.type(ids::LatitudeField, "47.4645");  // 2 km north of Bad Tölz
    toolkit_.type(ids::LongitudeField, "11.3332");
    toolkit_.type(ids::TimeZoneField, "");
    toolkit_.click(ids::CalculateButton);
    toolkit_.type(ids::LatitudeField, "40\xB0 42' 51\" N");  // New York, typed from a map
    toolkit_.type(ids::LongitudeField, "74\xB0 0' 22\" W");
    toolkit_.click(ids::CalculateButton);
    toolkit_.type(ids::TimeZoneField, "Auto");
    toolkit_.click(ids::EastOption);  // the letter W chose west, which E would contradict
    toolkit_.type(ids::LatitudeField, "33\xB0" "52'S");
    toolkit_.type(ids::LongitudeField, "151\xB0" "12'E");
    toolkit_.click(ids::CalculateButton);
    toolkit_.click(ids::EndButton);
    runProgram(state_, toolkit_, platform_);
    const ScriptedToolkit& t = toolkit_;
    EXPECT_TRUE(t.messages.empty()) << t.messages.at(0).text;
    // What the user saw before each later action: after the first run, the
    // second, the third.
    EXPECT_EQ(t.controlAtWait(6, ids::TimeZoneField).text, "Europe/Berlin");
    EXPECT_EQ(t.controlAtWait(6, ids::ExampleLabel).text, "Zeitzone Europe/Berlin von Bad T\xF6lz, 2 km");
    EXPECT_EQ(t.controlAtWait(9, ids::TimeZoneField).text, "America/New_York");
    EXPECT_EQ(t.controlAtWait(9, ids::LatitudeField).text, "40.4251") << "the notation's own text";
    EXPECT_EQ(t.controlAtWait(9, ids::LongitudeField).text, "74.0022");
    EXPECT_EQ(t.controlAtWait(9, ids::WestOption).state, 1) << "the letter W chose west";
    EXPECT_EQ(t.controlAtWait(9, ids::NorthOption).state, 1);
    EXPECT_EQ(atEnd(t, ids::TimeZoneField).text, "Australia/Sydney");
    EXPECT_EQ(atEnd(t, ids::SouthOption).state, 1);
    EXPECT_EQ(atEnd(t, ids::EastOption).state, 1) << "E is east";
    EXPECT_EQ(atEnd(t, ids::LatitudeField).text, "33.5200");
    EXPECT_EQ(atEnd(t, ids::ExampleLabel).text, "Zeitzone Australia/Sydney von Pyrmont, 1 km");
}

// A hemisphere letter against the option the user chose is refused.
TEST_F(PlaceChooser, AHemisphereLetterAgainstTheChosenOptionIsRefused) {
    toolkit_.type(ids::PlaceNameField, "Ort");
    toolkit_.click(ids::SouthOption);
    toolkit_.type(ids::LatitudeField, "50\xB0" "56' N");
    toolkit_.type(ids::LongitudeField, "6.57");
    toolkit_.click(ids::CalculateButton);
    toolkit_.click(ids::EndButton);
    runProgram(state_, toolkit_, platform_);
    ASSERT_EQ(toolkit_.messages.size(), 1u);
    EXPECT_EQ(toolkit_.messages[0].title, "Achtung bei Breite Koordinaten !");
    EXPECT_EQ(toolkit_.messages[0].text,
              "Die Breite nennt mit N die n\xF6rdliche Halbkugel, gew\xE4hlt ist aber \x84s\xFC" "d\x93. "
              "Bitte den Buchstaben oder die Wahl \xE4ndern.");
    EXPECT_EQ(atEnd(toolkit_, ids::LatitudeField).text, "50\xB0" "56' N") << "the rebuilt form shows it as typed";
}

// The gazetteer's ten-thousandths of a degree in the form's two notations.
TEST(PlaceCoordinateText, BothNotationsWithTheSecondsRounded) {
    const struct {
        int degreesE4;
        CoordinateNotation notation;
        const char* text;
    } cases[] = {
        {509333, CoordinateNotation::Sexagesimal, "50.5600"},  // 50°55'59.88''
        {-770282, CoordinateNotation::Sexagesimal, "77.0142"},  // 77°1'41.52'', west
        {529999, CoordinateNotation::Sexagesimal, "53.0000"},   // 59.64'' carry into the degrees
        {1800000, CoordinateNotation::Sexagesimal, "180.0000"},
        {-120432, CoordinateNotation::Decimal, "12.0432"},
        {5, CoordinateNotation::Decimal, "0.0005"},
        {0, CoordinateNotation::Decimal, "0.0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(placeCoordinateText(c.degreesE4, c.notation), c.text) << c.degreesE4;
    }
}

}  // namespace
}  // namespace varerazezidedev
