/*
 * Checks how PlayerAppearance turns a JSON token into a look, when it falls back to a default
 * look, and what a random look may contain. A token without a kit takes the kit of the club held
 * by DataManager, so tests that expect one sign a club in before they parse. PlayerModelConfig
 * supplies a lower and an upper scale for each face part: the default look uses the lower one, and
 * a random look stays between the two.
 */
#include "model/PlayerAppearance.h"
#include "model/Club.h"
#include "model/PlayerModelConfig.h"
#include "platform/engine/Resources.h"
#include "session/DataManager.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;

namespace {
// Makes a club with its own kit the session's club and answers that kit.
std::shared_ptr<ClubKit> SignInClub() {
    // The pointer returned is the one the session's club holds, not a copy, so callers can compare
    // it by identity and see changes made through it.
    auto club = Club::ClubFromToken(model_test::Fixture("club.json"));
    DataManager::Instance().SetClub(club);
    return club->Kit;
}

// The floats are compared exactly, so a default face has to carry the configured lower bounds
// unaltered. The second value of each pair is the upper bound, which the random look test uses.
void ExpectMinimumFace(const PlayerAppearance::Face& face) {
    const auto& config = PlayerModelConfig::Instance();
    EXPECT_EQ(face.head, config.xyzHeadScale.first);
    EXPECT_EQ(face.ears, config.xyzEarsScale.first);
    EXPECT_EQ(face.nose_top, config.xyzNoseTopScale.first);
    EXPECT_EQ(face.nose_mid, config.xyzNoseMiddleScale.first);
    EXPECT_EQ(face.nose_base, config.xyzNoseBaseScale.first);
    EXPECT_EQ(face.nose_sides, config.xyzNoseSidesScale.first);
    EXPECT_EQ(face.lips_side, config.xyzSuperiorLipsScale.first);
    EXPECT_EQ(face.lips_inf, config.xyzLowerLipsScale.first);
    EXPECT_EQ(face.maxilars, config.xyzMaxilarScale.first);
}
} // namespace

TEST(PlayerAppearanceTest, TheConfigurationTableIsRead) {
    testing_support::TestWorld world;
    auto table = platform::Resources::LoadJson("config/playerModelConfig.json");
    ASSERT_TRUE(table);
    // The raw table is read separately and compared with the parsed configuration. One lower bound
    // at index 0 and one upper bound at index 1 are sampled, so swapped ends of a pair would show
    // up.
    const auto& config = PlayerModelConfig::Instance();
    EXPECT_EQ(config.xyzHeadScale.first, (*table)["faceBoneScales"]["xyzHeadScale"][0].get<float>());
    EXPECT_EQ(config.xyzMaxilarScale.second, (*table)["faceBoneScales"]["xyzMaxilarScale"][1].get<float>());
    EXPECT_FALSE(world.Logged("playerModelConfig"));
}

TEST(PlayerAppearanceTest, ReadsAFullAppearance) {
    testing_support::TestWorld world;
    auto ownKit = SignInClub();
    auto look = PlayerAppearance::FromJToken(model_test::Fixture("player_appearance.json"));
    EXPECT_EQ(look->robotType, RobotType::ROBOT_TIER_THREE);
    EXPECT_EQ(look->skin_color, 3);
    EXPECT_EQ(look->eye_color, 0.42f);
    EXPECT_EQ(look->hair_color, "E6E13D");
    EXPECT_EQ(look->hair_style, 17);
    EXPECT_EQ(look->head_texture, 3);
    ASSERT_NE(look->face, nullptr);
    EXPECT_EQ(look->face->head, 0.58f);
    EXPECT_EQ(look->face->ears, 0.07f);
    EXPECT_EQ(look->face->maxilars, 0.62f);
    ASSERT_NE(look->gloves, nullptr);
    EXPECT_EQ(look->gloves->gloves_color_1, "FFFFFFFF");
    EXPECT_EQ(look->gloves->gloves_pattern, "2");
    ASSERT_NE(look->boots, nullptr);
    EXPECT_EQ(look->boots->boots_color_2, "000000");
    EXPECT_EQ(look->boots->boots_color_3, "000000");
    EXPECT_EQ(look->boots->boots_pattern, "1");
    EXPECT_EQ(look->kit, ownKit); // no kit of its own: the own club's, shared
}

