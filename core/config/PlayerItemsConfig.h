#pragma once
#include "platform/engine/Json.h"

#include <vector>

namespace Quorvela {

// The stock counts at which an item kind reaches its next rarity, from
// resources/config/playerItemsConfig.json: ascending and positive, the last one completing the stack.
class PlayerItemsConfig {
public:
    static constexpr char DEFAULT_FILE[] = "config/playerItemsConfig.json";

    std::vector<int> amountOfItemsForEachRarity;

    static const PlayerItemsConfig& Instance();
    // Entries that are not positive whole numbers above the one before are reported and skipped.
    static PlayerItemsConfig FromJson(const platform::Json& table);

    // The items counted in the step the stock is in (a stock on a threshold starts the next step);
    // totalToNextRarity gets the step's size, or the last threshold once no threshold lies above the
    // stock (maxReached). An empty table counts every stock as complete.
    int CurrentAmountToAmountForNextRarity(int currentAmount, int& totalToNextRarity, bool& maxReached) const;
};

} // namespace Quorvela
