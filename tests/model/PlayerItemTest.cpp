/*
 * Parses small JSON items and checks their kind, amount, rarity, skill lists and table of values.
 * The table has one row per rarity, with rarity r at index r - 1, and ValuesAtRarity looks a row
 * up by rarity. Reading stops at the first failure, so keys read earlier keep their values and
 * later ones stay at their initial state.
 */
#include "model/PlayerItem.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;
using S = PlayerSkills;
using Skills3 = std::vector<PlayerSkills>;

TEST(PlayerItemTest, ReadsAnItem) {
    testing_support::TestWorld world;
    auto item = PlayerItem::PlayerItemFromToken(model_test::Fixture("player_item.json"));
    EXPECT_EQ(item->ItemType, PlayerItem::PlayerItemType::NITRO_BOOTS);
    EXPECT_EQ(item->Amount, 3);
    EXPECT_EQ(item->Rarity, RarityConfig::Rarity::SUPER_RARE);
    EXPECT_TRUE(item->CanUpgrade);
    EXPECT_EQ(item->SkillsOutfielder, (Skills3{S::SPEED, S::TACKLING, S::TECHNIQUE}));
    EXPECT_EQ(item->SkillsGoalkeeper, (Skills3{S::ROBUSTNESS, S::RESISTANCE, static_cast<S>(0)}));
    for (const auto& entry : item->Values)
        ASSERT_NE(entry, nullptr);
    EXPECT_EQ(item->Values[6]->values, (std::vector<int>{8, 6, 5}));
    EXPECT_EQ(item->SellValue, 0);
}

TEST(PlayerItemTest, SkillLists) {
    testing_support::TestWorld world;
    // A list that is sent is padded to three entries with the value 0, so [4] becomes TACKLING and
    // two zeros, and [] three zeros. A list that is not sent stays empty.
    const struct {
        const char* json;
        Skills3 outfield;
        Skills3 goalkeeper;
        bool valuesRead;
    } cases[] = {
        {R"({"skills": [0, 3, 7], "values": {"1": [1]}})", {S::ROBUSTNESS, S::SPEED, S::TECHNIQUE}, {}, true},
        {R"({"skills": [4], "values": {"1": [1]}})",
         {S::TACKLING, static_cast<S>(0), static_cast<S>(0)},
         {},
         true},
        {R"({"skills": [], "values": {"1": [1]}})",
         {static_cast<S>(0), static_cast<S>(0), static_cast<S>(0)},
         {},
         true},
        // A fourth skill is a failure: the first three stay, the later keys are not read.
        {R"({"skills": [0, 1, 2, 3], "gk_skills": [5], "values": {"1": [1]}})",
         {S::ROBUSTNESS, S::VISION, S::RESISTANCE},
         {},
         false},
        {R"({"gk_skills": [0, 1, 2, 3], "values": {"1": [1]}})",
         {},
         {S::ROBUSTNESS, S::VISION, S::RESISTANCE},
         false},
    };
    for (const auto& c : cases) {
        auto item = PlayerItem::PlayerItemFromToken(J(c.json));
        EXPECT_EQ(item->SkillsOutfielder, c.outfield) << c.json;
        EXPECT_EQ(item->SkillsGoalkeeper, c.goalkeeper) << c.json;
        // The values come after both skill lists, so a filled first row serves as the sign that
        // reading got past them.
        EXPECT_EQ(item->Values[0] != nullptr, c.valuesRead) << c.json;
    }
}

