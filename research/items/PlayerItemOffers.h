#pragma once
#include "core/RarityConfig.h"

#include "platform/engine/Json.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quorvela {

class Player;

// The figures of the player-items screen and its upgrade list, kept apart from the scene so the
// offer cards, the overview order and the upgrade rows share one answer.
namespace PlayerItemOffers {

constexpr int MAX_OFFERS = 3;
constexpr int UPGRADE_LEVELS = 7;
constexpr float CELL_HEIGHT_DEFAULT = 200;
constexpr float PLAYER_CELL_HEIGHT = 85;
constexpr int SHOW_MORE_CUT_OFF = 3;

// An offered stack's rarity follows its amount; above the last step it falls back to common.
RarityConfig::Rarity GetItemRarity(int amount);

struct Prices {
    std::int64_t previous = 0;
    double current = 0;
    // The current price cut to whole credits, for the two-tap confirmation.
    std::int64_t confirm = 0;
};
// Exact in 64 bits and double, so large stacks show the right digits.
Prices OfferPrices(std::int64_t itemCost, int amount, double discount);

// "upgrade_costs" members "1" to "7" (0 where missing or not a number).
std::array<int, UPGRADE_LEVELS> ParseUpgradeCosts(const platform::Json& token);
// Items needed to upgrade to a rarity; 0 outside 1 to 7.
int GetUpgradeCost(const std::array<int, UPGRADE_LEVELS>& costs, int rarity);

// The overview's three groups, each by best skill, highest first, ties in the server's order: players
// with an equipped item that can upgrade; the others whose slots are all filled; the rest.
struct OverviewGroups {
    std::vector<std::shared_ptr<Player>> upgradable, notUpgradable, maxItemsEquipped;
};
OverviewGroups GroupForOverview(const std::vector<std::shared_ptr<Player>>& players);
// Upgradable first, then not upgradable, then all slots filled.
std::vector<std::shared_ptr<Player>> OverviewOrder(const std::vector<std::shared_ptr<Player>>& players);

struct UpgradeablePlayer {
    std::shared_ptr<Player> player;
    // The rarity the equipped item would reach.
    int nextRarity = 0;
};
// The players whose first equipped item of a type can be upgraded, by next rarity then best skill,
// highest first, ties in the squad's order.
std::vector<UpgradeablePlayer> UpgradeCandidates(const std::vector<std::shared_ptr<Player>>& players,
                                                 int itemType);

// The item type and count a player's change took from the stock (an upgrade costs the items of the
// reached rarity, an item put on costs one), or type 0 when none.
struct StockChange {
    int itemType = 0;
    int amount = 0;
};
StockChange ItemsUsed(const Player& previous, const Player& updated,
                      const std::array<int, UPGRADE_LEVELS>& costs);
// The stock after a change, never below zero.
int StockAfter(int stock, const StockChange& change);

// Height of an upgrade-list row showing this many player lines.
float UpgradeRowHeight(int playerCellsShown);

} // namespace PlayerItemOffers
} // namespace Quorvela
