/*
 * Pins down how PlayerItemsConfig places a stock on a list of ascending thresholds: how much is
 * gathered within the current step, how large that step is, and whether the last threshold is
 * reached. It also checks loading, where the built-in table must be sorted and bad JSON entries
 * are left out.
 */
#include "core/config/PlayerItemsConfig.h"

#include "tests/support/TestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Quorvela;

namespace {

class PlayerItemsConfigTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
};

TEST_F(PlayerItemsConfigTest, TheStepOfAStockCountsFromTheThresholdBelowIt) {
    PlayerItemsConfig config;
    config.amountOfItemsForEachRarity = {2, 6, 18};
    struct Case {
        int stock, gathered, total;
        bool max;
    };
    // A stock of 7 lies between 6 and 18, so it has gathered 7 - 6 = 1 of 18 - 6 = 12. From 18 on
    // there is no next step: the whole stock and the last threshold come back.
    const Case cases[] = {
        {.stock = 0, .gathered = 0, .total = 2, .max = false},
        {.stock = 1, .gathered = 1, .total = 2, .max = false},
        // On a threshold: the start of the next step.
        {.stock = 2, .gathered = 0, .total = 4, .max = false},
        {.stock = 6, .gathered = 0, .total = 12, .max = false},
        {.stock = 7, .gathered = 1, .total = 12, .max = false},
        {.stock = 17, .gathered = 11, .total = 12, .max = false},
        {.stock = 18, .gathered = 18, .total = 18, .max = true},
        {.stock = 40, .gathered = 40, .total = 18, .max = true},
    };
    for (const auto& c : cases) {
        // Both outputs start at values the case does not expect, so a call that leaves one
        // unwritten fails.
        int total = -1;
        bool max = !c.max;
        EXPECT_EQ(config.CurrentAmountToAmountForNextRarity(c.stock, total, max), c.gathered) << c.stock;
        EXPECT_EQ(total, c.total) << c.stock;
        EXPECT_EQ(max, c.max) << c.stock;
    }
}

TEST_F(PlayerItemsConfigTest, TheBuiltInTableIsAscendingAndABrokenOneSkipsItsBadEntries) {
    const auto& builtIn = PlayerItemsConfig::Instance().amountOfItemsForEachRarity;
    ASSERT_FALSE(builtIn.empty());
    EXPECT_TRUE(std::is_sorted(builtIn.begin(), builtIn.end()));

    world.ExpectLog("rarity threshold");
    const auto config =
        PlayerItemsConfig::FromJson(platform::Json::parse(R"({"amountOfItemsForEachRarity":[2,"x",1,6]})"));
    // "x" is no number and 1 is below the 2 kept before it, so only 2 and 6 remain.
    EXPECT_EQ(config.amountOfItemsForEachRarity, (std::vector<int>{2, 6}));
    // An empty table never divides or reads past its end.
    int total = -1;
    bool max = false;
    EXPECT_EQ(PlayerItemsConfig{}.CurrentAmountToAmountForNextRarity(3, total, max), 3);
    EXPECT_EQ(total, 0);
    EXPECT_TRUE(max);
}

} // namespace
