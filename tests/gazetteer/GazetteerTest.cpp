// Finding a place by its name in a few places of the gazetteer, as a user
// types them: case, umlauts and accents aside, German and local names, a
// country or region after a comma, own names before alternate ones, the
// most populous taken only where it has 20 times the people of every other,
// beginnings never taken, similar names suggested; the file's values
// checked as they are read; and the places nearest to a point.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gazetteer/Gazetteer.h"
#include "gazetteer/MatchKey.h"
#include "tests/gazetteer/GazetteerFile.h"

namespace varerazezidedev {
namespace {

using testing::FilePlace;

std::string fixture() {
    const std::vector<testing::FileCountry> countries = {
        {"AT", "\xD6sterreich", "Austria"}, {"CA", "Kanada", "Canada"},
        {"CH", "Schweiz", "Switzerland"},   {"CY", "Zypern", "Cyprus"},
        {"DE", "Deutschland", "Germany|BRD"}, {"FR", "Frankreich", "France"},
        {"GB", "Vereinigtes K\xF6nigreich", "United Kingdom|UK"}, {"IT", "Italien", "Italy"},
        {"PE", "Peru", ""}, {"RO", "Rum\xE4nien", "Romania"},
        {"US", "Vereinigte Staaten", "United States|USA"},
    };
    const std::string nrw = "North Rhine-Westphalia|DE-NW|NW|NRW";
    const std::vector<FilePlace> places = {
        {{"K\xF6ln", "Koeln"}, {"Cologne", "Colonia"}, 509333, 69500, 963395, "Europe/Berlin", "DE",
         "Nordrhein-Westfalen", nrw},
        {{"M\xFCnchen", "Munchen"}, {"Munich", "Monaco di Baviera"}, 481374, 115755, 1260391,
         "Europe/Berlin", "DE", "Bayern", "Bavaria|DE-BY|BY"},
        {{"Mailand", "Milano"}, {"Milan"}, 454643, 91895, 1236837, "Europe/Rome", "IT", "Lombardei", ""},
        {{"Frankfurt am Main"}, {"Francfort"}, 501155, 86842, 650000, "Europe/Berlin", "DE",
         "Hessen", "Hesse|HE", {"Frankfurt"}},
        {{"Frankfurt (Oder)"}, {}, 523471, 145506, 57015, "Europe/Berlin", "DE",
         "Brandenburg", "BB", {"Frankfurt"}},
        {{"Lima"}, {"Lime"}, -120432, -770282, 7737002, "America/Lima", "PE", "Lima", ""},
        {{"Lima"}, {}, 407426, -841052, 38771, "America/New_York", "US", "Ohio", "OH"},
        {{"Limassol"}, {"Lemesos"}, 346841, 330379, 154000, "Asia/Nicosia", "CY", "Limassol", ""},
        {{"Paris"}, {"Parigi"}, 488534, 23488, 2138551, "Europe/Paris", "FR", "\xCEle-de-France", ""},
        {{"Paris"}, {}, 336609, -955555, 24782, "America/Chicago", "US", "Texas", "TX"},
        {{"London"}, {"Londres"}, 515085, -1257, 8961989, "Europe/London", "GB", "England", ""},
        {{"City of London"}, {"London"}, 515128, -912, 8961989, "Europe/London", "GB", "England", ""},
        {{"London"}, {}, 429834, -812330, 346765, "America/Toronto", "CA", "Ontario", "ON"},
        {{"Neustadt an der Aisch"}, {}, 495793, 105887, 12000, "Europe/Berlin", "DE",
         "Bayern", "Bavaria|DE-BY|BY", {"Neustadt"}},
        {{"Ehingen (Donau)"}, {}, 482833, 97236, 26000, "Europe/Berlin", "DE", "Baden-W\xFCrttemberg",
         "BW", {"Ehingen"}},
        {{"Ehingen"}, {}, 486000, 106000, 1200, "Europe/Berlin", "DE", "Bayern", "Bavaria|DE-BY|BY"},
        {{"Neustadt"}, {}, 535520, 99856, 12689, "Europe/Berlin", "DE", "Hamburg", "HH"},
        {{"Baia Mare"}, {"Neustadt", "Frauenbach"}, 476596, 235681, 123738, "Europe/Bucharest", "RO",
         "Maramures", ""},
        {{"Rohrbach"}, {}, 489140, 87920, 2500, "Europe/Berlin", "DE", "Hessen", "Hesse|HE"},
        {{"Sankt Augustin"}, {}, 507754, 71970, 56094, "Europe/Berlin", "DE", "Nordrhein-Westfalen", nrw},
        {{"Saint-Augustin"}, {}, 512260, -586502, 3961, "America/Blanc-Sablon", "CA", "Qu\xE9" "bec", ""},
        {{"Halle"}, {}, 520601, 83608, 21448, "Europe/Berlin", "DE", "Nordrhein-Westfalen", nrw},
        {{"Halle (Saale)"}, {}, 514828, 119697, 239257, "Europe/Berlin", "DE", "Sachsen-Anhalt",
         "Saxony-Anhalt|ST", {"Halle"}},
        {{"Freiburg im Breisgau"}, {}, 479959, 78522, 215966, "Europe/Berlin", "DE", "Baden-W\xFCrttemberg",
         "BW"},
        {{"M\xFClheim an der Ruhr"}, {}, 514322, 68797, 170921, "Europe/Berlin", "DE", "Nordrhein-Westfalen", nrw},
        {{"Wien", "Vienna"}, {}, 482085, 163721, 1691468, "Europe/Vienna", "AT", "Wien", "Vienna|AT-9|W"},
        {{"Linz"}, {}, 483064, 142858, 204846, "Europe/Vienna", "AT", "Ober\xF6sterreich",
         "Upper Austria|AT-4|O\xD6"},
        {{"Zug"}, {}, 471724, 85174, 23435, "Europe/Zurich", "CH", "Zug", "ZG|CH-ZG"},
        {{"Soest"}, {}, 515710, 81057, 47981, "Europe/Berlin", "DE", "Nordrhein-Westfalen", nrw},
        {{"Wettin"}, {}, 515860, 118063, 2046, "Europe/Berlin", "DE", "Sachsen-Anhalt", "ST"},
    };
    return testing::gazetteerFile(countries, places);
}

// What a search found, as "name/country" in its order.
std::vector<std::string> found(const std::vector<Place>& places) {
    std::vector<std::string> names;
    for (const Place& place : places) names.push_back(place.name + "/" + place.countryCode);
    return names;
}

using Kind = Gazetteer::Search::Kind;

TEST(Gazetteer, FindsWhatAUserTypes) {
    const Gazetteer gazetteer(fixture());
    ASSERT_TRUE(gazetteer.valid());
    const struct {
        const char* typed;  // Windows-1252
        Kind kind;
        std::vector<std::string> places;
    } cases[] = {
        {"K\xF6ln", Kind::Exact, {"K\xF6ln/DE"}},
        {"K\xD6LN", Kind::Exact, {"K\xF6ln/DE"}},
        {"koln", Kind::Exact, {"K\xF6ln/DE"}},
        {"Koeln", Kind::Exact, {"K\xF6ln/DE"}},
        {"  k\xF6ln  ", Kind::Exact, {"K\xF6ln/DE"}},
        {"Muenchen", Kind::Exact, {"M\xFCnchen/DE"}},
        {"Munich", Kind::Exact, {"M\xFCnchen/DE"}},
        {"MILANO", Kind::Exact, {"Mailand/IT"}},
        {"Soest", Kind::Exact, {"Soest/DE"}},
        {"Wettin", Kind::Exact, {"Wettin/DE"}},
        // Several places of one name, the most populous first.
        {"Frankfurt", Kind::Exact, {"Frankfurt am Main/DE", "Frankfurt (Oder)/DE"}},
        // Own names before alternate ones: Baia Mare was once Neustadt, and
        // the City of London is also called London.
        {"Neustadt", Kind::Exact, {"Neustadt/DE", "Neustadt an der Aisch/DE"}},
        {"Frauenbach", Kind::Exact, {"Baia Mare/RO"}},
        // The most populous own-name match with 20 times the people of every
        // other is taken (and the others named); 11 times is not enough.
        {"Paris", Kind::Foremost, {"Paris/FR", "Paris/US"}},
        {"London", Kind::Foremost, {"London/GB", "London/CA"}},
        {"Lima", Kind::Foremost, {"Lima/PE", "Lima/US"}},
        {"Halle", Kind::Exact, {"Halle (Saale)/DE", "Halle/DE"}},
        // A short form does not win so: "Ehingen" may be the village of that
        // name, with a 22nd of the people of Ehingen (Donau).
        {"Ehingen", Kind::Exact, {"Ehingen (Donau)/DE", "Ehingen/DE"}},
        // The qualifier: ISO code, country name, "UK", region names and
        // abbreviations.
        {"Lima, PE", Kind::Exact, {"Lima/PE"}},
        {"lima,peru", Kind::Exact, {"Lima/PE"}},
        {"Lima, Ohio", Kind::Exact, {"Lima/US"}},
        {"Lima, Vereinigte Staaten", Kind::Exact, {"Lima/US"}},
        {"London, GB", Kind::Exact, {"London/GB"}},
        {"London, UK", Kind::Exact, {"London/GB"}},
        {"London, England", Kind::Exact, {"London/GB"}},
        {"Frankfurt, Brandenburg", Kind::Exact, {"Frankfurt (Oder)/DE"}},
        {"FRANKFURT, HESSEN", Kind::Exact, {"Frankfurt am Main/DE"}},
        {"K\xF6ln, NRW", Kind::Exact, {"K\xF6ln/DE"}},
        {"Linz, O\xD6", Kind::Exact, {"Linz/AT"}},
        {"Linz, Oberoesterreich", Kind::Exact, {"Linz/AT"}},
        {"Wien, W", Kind::Exact, {"Wien/AT"}},
        {"Zug, ZG", Kind::Exact, {"Zug/CH"}},
        {"Halle, Sachsen-Anhalt", Kind::Exact, {"Halle (Saale)/DE"}},
        // What a German writes short.
        {"St. Augustin", Kind::Exact, {"Sankt Augustin/DE", "Saint-Augustin/CA"}},
        {"St Augustin, NRW", Kind::Exact, {"Sankt Augustin/DE"}},
        {"Frankfurt a.M.", Kind::Exact, {"Frankfurt am Main/DE"}},
        {"Frankfurt a. M.", Kind::Exact, {"Frankfurt am Main/DE"}},
        {"Freiburg i. Br.", Kind::Exact, {"Freiburg im Breisgau/DE"}},
        {"M\xFClheim a.d. Ruhr", Kind::Exact, {"M\xFClheim an der Ruhr/DE"}},
        {"Halle (Westf.)", Kind::Exact, {"Halle/DE"}},
        // A beginning is never taken, not even of one name only.
        {"Rohr", Kind::Prefix, {"Rohrbach/DE"}},
        {"Lim", Kind::Prefix, {"Lima/PE", "Limassol/CY", "Lima/US"}},
        {"Lim, US", Kind::Prefix, {"Lima/US"}},
        {"Atlantis", Kind::None, {}},
        {"Frankfurt, Italien", Kind::None, {}},
        {"", Kind::None, {}},
        {" , DE", Kind::None, {}},
    };
    for (const auto& c : cases) {
        const Gazetteer::Search search = gazetteer.search(c.typed);
        EXPECT_EQ(search.kind, c.kind) << "typed \"" << c.typed << "\"";
        EXPECT_EQ(found(search.places), c.places) << "typed \"" << c.typed << "\"";
        EXPECT_EQ(search.total, search.places.size()) << "typed \"" << c.typed << "\"";
        EXPECT_FALSE(search.damaged);
    }
}

// Where nothing matches, places of names a letter or two apart are
// suggested (never taken); where the name matches but not the qualifier,
// the places of that name are.
TEST(Gazetteer, SuggestsSimilarNamesAndOtherQualifiers) {
    const Gazetteer gazetteer(fixture());
    const struct {
        const char* typed;
        bool otherQualifier;
        std::vector<std::string> suggestions;
    } cases[] = {
        {"M\xFC" "chen", false, {"M\xFCnchen/DE"}},
        {"Frankfort", false, {"Frankfurt am Main/DE", "Frankfurt (Oder)/DE"}},
        // Two letters swapped are two edits, as many as a name of five
        // letters or more may be off; the City of London is also London.
        {"Lodnon", false, {"City of London/GB", "London/GB", "London/CA"}},
        {"Londn", false, {"City of London/GB", "London/GB", "London/CA"}},
        {"Lndn", false, {}},
        {"London, XY", true, {"London/GB", "London/CA"}},
        {"Frankfurt, Italien", true, {"Frankfurt am Main/DE", "Frankfurt (Oder)/DE"}},
        {"Qqqqq", false, {}},
    };
    for (const auto& c : cases) {
        const Gazetteer::Search search = gazetteer.search(c.typed);
        EXPECT_EQ(search.kind, Kind::None) << c.typed;
        EXPECT_TRUE(search.places.empty()) << c.typed;
        EXPECT_EQ(search.otherQualifier, c.otherQualifier) << c.typed;
        EXPECT_EQ(found(search.suggestions), c.suggestions) << c.typed;
    }
}

TEST(Gazetteer, ReadsEveryFieldOfAPlace) {
    const Gazetteer gazetteer(fixture());
    const Gazetteer::Search search = gazetteer.search("Lima, PE");
    ASSERT_EQ(search.places.size(), 1u);
    const Place& lima = search.places[0];
    EXPECT_EQ(lima.latitudeE4, -120432);
    EXPECT_EQ(lima.longitudeE4, -770282);
    EXPECT_EQ(lima.zone, "America/Lima");
    EXPECT_EQ(lima.countryName, "Peru");
    EXPECT_EQ(lima.regionName, "Lima");
    EXPECT_EQ(lima.population, 7737002);
}

TEST(Gazetteer, NearestPlacesAlongTheGreatCircle) {
    const Gazetteer gazetteer(fixture());
    const std::vector<NearPlace> near = gazetteer.nearestPlaces(50.9333, 6.95, 3);
    ASSERT_EQ(near.size(), 3u);
    EXPECT_EQ(near[0].place.name, "K\xF6ln");
    EXPECT_NEAR(near[0].distanceKm, 0, 1e-6);
    EXPECT_EQ(near[1].place.name, "Sankt Augustin");
    EXPECT_NEAR(near[1].distanceKm, 24.68, 0.01);
    EXPECT_EQ(near[2].place.name, "M\xFClheim an der Ruhr");
    // Across the date line and near a pole the nearest are still found.
    EXPECT_EQ(gazetteer.nearestPlaces(-12.0, -77.0, 1).at(0).place.name, "Lima");
    EXPECT_EQ(gazetteer.nearestPlaces(89.9, 100.0, 1).at(0).place.name, "Neustadt");
    EXPECT_EQ(gazetteer.nearestPlaces(-89.9, 0.0, 1).at(0).place.name, "Lima");
    EXPECT_EQ(gazetteer.nearestPlaces(50.9333, 6.95, 100).size(), 30u);
    EXPECT_NEAR(gazetteer.nearestPlaces(48.1374, 11.5755, 30).back().distanceKm, 11000, 2000);
    EXPECT_TRUE(gazetteer.nearestPlaces(91, 0, 3).empty());
    EXPECT_TRUE(gazetteer.nearestPlaces(0, 0, 0).empty());
}

// A file that is not whole or holds values out of range is never read past
// its end nor trusted: at the start it is no gazetteer; a place's value out
// of range marks the search that reads it damaged.
TEST(Gazetteer, ChecksTheFilesValues) {
    const std::string good = fixture();
    const std::size_t header = good.find('\0') / 4 * 4 + 4;
    const auto number = [&](const std::string& bytes, std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    const auto with = [&](std::size_t at, std::uint32_t value) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
        return bytes;
    };
    const std::size_t places = number(good, header + 28), keys = number(good, header + 36);
    // Köln is the place whose latitude is 509333.
    std::size_t koeln = places;
    while (number(good, koeln) != 509333) koeln += 20;

    for (const std::string& bytes :
         {std::string(), std::string("Orte\n"), good.substr(0, header + 20), good.substr(0, good.size() - 1),
          with(header + 4, 0xFFFFFFF0u), with(header + 0, 0x40000000u), with(header + 40, 0xFFFFFFFFu),
          with(number(good, header + 20), 0xFFFFFFu) /* a zone's text beyond the texts */}) {
        const Gazetteer gazetteer(bytes);
        EXPECT_FALSE(gazetteer.valid()) << bytes.size();
        EXPECT_EQ(gazetteer.search("Soest").kind, Kind::None);
        EXPECT_TRUE(gazetteer.nearestPlaces(51, 8, 3).empty());
    }
    for (const std::string& bytes :
         {with(koeln, 0x80000000u), with(koeln, 900001), with(koeln + 4, 1800001),
          with(koeln + 8, 0xFFFFFFFFu), with(koeln + 12, 0x7FFFFFFFu), with(koeln + 16, 0xFFFF0000u),
          with(keys + 4, 0x3FFFFFFFu), with(keys, 0xFFFFFFFFu)}) {
        const Gazetteer gazetteer(bytes);
        ASSERT_TRUE(gazetteer.valid());
        for (const char* typed : {"K\xF6ln", "Atlantis", "Ko"}) gazetteer.search(typed);
        const Gazetteer::Search search = gazetteer.search("K\xF6ln");
        for (const Place& place : search.places) {
            EXPECT_LE(std::abs(place.latitudeE4), 900000);
            EXPECT_LE(std::abs(place.longitudeE4), 1800000);
        }
        for (const NearPlace& near : gazetteer.nearestPlaces(50.9333, 6.95, 5)) {
            EXPECT_LE(std::abs(near.place.latitudeE4), 900000);
        }
    }
    EXPECT_TRUE(Gazetteer(with(koeln, 0x80000000u)).search("K\xF6ln").damaged);
    EXPECT_TRUE(Gazetteer(with(koeln + 8, 0xFFFFFFFFu)).search("K\xF6ln").damaged);
}

TEST(Gazetteer, AbbreviationsAreWrittenOut) {
    EXPECT_EQ(abbreviationForms("frankfurt a m"),
              (std::vector<std::string>{"frankfurt a m", "frankfurt am main"}));
    EXPECT_EQ(abbreviationForms("st ingbert"),
              (std::vector<std::string>{"st ingbert", "sankt ingbert", "saint ingbert", "san ingbert",
                                        "santa ingbert", "sint ingbert"}));
    // Only after a name: "A" and "B" alone stay as typed.
    EXPECT_EQ(abbreviationForms("b"), (std::vector<std::string>{"b"}));
    EXPECT_EQ(abbreviationForms("neumarkt i d opf"),
              (std::vector<std::string>{"neumarkt i d opf", "neumarkt in der oberpfalz"}));
}

TEST(MatchKey, FoldsCaseAccentsAndPunctuation) {
    const struct {
        const char* text;  // Windows-1252
        UmlautForm umlauts;
        const char* key;
    } cases[] = {
        {"K\xF6ln", UmlautForm::Vowel, "koln"},
        {"K\xF6ln", UmlautForm::VowelAndE, "koeln"},
        {"Stra\xDF" "burg", UmlautForm::Vowel, "strassburg"},
        {"Saint-\xC9tienne", UmlautForm::Vowel, "saint etienne"},
        {"Frankfurt (Oder)", UmlautForm::Vowel, "frankfurt oder"},
        {"L'Aquila", UmlautForm::Vowel, "laquila"},
        {"\x8A" "ibenik", UmlautForm::Vowel, "sibenik"},
        {"\xC6r\xF8" "sk\xF8" "bing", UmlautForm::Vowel, "aeroskobing"},
        {"  --  ", UmlautForm::Vowel, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matchKey(c.text, c.umlauts), c.key) << "text \"" << c.text << "\"";
    }
}

// The shipped file: its key index in the order the program compares (the
// generator's key rule and the program's are one), and villages of a few
// hundred people in Germany, Austria and Switzerland found by their names
// with their own coordinates and today's zones.
TEST(Gazetteer, TheShippedFileIsInTheProgramsOrderAndHoldsVillages) {
    std::ifstream in(std::string(DATA_FOLDER) + "/Orte.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_LE(bytes.size(), Gazetteer::largestFileSize);
    const Gazetteer gazetteer(bytes);
    ASSERT_TRUE(gazetteer.valid());

    const auto number = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    const std::size_t header = bytes.find('\0') / 4 * 4 + 4;
    const std::size_t keyCount = number(header + 32), keys = number(header + 36), texts = number(header + 44);
    std::string previous;
    std::size_t outOfOrder = 0;
    for (std::size_t i = 0; i < keyCount; ++i) {
        const std::size_t name = texts + number(keys + 8 * i);
        const std::size_t length = number(name) & 0xFFFF;
        const bool e = (number(keys + 8 * i + 4) & 0x40000000u) != 0;
        const std::string key = matchKey(bytes.substr(name + 2, length), e ? UmlautForm::VowelAndE : UmlautForm::Vowel);
        if (key < previous) ++outOfOrder;
        previous = key;
    }
    EXPECT_EQ(outOfOrder, 0u);

    const struct {
        const char* typed;
        int latitudeE4, longitudeE4;
        const char* zone;
    } villages[] = {
        {"Wettin, Sachsen-Anhalt", 515860, 118063, "Europe/Berlin"},
        {"Hallstatt", 475623, 136491, "Europe/Vienna"},
        {"Wees", 548062, 95170, "Europe/Berlin"},
        {"Rohr, Solothurn", 474103, 79533, "Europe/Zurich"},
        {"Saratow", 515406, 460086, "Europe/Saratov"},
        {"Kyiv", 504547, 305238, "Europe/Kyiv"},
    };
    for (const auto& v : villages) {
        const Gazetteer::Search search = gazetteer.search(v.typed);
        ASSERT_EQ(search.places.size(), 1u) << v.typed;
        EXPECT_EQ(search.kind, Kind::Exact) << v.typed;
        EXPECT_EQ(search.places[0].latitudeE4, v.latitudeE4) << v.typed;
        EXPECT_EQ(search.places[0].longitudeE4, v.longitudeE4) << v.typed;
        EXPECT_EQ(search.places[0].zone, v.zone) << v.typed;
    }
    EXPECT_EQ(gazetteer.search("Paris").kind, Kind::Foremost);
    EXPECT_EQ(gazetteer.search("Rohr").kind, Kind::Exact);
    EXPECT_EQ(gazetteer.search("Roh").kind, Kind::Prefix);
}

}  // namespace
}  // namespace varerazezidedev
