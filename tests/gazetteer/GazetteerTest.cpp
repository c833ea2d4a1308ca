// Finding a place by its name in a few places of the gazetteer, as a user
// types them: case, umlauts and accents aside, German and local names, a
// country or region after a comma, exact names before beginnings.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gazetteer/Gazetteer.h"
#include "gazetteer/MatchKey.h"

namespace varerazezidedev {
namespace {

std::string fixture() {
    std::ifstream in(std::string(FIXTURE_FOLDER) + "/fixture-Orte.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a search found, as "name/country" in its order.
std::vector<std::string> found(const Gazetteer::Search& search) {
    std::vector<std::string> places;
    for (const Place& place : search.places) places.push_back(place.name + "/" + place.countryCode);
    return places;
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
        {"M\xDCNCHEN", Kind::Exact, {"M\xFCnchen/DE"}},
        {"Munich", Kind::Exact, {"M\xFCnchen/DE"}},
        {"Mailand", Kind::Exact, {"Mailand/IT"}},
        {"MILANO", Kind::Exact, {"Mailand/IT"}},
        {"L\xF3" "dz", Kind::Exact, {"Lodz/PL"}},
        {"Lodz", Kind::Exact, {"Lodz/PL"}},
        {"Soest", Kind::Exact, {"Soest/DE"}},
        // Several places of one name, the most populous first.
        {"Frankfurt", Kind::Exact, {"Frankfurt am Main/DE", "Frankfurt (Oder)/DE"}},
        {"Lima", Kind::Exact, {"Lima/PE", "Lima/US"}},
        // The qualifier: ISO code, German country name, region.
        {"Lima, PE", Kind::Exact, {"Lima/PE"}},
        {"lima,peru", Kind::Exact, {"Lima/PE"}},
        {"Lima, Ohio", Kind::Exact, {"Lima/US"}},
        {"Lima, Vereinigte Staaten", Kind::Exact, {"Lima/US"}},
        {"Frankfurt, Brandenburg", Kind::Exact, {"Frankfurt (Oder)/DE"}},
        {"FRANKFURT, HESSEN", Kind::Exact, {"Frankfurt am Main/DE"}},
        {"Frankfurt, Italien", Kind::None, {}},
        {"frankfurt oder", Kind::Exact, {"Frankfurt (Oder)/DE"}},
        // An exact name wins over names that begin with it ("Lima" over
        // "Limassol"); without one, the beginnings count.
        {"Lim", Kind::Prefix, {"Lima/PE", "Limassol/CY", "Lima/US"}},
        {"Frankf", Kind::Prefix, {"Frankfurt am Main/DE", "Frankfurt (Oder)/DE"}},
        {"Lim, US", Kind::Prefix, {"Lima/US"}},
        {"Atlantis", Kind::None, {}},
        {"", Kind::None, {}},
        {" , DE", Kind::None, {}},
    };
    for (const auto& c : cases) {
        const Gazetteer::Search search = gazetteer.search(c.typed);
        EXPECT_EQ(search.kind, c.kind) << "typed \"" << c.typed << "\"";
        EXPECT_EQ(found(search), c.places) << "typed \"" << c.typed << "\"";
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

TEST(Gazetteer, RefusesAFileThatIsNoGazetteer) {
    std::string noPlaces = fixture();
    noPlaces.erase(noPlaces.find("=Orte"));
    std::string unknownZone = fixture();
    unknownZone.replace(unknownZone.find("Soest\t515710\t81057\t3"), 20, "Soest\t515710\t81057\t9");
    std::string badLatitude = fixture();
    badLatitude.replace(badLatitude.find("Soest\t515710"), 12, "Soest\t51.571");
    for (const std::string& bytes : {std::string(), std::string("Orte\n"), noPlaces, unknownZone, badLatitude}) {
        const Gazetteer gazetteer(bytes);
        EXPECT_FALSE(gazetteer.valid()) << bytes.substr(0, 40);
        EXPECT_EQ(gazetteer.search("Soest").kind, Kind::None);
    }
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

// The places nearest to a point, the nearest first, with their distances
// along the great circle.
TEST(NearestPlaces, NearestFirstWithDistancesInKm) {
    const Gazetteer gazetteer(fixture());
    // Bonn: Köln lies 24.6 km to the north, Soest 116.6 km to the
    // north-east, Frankfurt am Main 131.6 km to the south-east (the
    // haversine on 6371.0088 km, worked out apart).
    const std::vector<Gazetteer::NearPlace> near = gazetteer.nearestPlaces(50.7333, 7.1, 3);
    ASSERT_EQ(near.size(), 3u);
    EXPECT_EQ(near[0].place.name, "K\xF6ln");
    EXPECT_EQ(near[0].place.zone, "Europe/Berlin");
    EXPECT_NEAR(near[0].distanceKm, 24.6, 0.1);
    EXPECT_EQ(near[1].place.name, "Soest");
    EXPECT_NEAR(near[1].distanceKm, 116.6, 0.1);
    EXPECT_EQ(near[2].place.name, "Frankfurt am Main");
    EXPECT_NEAR(near[2].distanceKm, 131.6, 0.1);
    // A place's own point is 0 km from it; across the date line and the
    // poles the distance is the short way round.
    EXPECT_NEAR(gazetteer.nearestPlaces(50.9333, 6.95, 1).at(0).distanceKm, 0.0, 1e-6);
    const Gazetteer::NearPlace lima = gazetteer.nearestPlaces(-12.0432, 180.0 + 102.9718, 1).at(0);
    EXPECT_EQ(lima.place.countryCode, "PE");
    EXPECT_NEAR(lima.distanceKm, 0.0, 1e-3);
    // Asked for more than there are: every place, in order.
    const std::vector<Gazetteer::NearPlace> all = gazetteer.nearestPlaces(0, 0, 100);
    EXPECT_EQ(all.size(), 10u);
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].distanceKm, all[i].distanceKm);
    EXPECT_TRUE(gazetteer.nearestPlaces(0, 0, 0).empty());
}

}  // namespace
}  // namespace varerazezidedev
