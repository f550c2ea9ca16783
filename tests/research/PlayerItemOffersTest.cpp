/*
 * Pins down the rules behind item offers and upgrades: rarity by amount, discounted prices,
 * upgrade costs, the order of robots in the overview and among upgrade candidates, stock use and
 * row heights. The functions are called directly on small hand-made players and items, with no
 * scene or server. Parsed upgrade costs feed both the cost lookup and the calculation of items
 * used, whose result in turn feeds the remaining stock.
 */
#include "research/items/PlayerItemOffers.h"

#include "model/Player.h"
#include "model/PlayerItem.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

namespace O = PlayerItemOffers;
using R = RarityConfig::Rarity;

TEST(PlayerItemOffersTest, OfferRarityFollowsTheAmount) {
    // Neighbouring amounts mark the edges of a range: 5 is still UNCOMMON and 6 is RARE, 17 is
    // still RARE and 18 is SUPER_RARE. Above 1000 the result falls back to COMMON.
    const std::pair<int, R> cases[] = {
        {1, R::COMMON},      {2, R::UNCOMMON}, {5, R::UNCOMMON},    {6, R::RARE},        {17, R::RARE},
        {18, R::SUPER_RARE}, {65, R::EPIC},    {181, R::LEGENDARY}, {1000, R::MYTHICAL}, {1001, R::COMMON}};
    for (const auto& [amount, rarity] : cases)
        EXPECT_EQ(O::GetItemRarity(amount), rarity) << amount;
}

TEST(PlayerItemOffersTest, PricesAreExact) {
    auto p = O::OfferPrices(100, 10, 25);
    EXPECT_EQ(p.previous, 1000);
    EXPECT_DOUBLE_EQ(p.current, 750);
    EXPECT_EQ(p.confirm, 750);
    // Beyond single precision: 33 554 433 credits at 10 % off.
    p = O::OfferPrices(33554433, 1, 10);
    // 33554433 is 2^25 + 1, which a float would round to 33554432. Ten percent off leaves
    // 30198989.7, and the confirmed price drops the fraction instead of rounding up.
    EXPECT_EQ(p.previous, 33554433);
    EXPECT_EQ(p.confirm, 30198989);
}

TEST(PlayerItemOffersTest, UpgradeCostsByRarity) {
    // The cost for 3 is text, not a number, and 8 has no entry; both read as 0.
    const auto costs = O::ParseUpgradeCosts({{"1", 2}, {"2", 5}, {"7", 90}, {"3", "x"}});
    EXPECT_EQ(O::GetUpgradeCost(costs, 1), 2);
    EXPECT_EQ(O::GetUpgradeCost(costs, 2), 5);
    EXPECT_EQ(O::GetUpgradeCost(costs, 3), 0);
    EXPECT_EQ(O::GetUpgradeCost(costs, 7), 90);
    EXPECT_EQ(O::GetUpgradeCost(costs, 8), 0);
}

// Each flag puts on one item, so the length of the list is the number of slots in use.
std::shared_ptr<Player> Robot(int skill, int slots, std::vector<bool> equipped) {
    auto player = std::make_shared<Player>();
    player->topSkillValue = skill;
    player->PlayerItemsAvailableSlots = slots;
    for (bool upgradable : equipped) {
        auto item = std::make_shared<PlayerItem>();
        item->CanUpgrade = upgradable;
        player->EquippedPlayerItems.push_back(item);
    }
    return player;
}

TEST(PlayerItemOffersTest, OverviewGroupsUpgradableThenOpenThenFilled) {
    auto filled = Robot(90, 2, {false, false});
    auto empty = Robot(50, 3, {});
    auto upA = Robot(60, 3, {true});
    auto upB = Robot(60, 2, {false, true});
    auto best = Robot(80, 3, {false});
    // Both filled and upB use 2 of 2 slots, but upB has an upgradable item and so goes to the
    // front group. There upA and upB tie at skill 60 and keep their input order; best (80)
    // precedes empty (50).
    const auto order = O::OverviewOrder({filled, empty, upA, upB, best});
    const std::vector<std::shared_ptr<Player>> expected{upA, upB, best, empty, filled};
    EXPECT_EQ(order, expected);
    const auto groups = O::GroupForOverview({filled, empty, upA, upB, best});
    EXPECT_EQ(groups.upgradable, (std::vector<std::shared_ptr<Player>>{upA, upB}));
    EXPECT_EQ(groups.notUpgradable, (std::vector<std::shared_ptr<Player>>{best, empty}));
    EXPECT_EQ(groups.maxItemsEquipped, (std::vector<std::shared_ptr<Player>>{filled}));
}

