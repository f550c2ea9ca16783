/*
 * Loads the rarity thresholds and turns a stock count into progress within its current step. The
 * lookup relies on the strictly ascending order that FromJson enforces.
 */
#include "core/config/PlayerItemsConfig.h"

#include "core/config/TableReader.h"

#include <cstdint>

namespace Quorvela {

PlayerItemsConfig PlayerItemsConfig::FromJson(const platform::Json& table) {
    PlayerItemsConfig config;
    const TableReader read(table, "player items table");
    if (const auto* list = read.List("amountOfItemsForEachRarity"))
        for (const auto& entry : *list) {
            // Compares with the last threshold kept, not the last one read: 5, 3, 10 gives 5 and
            // 10. The initial 0 makes the first one positive.
            const int last =
                config.amountOfItemsForEachRarity.empty() ? 0 : config.amountOfItemsForEachRarity.back();
            // Compared as long long, so a value too big for int is refused before the cast.
            if (!entry.is_number_integer() || entry.get<long long>() <= last ||
                entry.get<long long>() > INT32_MAX) {
                read.Error("a rarity threshold that is not above the one before is skipped");
                continue;
            }
            config.amountOfItemsForEachRarity.push_back(static_cast<int>(entry.get<long long>()));
        }
    return config;
}

const PlayerItemsConfig& PlayerItemsConfig::Instance() {
    return LoadedTable<PlayerItemsConfig>::Get([] { return FromJson(TableReader::Load(DEFAULT_FILE)); });
}

int PlayerItemsConfig::CurrentAmountToAmountForNextRarity(int currentAmount, int& totalToNextRarity,
                                                          bool& maxReached) const {
    const auto& t = amountOfItemsForEachRarity;
    maxReached = false;
    std::size_t i = 0;
    while (i < t.size() && t[i] - currentAmount <= 0)
        ++i;
    // Past the last threshold the whole stock is returned: with 5 and 15, a stock of 20 gives 20
    // of 15.
    if (i == t.size()) {
        totalToNextRarity = t.empty() ? 0 : t.back();
        maxReached = true;
        return currentAmount;
    }
    // With 5 and 15, a stock of 8 gives 3 of 10.
    if (i > 0) {
        totalToNextRarity = t[i] - t[i - 1];
        return currentAmount - t[i - 1];
    }
    totalToNextRarity = t[0];
    return currentAmount;
}

} // namespace Quorvela
