/*
 * Checks how franchises are read from JSON: a full stored record, the ranking of the traits, the
 * region codes and the inputs that must fail. The same traits are read in two ways, as a fixed
 * array of the three strongest on the franchise and as a complete list from
 * GetExpertiseListFromToken. Unknown keys and codes are tolerated, whereas values of the wrong
 * kind raise ParseError.
 */
#include "model/Franchise.h"
#include "core/ParseError.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;
using Type = Franchise::ExpertiseType;
using Region = Franchise::RegionType;
using E = Franchise::Expertise;

TEST(FranchiseTest, ReadsAFranchise) {
    testing_support::TestWorld world;
    auto franchise = Franchise::FranchiseFromToken(model_test::Fixture("franchise.json"));
    EXPECT_EQ(franchise->ID, 3);
    EXPECT_EQ(franchise->Region, Region::UNITED_KINGDOM);
    EXPECT_EQ(franchise->Name, "Northgate Automata");
    EXPECT_EQ(franchise->NickName, "The Gears");
    EXPECT_TRUE(franchise->Active);
    EXPECT_EQ(franchise->ReputationRank, 9);
    EXPECT_EQ(franchise->Expertises,
              (std::array<E, 3>{E{Type::AI, 90}, E{Type::DNA, 40}, E{Type::FINANCES, 40}}));
    // Guards the dereferences below; a null kit ends the test here.
    ASSERT_NE(franchise->Kit, nullptr);
    EXPECT_EQ(franchise->Kit->shorts_pattern, "FPlayer_Color_PT00"); // not sent: the default
    EXPECT_EQ(franchise->Kit->two_colors_2, "#FFFFFF");              // not sent: shirt colour 2
    EXPECT_EQ(franchise->ClubsCount, 1542);
    // These fractions are exact in binary, so comparing floats for equality is sound.
    EXPECT_EQ(franchise->Won, 48.5f);
    EXPECT_EQ(franchise->Draw, 21.25f);
    EXPECT_EQ(franchise->FanScore, 7.75f);
}

// The three highest values are kept in descending order, so the 10 in the first row drops out as
// fourth. Unused slots stay default. Null values and keys outside the known range are ignored, but
// 0 and -5 are real values and take a slot.
TEST(FranchiseTest, Expertises) {
    const struct {
        const char* traits;
        std::array<E, 3> expected;
    } cases[] = {
        {R"({"3": 40, "7": 90, "1": 40, "10": 10})",
         {E{Type::AI, 90}, E{Type::DNA, 40}, E{Type::FINANCES, 40}}},
        {R"({"5": 70})", {E{Type::OVERCLOCKING, 70}, E{}, E{}}},
        {R"({"5": null, "11": 99, "0": 99, "x": 1})", {E{}, E{}, E{}}},
        {R"({"9": -5, "2": 0})", {E{Type::SALES, 0}, E{Type::PROTECTION, -5}, E{}}},
    };
    for (const auto& c : cases) {
        // The temporary string lives until the end of the statement, so the pointer stays valid
        // while J parses it.
        auto json = J((std::string(R"({"traits": )") + c.traits + "}").c_str());
        EXPECT_EQ(Franchise::FranchiseFromToken(json)->Expertises, c.expected) << c.traits;
    }
    EXPECT_EQ(Franchise::FranchiseFromToken(J("{}"))->Expertises, (std::array<E, 3>{}));

    // The whole list, for the club page.
    auto all = Franchise::GetExpertiseListFromToken(J(R"({"4": 1, "2": 5, "8": 5, "6": 3})"));
    // Nothing is cut off here: all four entries come back as 5, 5, 3, 1. On the tie, key 2
    // precedes key 8.
    EXPECT_EQ(all,
              (std::vector<E>{
                  {Type::SALES, 5}, {Type::CONSTRUCTION, 5}, {Type::ENDURANCE, 3}, {Type::RECHARGING, 1}}));
    // Null gives an empty list and does not throw.
    EXPECT_TRUE(Franchise::GetExpertiseListFromToken(platform::Json()).empty());
}

// Matching is case sensitive, so "UTK" is not "utk", and an unknown code yields NONE without an
// error.
TEST(FranchiseTest, RegionCodesAreExact) {
    const struct {
        const char* code;
        Region region;
    } cases[] = {
        {"utk", Region::UNITED_KINGDOM},
        {"seu", Region::SOUTHERN_EUROPE},
        {"neu", Region::NORTHERN_EUROPE},
        {"eeu", Region::EASTERN_EUROPE},
        {"ceu", Region::CENTRAL_EUROPE},
        {"ame", Region::AMERICAS},
        {"aaa", Region::ASIA_AFRICA},
        {"row", Region::REST_OF_WORLD},
        {"UTK", Region::NONE},
        {"aer", Region::NONE},
        {"asa", Region::NONE},
        {"", Region::NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Franchise::GetRegionType(c.code), c.region) << c.code;
    EXPECT_EQ(Franchise::FranchiseFromToken(J(R"({"region": "row"})"))->Region, Region::REST_OF_WORLD);
    // A missing region ends up the same as an unknown code.
    EXPECT_EQ(Franchise::FranchiseFromToken(J(R"({})"))->Region, Region::NONE);
}

// Unguarded: a value that does not convert fails the whole call.
TEST(FranchiseTest, FailuresReachTheCaller) {
    EXPECT_THROW(Franchise::FranchiseFromToken(J(R"({"reputation": "high"})")), ParseError);
    EXPECT_THROW(Franchise::FranchiseFromToken(J(R"({"traits": [1, 2]})")), ParseError);
    // The key is valid but its value is text, which fails; a null value would merely be skipped.
    EXPECT_THROW(Franchise::FranchiseFromToken(J(R"({"traits": {"1": "x"}})")), ParseError);
    EXPECT_THROW(Franchise::FranchiseFromToken(J("5")), ParseError);
    // One bad element fails the whole list, even though the {} before it reads well by itself.
    EXPECT_THROW(Franchise::FranchisesFromToken(J(R"([{}, {"id": "x"}])")), ParseError);
    // A list is required, so an object is refused even when empty.
    EXPECT_THROW(Franchise::FranchisesFromToken(J(R"({})")), ParseError);
}