TEST(PlayerItemTest, ValuesByRarity) {
    testing_support::TestWorld world;
    auto item = PlayerItem::PlayerItemFromToken(
        J(R"({"values": {"1": [1, 1, 1], "3": [3, 2, 2], "8": [9], "0": [9]}})"));
    // Key "1" lands at index 0 and key "3" at index 2. Keys "0" and "8" lie outside the seven rows
    // and are ignored, so they must not appear in a neighbouring row.
    ASSERT_NE(item->Values[0], nullptr);
    ASSERT_NE(item->Values[2], nullptr);
    EXPECT_EQ(item->Values[2]->values, (std::vector<int>{3, 2, 2}));
    for (std::size_t i : {1u, 3u, 4u, 5u, 6u})
        EXPECT_EQ(item->Values[i], nullptr) << i;
    // This compares pointers, so the lookup has to answer the stored row itself. A rarity within
    // the scale but without a row gives null.
    EXPECT_EQ(item->ValuesAtRarity(RarityConfig::Rarity::RARE), item->Values[2]);
    EXPECT_EQ(item->ValuesAtRarity(RarityConfig::Rarity::UNCOMMON), nullptr);
    // Rarities outside the scale give no values rather than reading past the table.
    EXPECT_EQ(item->ValuesAtRarity(static_cast<RarityConfig::Rarity>(0)), nullptr);
    EXPECT_EQ(item->ValuesAtRarity(static_cast<RarityConfig::Rarity>(8)), nullptr);
    EXPECT_EQ(item->ValuesAtRarity(static_cast<RarityConfig::Rarity>(-3)), nullptr);

    auto longer = PlayerItem::PlayerItemFromToken(J(R"({"values": {"2": [1, 2, 3, 4, 5]}})"));
    // A row keeps as many amounts as were sent and is not cut to three; three zeros are just the
    // default contents.
    EXPECT_EQ(longer->Values[1]->values.size(), 5u);
    EXPECT_EQ(PlayerItem::SkillValues().values, (std::vector<int>{0, 0, 0}));
}

TEST(PlayerItemTest, KindsAreKeptAsSentAndRaritiesOnlyWithinTheTable) {
    testing_support::TestWorld world;
    EXPECT_EQ(PlayerItem::PlayerItemFromToken(J(R"({"item_id": 10})"))->ItemType,
              PlayerItem::PlayerItemType::THERMAL_GLOVES_GOALKEEPER);
    // The kind is stored without a range check, so code that switches on ItemType can meet a
    // number that has no enumerator.
    EXPECT_EQ(static_cast<int>(PlayerItem::PlayerItemFromToken(J(R"({"item_id": 42})"))->ItemType), 42);
    EXPECT_EQ(static_cast<int>(PlayerItem::PlayerItemFromToken(J(R"({"rarity": 7})"))->Rarity), 7);
    // A rarity the game has no row for is refused and the item keeps none, so no step from it overflows.
    for (const char* rarity : {"8", "9", "-1", "2147483647", "-2147483648"})
        EXPECT_EQ(static_cast<int>(PlayerItem::PlayerItemFromToken(
                                       J((std::string(R"({"rarity": )") + rarity + "}").c_str()))
                                       ->Rarity),
                  0)
            << rarity;
    // A refused rarity is reported as a warning, in a different form from the "Construct player
    // item error" messages that depend on the debug switch.
    EXPECT_TRUE(
        world.Logged("Refused from the server: \"rarity\": outside 0 to 7", platform::LogLevel::Warning));
}

TEST(PlayerItemTest, FailuresGoThroughTheDebugLogger) {
    testing_support::TestWorld world;
    model_test::SetDebug(true);
    auto item = PlayerItem::PlayerItemFromToken(J(R"({"item_id": 3, "amount": "many", "rarity": 2})"));
    // The kind is read before the failing amount and is kept; the rarity of 2 comes after it and
    // is never taken.
    EXPECT_EQ(item->ItemType, PlayerItem::PlayerItemType::HYPER_HELMET);
    EXPECT_EQ(static_cast<int>(item->Rarity), 0);
    EXPECT_TRUE(world.Logged("Construct player item error \"amount\""));
    // The first parse has left its error in the log, which has to go before the log can be
    // expected to stay empty.
    world.ClearLogs();
    model_test::SetDebug(false);
    PlayerItem::PlayerItemFromToken(J(R"({"amount": "many"})"));
    EXPECT_TRUE(world.Logs().empty());
}