TEST(PlayerAppearanceTest, RobotTypeCountsFromOne) {
    testing_support::TestWorld world;
    // Numbers 1 to 8 map to the tier one lower, so 5 gives ROBOT_TIER_FOUR, and numbers outside
    // that range give tier zero. The last row is the smallest int, from which subtracting one
    // would overflow, so the range has to be checked before the step down. It is spelled as a
    // subtraction because 2147483648 does not fit an int literal.
    const struct {
        int sent;
        RobotType tier;
    } cases[] = {{1, RobotType::ROBOT_TIER_ZERO},
                 {8, RobotType::ROBOT_TIER_SEVEN},
                 {9, RobotType::ROBOT_TIER_ZERO},
                 {0, RobotType::ROBOT_TIER_ZERO},
                 {-4, RobotType::ROBOT_TIER_ZERO},
                 {5, RobotType::ROBOT_TIER_FOUR},
                 {-2147483647 - 1, RobotType::ROBOT_TIER_ZERO}};
    for (const auto& c : cases) {
        platform::Json token = {{"robot_type", c.sent}};
        EXPECT_EQ(PlayerAppearance::FromJToken(token)->robotType, c.tier) << c.sent;
    }
}

TEST(PlayerAppearanceTest, RobotTypeAlone) {
    testing_support::TestWorld world;
    auto ownKit = SignInClub();
    // A usable robot_type is enough to avoid the default look. The other fields then keep their
    // initial values, such as an eye colour of 0 and no face, where the default look has 1 and a
    // minimum face.
    auto look = PlayerAppearance::FromJToken(J(R"({"robot_type": 7})"));
    EXPECT_EQ(look->robotType, RobotType::ROBOT_TIER_SIX);
    EXPECT_EQ(look->eye_color, 0.0f);
    EXPECT_EQ(look->hair_color, "");
    EXPECT_EQ(look->face, nullptr);
    EXPECT_EQ(look->boots, nullptr);
    EXPECT_EQ(look->gloves, nullptr);
    EXPECT_EQ(look->kit, ownKit);
}

