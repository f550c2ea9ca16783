#pragma once
#include "core/RarityConfig.h"

#include "platform/engine/Json.h"

#include <optional>

namespace Quorvela {

// Opens the reward modal for a reply's "rewards" array (handed on untouched) and gives the rewards to it
// once it has faded in. Every reply that grants rewards goes through here.
class ModalHelper {
public:
    static void PopRewardsModal(const platform::Json& rewards);
    static void PopRewardsModal(const platform::Json& rewards, bool returnToShop);
    static void PopRewardsModal(const platform::Json& rewards, bool returnToShop, int chestAmount,
                                RarityConfig::Rarity rarity);
    static void PopRewardsModal(const platform::Json& rewards, int chestAmount, RarityConfig::Rarity rarity);

private:
    static void Pop(const platform::Json& rewards, std::optional<bool> returnToShop, int chestAmount,
                    RarityConfig::Rarity rarity);
};

} // namespace Quorvela
