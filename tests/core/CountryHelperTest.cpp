/*
 * Checks which continent a country code belongs to and how a country's name is looked up. The
 * table below is a second copy of the game's own, and the first test compares the two in both
 * directions: code by code through the lookup, then list by list with the order included. A change
 * to the game's table therefore needs the same change here. The last test points the resources
 * folder at a small language file and has to put the folder back itself.
 */
#include "core/CountryHelper.h"
#include "core/Config.h"
#include "platform/engine/Resources.h"
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

using namespace Quorvela;
namespace fs = std::filesystem;

namespace {
// The continent table as the game defines it, one line of codes per continent, in search order.
struct ContinentRow {
    const char* continent;
    // Written separately from the codes, so that a code dropped or run together with its neighbour
    // is noticed. The seven counts add up to the 249 checked below.
    std::size_t count;
    const char* codes;
};
const ContinentRow kTable[] = {
    {"Africa", 60,
     "ao bf bi bj bw cd cf cg ci cm cv dj dz eg eh er et ga gh gm gn gq gw ke kh km lr ls ly ma mg ml mr mu "
     "mw mz na ne ng re rw sc sd sh sl sn so ss st sz td tf tg tn tz ug yt za zm zw"},
    {"Antarctic", 4, "aq bv gs hm"},
    {"Asia", 47,
     "ae af am bd bh bn bt cc cn cx hk id il in io iq ir jo jp kg kp kr kw la lb lk mm mn mo mv my np om ph "
     "pk ps qa sa sg sy th tj tl tm uz vn ye"},
    {"Europe", 58,
     "sx ad al at ax az ba be bg by ch ct cy cz de dk ee en es fi fo fr ge gg gi gr hr hu ie im is it je kz "
     "li lt lu lv mc md me mk mt nl no pl pt ro rs ru se si sj sk sm tr ua va"},
    {"North America", 37,
     "ag ai bb bl bm bs bz ca cr cu dm do gd gl gp gt hn ht jm kn ky lc mf mq ms mx ni pa pm pr sv tc um us "
     "vc vg vi"},
    {"Oceania", 25, "as au ck fj fm gu ki mh mp nc nf nr nu nz pf pg pn pw sb tk to tv vu wf ws"},
    {"South America", 18, "ar aw bo bq br cl co cw ec fk gf gy pe py sr tt uy ve"},
};

// Splits at blanks. The codes span several literals that the compiler joins without a separator,
// so each literal but the last of a row needs its closing blank, or two codes would become one.
std::vector<std::string> Split(const char* codes) {
    std::istringstream in(codes);
    std::vector<std::string> result;
    for (std::string code; in >> code;)
        result.push_back(code);
    return result;
}
} // namespace

TEST(CountryHelperTest, EveryCodeOfTheTableAnswersItsContinent) {
    std::set<std::string> seen;
    std::size_t total = 0;
    for (const auto& row : kTable) {
        auto codes = Split(row.codes);
        EXPECT_EQ(codes.size(), row.count) << row.continent;
        for (const auto& code : codes) {
            EXPECT_EQ(CountryHelper::getContinent(code), row.continent) << code;
            // insert reports false for a code that is already in the set. The set spans all rows,
            // so a code listed under two continents is found as well.
            EXPECT_TRUE(seen.insert(code).second) << code << " is listed twice";
        }
        total += codes.size();
    }
    EXPECT_EQ(total, 249u);

    const auto& continents = CountryHelper::Continents();
    // The loop below uses the index for both tables, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(continents.size(), std::size(kTable));
    for (std::size_t i = 0; i < continents.size(); ++i) {
        EXPECT_EQ(continents[i].first, kTable[i].continent);
        EXPECT_EQ(continents[i].second, Split(kTable[i].codes));
    }
}

// A code is matched exactly as written: capitals or a blank at the end make it unknown.
TEST(CountryHelperTest, CodesOutsideTheTableAreUnknown) {
    const std::pair<const char*, const char*> cases[] = {
        {"de", "Europe"}, {"DE", "Unknown"}, {"", "Unknown"},   {"kh", "Africa"},   {"sx", "Europe"},
        {"ct", "Europe"}, {"en", "Europe"},  {"gb", "Unknown"}, {"de ", "Unknown"}, {"xx", "Unknown"},
    };
    for (auto [code, continent] : cases)
        EXPECT_EQ(CountryHelper::getContinent(code), continent) << code;
}

TEST(CountryHelperTest, GetCountryNamesTheCountryInTheCurrentLanguage) {
    testing_support::TestWorld world;
    // Loaded before the folder is switched, because the new folder holds a language file but no
    // build settings.
    Config::LoadSettings();
    const fs::path original = platform::Resources::Folder();
    const fs::path resources = world.DataFolder() / "resources";
    fs::create_directories(resources / "i18n");
    std::ofstream(resources / "i18n" / "English.json") << R"({"Countries/Country/de": "Germany"})";
    platform::Resources::SetFolder(resources);

    auto germany = CountryHelper::GetCountry("de");
    EXPECT_EQ(germany.name, "Germany");
    EXPECT_EQ(germany.continent, "Europe");
    EXPECT_EQ(germany.countryCode, "de");

    // A code without a name or continent still gives a complete result: both texts read Unknown
    // and the code is kept as it was passed.
    auto unknown = CountryHelper::GetCountry("zz");
    EXPECT_EQ(unknown.name, "Unknown");
    EXPECT_EQ(unknown.continent, "Unknown");
    EXPECT_EQ(unknown.countryCode, "zz");
    // Only EXPECT checks stand above, and they let the test run on after a failure, so this line
    // is still reached.
    platform::Resources::SetFolder(original);
}