TEST(PlayerAppearanceTest, DefaultLook) {
    testing_support::TestWorld world;
    auto ownKit = SignInClub();
    // A non-null error, an absent or null robot_type, or a token that is not an object each select
    // the default look. The other keys are then ignored: the sent skin_color of 2 still comes out
    // as 0.
    for (const char* json : {R"({"error": "no appearance", "robot_type": 3})", "{}", R"({"skin_color": 2})",
                             R"({"robot_type": null})", "null", "5", "[1, 2]"}) {
        auto look = PlayerAppearance::FromJToken(J(json));
        EXPECT_EQ(look->robotType, RobotType::ROBOT_TIER_ZERO) << json;
        EXPECT_EQ(look->skin_color, 0) << json;
        EXPECT_EQ(look->eye_color, 1.0f) << json;
        EXPECT_EQ(look->hair_color, "000000") << json;
        ASSERT_NE(look->face, nullptr) << json;
        ExpectMinimumFace(*look->face);
        EXPECT_EQ(look->boots, nullptr) << json;
        EXPECT_EQ(look->kit, ownKit) << json;
    }
    // "error": null does not count as an error.
    EXPECT_EQ(PlayerAppearance::FromJToken(J(R"({"error": null, "robot_type": 3})"))->robotType,
              RobotType::ROBOT_TIER_TWO);
    // The default look still wears a kit the token carries.
    auto ownKitLook = PlayerAppearance::FromJToken(J(R"({"kit": {"shirt_color_1": "#123456"}})"));
    EXPECT_EQ(ownKitLook->kit->shirt_color_1, "#123456");
}

TEST(PlayerAppearanceTest, WithoutASessionClubThereIsNoKit) {
    testing_support::TestWorld world;
    // Both the normal path and the default look take the session club's kit, so both are checked
    // for a null kit when there is no club to take it from.
    EXPECT_EQ(PlayerAppearance::FromJToken(J(R"({"robot_type": 2})"))->kit, nullptr);
    EXPECT_EQ(PlayerAppearance::FromJToken(J("{}"))->kit, nullptr);
}

TEST(PlayerAppearanceTest, SharedClubKit) {
    testing_support::TestWorld world;
    auto ownKit = SignInClub();
    auto first = PlayerAppearance::FromJToken(J(R"({"robot_type": 2})"));
    auto second = PlayerAppearance::FromJToken(J("{}"));
    // The colour is changed after both looks were made. Seeing it in each of them proves that they
    // point to the club's kit, since a copy would have kept the old colour.
    ownKit->shirt_color_1 = "#ABCDEF";
    EXPECT_EQ(first->kit->shirt_color_1, "#ABCDEF");
    EXPECT_EQ(second->kit->shirt_color_1, "#ABCDEF");
}

TEST(PlayerAppearanceTest, BootsAndGloves) {
    testing_support::TestWorld world;
    // Omitted keys differ between the two parts: boot colours left out come back as "000000",
    // while glove colours and patterns left out stay empty. The pattern sent as the number 1 is
    // stored as text.
    auto look = PlayerAppearance::FromJToken(J(
        R"({"robot_type": 1, "boots": {"color1": "000000", "pattern": 1}, "gloves": {"color1": "FFFFFF"}})"));
    EXPECT_EQ(look->boots->boots_color_1, "000000");
    EXPECT_EQ(look->boots->boots_color_2, "000000");
    EXPECT_EQ(look->boots->boots_color_3, "000000");
    EXPECT_EQ(look->boots->boots_pattern, "1");
    EXPECT_EQ(look->gloves->gloves_color_1, "FFFFFF");
    EXPECT_EQ(look->gloves->gloves_color_2, "");
    EXPECT_EQ(look->gloves->gloves_pattern, "");
}

// A failure keeps what was read; the kit, read last, is then not assigned.
TEST(PlayerAppearanceTest, FailureKeepsWhatWasRead) {
    testing_support::TestWorld world;
    // With a club signed in, a null kit below can only mean that the kit step was not reached. The
    // eye colour of 0.5 is valid too, but it is read after the failing hair_color and so stays 0.
    SignInClub();
    model_test::SetDebug(true);
    auto look = PlayerAppearance::FromJToken(
        J(R"({"robot_type": 3, "skin_color": 4, "hair_color": [1], "eye_color": 0.5, "kit": {}})"));
    EXPECT_EQ(look->robotType, RobotType::ROBOT_TIER_TWO);
    EXPECT_EQ(look->skin_color, 4);
    EXPECT_EQ(look->eye_color, 0.0f);
    EXPECT_EQ(look->kit, nullptr);
    EXPECT_TRUE(world.Logged("Construct t-shirt error \"hair_color\""));
}

TEST(PlayerAppearanceTest, RandomLook) {
    testing_support::TestWorld world;
    const auto& config = PlayerModelConfig::Instance();
    // The values are random, so many looks are drawn and each is held to inclusive bounds. A
    // random look goes up to tier 6 only, although a token can ask for tier 7, and it has no kit,
    // boots or gloves.
    for (int i = 0; i < 300; ++i) {
        auto look = PlayerAppearance::CreateRandomAppearance();
        EXPECT_GE(static_cast<int>(look->robotType), 0);
        EXPECT_LE(static_cast<int>(look->robotType), 6);
        EXPECT_GE(look->skin_color, 0);
        EXPECT_LE(look->skin_color, 7);
        // Random hair colours carry a leading "#", unlike the bare "000000" of the default look.
        EXPECT_TRUE(model_test::IsHashColour(look->hair_color)) << look->hair_color;
        EXPECT_GE(look->eye_color, 0.0f);
        EXPECT_LE(look->eye_color, 1.0f);
        EXPECT_LE(look->hair_style, 28);
        EXPECT_LE(look->facial_hair, 4);
        EXPECT_LE(look->head_type, 4);
        EXPECT_LE(look->head_texture, 4);
        ASSERT_NE(look->face, nullptr);
        EXPECT_GE(look->face->head, config.xyzHeadScale.first);
        EXPECT_LE(look->face->head, config.xyzHeadScale.second);
        EXPECT_GE(look->face->maxilars, config.xyzMaxilarScale.first);
        EXPECT_LE(look->face->maxilars, config.xyzMaxilarScale.second);
        EXPECT_EQ(look->kit, nullptr);
        EXPECT_EQ(look->boots, nullptr);
        EXPECT_EQ(look->gloves, nullptr);
    }
}
