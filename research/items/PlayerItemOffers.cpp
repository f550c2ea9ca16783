/*
 * Holds the rules behind item offers and upgrades as free functions that keep no state between
 * calls. ParseUpgradeCosts fills a cost table that GetUpgradeCost reads by target rarity, the same
 * kind of number UpgradeCandidates reports as a player's next rarity. ItemsUsed compares a player
 * before and after a change and prices an upgrade from that table; StockAfter then applies the
 * result to a stock count.
 */
#include "research/items/PlayerItemOffers.h"

#include "core/JsonRange.h"

#include "model/Player.h"
#include "model/PlayerItem.h"

#include <algorithm>
#include <string>

#include <limits>

namespace Quorvela::PlayerItemOffers {

// Each test leans on the ones above it and checks only an upper bound, so their order matters: 5
// is UNCOMMON, 6 and 17 are RARE, 18 is SUPER_RARE.
RarityConfig::Rarity GetItemRarity(int amount) {
    using R = RarityConfig::Rarity;
    if (amount < 2)
        return R::COMMON;
    if (amount <= 5)
        return R::UNCOMMON;
    if (amount <= 17)
        return R::RARE;
    if (amount <= 64)
        return R::SUPER_RARE;
    if (amount <= 180)
        return R::EPIC;
    if (amount <= 450)
        return R::LEGENDARY;
    if (amount <= 1000)
        return R::MYTHICAL;
    return R::COMMON;
}

// A cost of 33 for 5 pieces at 10 percent off gives previous 165, current 148.5 and confirm 148,
// as the cast drops the fraction.
Prices OfferPrices(std::int64_t itemCost, int amount, double discount) {
    Prices p;
    p.previous = itemCost * amount;
    p.current = static_cast<double>(p.previous) * (100.0 - discount) / 100.0;
    p.confirm = static_cast<std::int64_t>(p.current);
    return p;
}

// Keys count from "1" while the array counts from 0, so the cost under "3" lands at index 2. A
// missing or non-integer entry leaves its cost at 0.
std::array<int, UPGRADE_LEVELS> ParseUpgradeCosts(const platform::Json& token) {
    std::array<int, UPGRADE_LEVELS> costs{};
    if (!token.is_object())
        return costs;
    for (int n = 1; n <= UPGRADE_LEVELS; ++n) {
        auto it = token.find(std::to_string(n));
        if (it != token.end() && it->is_number_integer())
            costs[static_cast<std::size_t>(n - 1)] =
                NumberInRange<int>(*it, "upgrade cost", 0, std::numeric_limits<int>::max()).value_or(0);
    }
    return costs;
}

// Takes the rarity being upgraded to, counted from 1; a value outside the table costs 0.
int GetUpgradeCost(const std::array<int, UPGRADE_LEVELS>& costs, int rarity) {
    if (rarity < 1 || rarity > UPGRADE_LEVELS)
        return 0;
    return costs[static_cast<std::size_t>(rarity - 1)];
}

OverviewGroups GroupForOverview(const std::vector<std::shared_ptr<Player>>& players) {
    OverviewGroups groups;
    for (const auto& player : players) {
        if (!player)
            continue;
        const auto& items = player->EquippedPlayerItems;
        const bool canUpgrade = std::any_of(items.begin(), items.end(),
                                            [](const auto& item) { return item && item->CanUpgrade; });
        // This test comes first, so a player with full slots and one upgradable item counts as
        // upgradable. Each player lands in exactly one group.
        if (canUpgrade)
            groups.upgradable.push_back(player);
        else if (player->PlayerItemsAvailableSlots == static_cast<int>(items.size()))
            groups.maxItemsEquipped.push_back(player);
        else
            groups.notUpgradable.push_back(player);
    }
    // Highest top skill first; the stable sort keeps players with equal skill in their incoming
    // order.
    for (auto* group : {&groups.upgradable, &groups.notUpgradable, &groups.maxItemsEquipped})
        std::stable_sort(group->begin(), group->end(),
                         [](const auto& a, const auto& b) { return a->topSkillValue > b->topSkillValue; });
    return groups;
}

std::vector<std::shared_ptr<Player>> OverviewOrder(const std::vector<std::shared_ptr<Player>>& players) {
    const auto groups = GroupForOverview(players);
    std::vector<std::shared_ptr<Player>> order;
    for (const auto* group : {&groups.upgradable, &groups.notUpgradable, &groups.maxItemsEquipped})
        order.insert(order.end(), group->begin(), group->end());
    return order;
}

std::vector<UpgradeablePlayer> UpgradeCandidates(const std::vector<std::shared_ptr<Player>>& players,
                                                 int itemType) {
    std::vector<UpgradeablePlayer> candidates;
    for (const auto& player : players) {
        if (!player)
            continue;
        for (const auto& item : player->EquippedPlayerItems) {
            if (item && static_cast<int>(item->ItemType) == itemType && item->CanUpgrade) {
                // One entry per player: the first matching item decides, and an item of rarity 2
                // is listed with next rarity 3.
                candidates.push_back({player, static_cast<int>(item->Rarity) + 1});
                break;
            }
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        if (a.nextRarity != b.nextRarity)
            return a.nextRarity > b.nextRarity;
        return a.player->topSkillValue > b.player->topSkillValue;
    });
    return candidates;
}

StockChange ItemsUsed(const Player& previous, const Player& updated,
                      const std::array<int, UPGRADE_LEVELS>& costs) {
    StockChange change;
    const auto& before = previous.EquippedPlayerItems;
    const auto& after = updated.EquippedPlayerItems;
    // Equal counts are read as an upgrade: an item type that went from rarity 1 to 2 uses the cost
    // for 2. If several types rose, the last one found is reported.
    if (before.size() == after.size()) {
        for (const auto& item : after) {
            if (!item)
                continue;
            for (const auto& old : before) {
                if (old && old->ItemType == item->ItemType && old->Rarity < item->Rarity) {
                    change = {static_cast<int>(item->ItemType),
                              GetUpgradeCost(costs, static_cast<int>(old->Rarity) + 1)};
                    break;
                }
            }
        }
    } else {
        // Compares pointers, not contents, and the last differing entry wins. Going from one item
        // to that same item plus a new one uses 1 of the new type.
        for (std::size_t i = 0; i < after.size(); ++i)
            if (after[i] && (i >= before.size() || before[i] != after[i]))
                change = {static_cast<int>(after[i]->ItemType), 1};
    }
    // Taking items off returns nothing to the stock here.
    if (before.size() > after.size())
        return {};
    return change;
}

// Never drops below zero: a stock of 3 less 5 gives 0.
int StockAfter(int stock, const StockChange& change) {
    return std::max(0, stock - change.amount);
}

// The extra 30 is added only when player cells are shown, so a row with none keeps the default
// height.
float UpgradeRowHeight(int playerCellsShown) {
    return static_cast<float>(playerCellsShown) * PLAYER_CELL_HEIGHT + CELL_HEIGHT_DEFAULT +
           (playerCellsShown > 0 ? 30.0f : 0.0f);
}

} // namespace Quorvela::PlayerItemOffers