std::shared_ptr<PlayerItem> Equipped(int kind, R rarity, bool upgradable) {
    auto item = std::make_shared<PlayerItem>();
    item->ItemType = static_cast<PlayerItem::PlayerItemType>(kind);
    item->Rarity = rarity;
    item->CanUpgrade = upgradable;
    return item;
}

TEST(PlayerItemOffersTest, UpgradeCandidatesByNextRarityThenSkill) {
    auto rare = Robot(90, 3, {});
    rare->EquippedPlayerItems = {Equipped(1, R::RARE, true)};
    auto epic = Robot(40, 3, {});
    epic->EquippedPlayerItems = {Equipped(2, R::COMMON, true), Equipped(1, R::LEGENDARY, true)};
    auto locked = Robot(99, 3, {});
    locked->EquippedPlayerItems = {Equipped(1, R::EPIC, false)};
    auto rare2 = Robot(95, 3, {});
    rare2->EquippedPlayerItems = {Equipped(1, R::RARE, true)};
    // Candidates are chosen for kind 1, so epic counts with its LEGENDARY item and not its COMMON
    // one of kind 2. It leads despite skill 40; the two RARE ones tie on next rarity and go by
    // skill, 95 before 90. Skill 99 does not help locked, whose item cannot be upgraded.
    const auto candidates = O::UpgradeCandidates({rare, epic, locked, rare2}, 1);
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0].player, epic);
    EXPECT_EQ(candidates[0].nextRarity, 7);
    EXPECT_EQ(candidates[1].player, rare2);
    EXPECT_EQ(candidates[2].player, rare);
}

TEST(PlayerItemOffersTest, StockAfterAnUpgradeOrAnItemPutOn) {
    const auto costs = O::ParseUpgradeCosts({{"4", 12}});
    Player before, upgraded, equipped;
    before.EquippedPlayerItems = {Equipped(3, R::RARE, true)};
    upgraded.EquippedPlayerItems = {Equipped(3, R::SUPER_RARE, true)};
    // Holds the same item as before plus a new one, so the difference is a single item of type 6.
    equipped.EquippedPlayerItems = {before.EquippedPlayerItems[0], Equipped(6, R::COMMON, false)};
    const auto upgrade = O::ItemsUsed(before, upgraded, costs);
    EXPECT_EQ(upgrade.itemType, 3);
    EXPECT_EQ(upgrade.amount, 12);
    // 20 - 12 leaves 8, while 5 - 12 would be negative and is held at 0.
    EXPECT_EQ(O::StockAfter(20, upgrade), 8);
    EXPECT_EQ(O::StockAfter(5, upgrade), 0) << "the stock never goes below zero";
    const auto putOn = O::ItemsUsed(before, equipped, costs);
    EXPECT_EQ(putOn.itemType, 6);
    EXPECT_EQ(putOn.amount, 1);
    EXPECT_EQ(O::ItemsUsed(equipped, before, costs).itemType, 0) << "taking an item off uses none";
}

TEST(PlayerItemOffersTest, UpgradeRowHeights) {
    // The rows with items fit 230 + 85 per item: 3 give 485 and 5 give 655. An empty row is 200,
    // not 230, so it is a case of its own.
    const std::pair<int, float> cases[] = {{0, 200}, {3, 485}, {5, 655}};
    for (const auto& [shown, height] : cases)
        EXPECT_FLOAT_EQ(O::UpgradeRowHeight(shown), height) << shown;
}

} // namespace
} // namespace Quorvela
