/*
 * Checks how a ClubKit gets its colours and patterns: from fixed defaults, from JSON, or at
 * random. The JSON cases show that fields which are missing or cannot be read keep their defaults,
 * while the summary colours first fall back on the shirt's. Colours() gathers the colour fields so
 * that the default, failure and random tests can check them all in one loop.
 */
#include "model/ClubKit.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>

using namespace Quorvela;
using model_test::J;

namespace {
// Holds the nine garment colours and the three summary colours. Patterns and the collar are left
// out, so tests that care about them check them separately.
std::vector<std::string> Colours(const ClubKit& kit) {
    return {kit.shirt_color_1,  kit.shirt_color_2,  kit.shirt_color_3, kit.shorts_color_1,
            kit.shorts_color_2, kit.shorts_color_3, kit.socks_color_1, kit.socks_color_2,
            kit.socks_color_3,  kit.single_color,   kit.two_colors_1,  kit.two_colors_2};
}
} // namespace

TEST(ClubKitTest, DefaultKit) {
    auto kit = ClubKit::CreateDefault();
    for (const auto& colour : Colours(*kit))
        EXPECT_EQ(colour, "FFFFFF");
    EXPECT_EQ(kit->shirt_pattern, "FPlayer_Color_PT00");
    EXPECT_EQ(kit->shorts_pattern, "FPlayer_Color_PT00");
    EXPECT_EQ(kit->socks_pattern, "FPlayer_Color_PT00");
    EXPECT_FALSE(kit->polo_collar);
}

TEST(ClubKitTest, ReadsAFullKit) {
    auto kit = ClubKit::FromJToken(model_test::Fixture("kit.json"));
    EXPECT_EQ(kit->shirt_color_1, "#B0122A");
    EXPECT_EQ(kit->shirt_pattern, "FPlayer_Color_PT43");
    EXPECT_TRUE(kit->polo_collar);
    EXPECT_EQ(kit->shorts_pattern, "FPlayer_Color_PT02");
    EXPECT_EQ(kit->socks_color_3, "#FFFFFF");
    EXPECT_EQ(kit->two_colors_2, "#1C1C1C");
}

// single_color and two_colors_1 fall back on shirt_color_1, and two_colors_2 on shirt_color_2;
// without a shirt colour the default FFFFFF remains. An explicit null counts as missing. In the
// fourth case the given single colour does not spread: two_colors_1 still comes from the shirt.
TEST(ClubKitTest, SummaryColoursFallBackOnTheShirt) {
    const struct {
        const char* json;
        const char *single, *two1, *two2;
    } cases[] = {
        {"{}", "FFFFFF", "FFFFFF", "FFFFFF"},
        {R"({"shirt_color_1": "#FF0000"})", "#FF0000", "#FF0000", "FFFFFF"},
        {R"({"shirt_color_1": "#FF0000", "shirt_color_2": "#00FF00"})", "#FF0000", "#FF0000", "#00FF00"},
        {R"({"shirt_color_1": "#FF0000", "single_color": "#0000FF"})", "#0000FF", "#FF0000", "FFFFFF"},
        {R"({"shirt_color_1": "#FF0000", "single_color": null, "two_colors_2": "#123456"})", "#FF0000",
         "#FF0000", "#123456"},
    };
    for (const auto& c : cases) {
        auto kit = ClubKit::FromJToken(J(c.json));
        EXPECT_EQ(kit->single_color, c.single) << c.json;
        EXPECT_EQ(kit->two_colors_1, c.two1) << c.json;
        EXPECT_EQ(kit->two_colors_2, c.two2) << c.json;
    }
}

TEST(ClubKitTest, MissingShortsPatternKeepsTheDefault) {
    auto kit = ClubKit::FromJToken(J(R"({"shirt_pattern": "FPlayer_Color_PT12"})"));
    EXPECT_EQ(kit->shirt_pattern, "FPlayer_Color_PT12");
    EXPECT_EQ(kit->shorts_pattern, "FPlayer_Color_PT00");
}

TEST(ClubKitTest, FailuresKeepWhatWasRead) {
    testing_support::TestWorld world;
    model_test::SetDebug(true);
    auto kit = ClubKit::FromJToken(
        J(R"({"shirt_color_1": "#111111", "shirt_color_2": [1], "shirt_color_3": "#333333"})"));
    EXPECT_EQ(kit->shirt_color_1, "#111111");
    // The array in shirt_color_2 stops the reading of the shirt there. The first colour, already
    // read, is kept, while the third stays at its default although its own value is valid.
    EXPECT_EQ(kit->shirt_color_2, "FFFFFF");
    EXPECT_EQ(kit->shirt_color_3, "FFFFFF");
    EXPECT_TRUE(world.Logged("Construct t-shirt error "));

    // A number, a null, an array and a string each still give a usable kit in the default colours.
    for (const char* notAnObject : {"5", "null", "[]", "\"kit\""}) {
        auto fallback = ClubKit::FromJToken(J(notAnObject));
        for (const auto& colour : Colours(*fallback))
            EXPECT_EQ(colour, "FFFFFF") << notAnObject;
    }
    EXPECT_TRUE(world.Logged("which has no members"));
}

TEST(ClubKitTest, RandomPatterns) {
    testing_support::TestWorld world;
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        auto pattern = ClubKit::RandomPattern(false);
        int n = model_test::NumberAfter(pattern, "FPlayer_Color_PT", 2);
        EXPECT_GE(n, 0) << pattern;
        EXPECT_LE(n, 86) << pattern;
        seen.insert(pattern);
        auto gk = ClubKit::RandomPattern(true);
        int m = model_test::NumberAfter(gk, "Goalkeeper_Color_PT", 2);
        EXPECT_GE(m, 0) << gk;
        EXPECT_LE(m, 2) << gk;
    }
    // Both ends of the range must turn up. If the 87 patterns are equally likely, the chance that
    // 2000 draws miss a given one is about one in ten billion.
    EXPECT_TRUE(seen.count("FPlayer_Color_PT00"));
    EXPECT_TRUE(seen.count("FPlayer_Color_PT86"));
}

TEST(ClubKitTest, RandomKits) {
    testing_support::TestWorld world;
    for (int i = 0; i < 200; ++i) {
        auto kit = ClubKit::CreateRandom(i % 2 == 0);
        for (const auto& c : Colours(*kit))
            EXPECT_TRUE(model_test::IsHashColour(c)) << c;
        EXPECT_FALSE(kit->polo_collar);
        // rfind with position 0 can match only at the start of the string, so a result of 0 means
        // the pattern begins with this prefix.
        EXPECT_EQ(kit->shorts_pattern.rfind("FPlayer_Color_PT", 0), 0u);
        EXPECT_EQ(kit->socks_pattern.rfind("FPlayer_Color_PT", 0), 0u);
        // Even rounds make goalkeeper kits. Only the shirt pattern switches to the goalkeeper set;
        // shorts and socks keep the player patterns in both cases.
        EXPECT_EQ(kit->shirt_pattern.rfind(i % 2 == 0 ? "Goalkeeper_Color_PT" : "FPlayer_Color_PT", 0), 0u);
    }
}
