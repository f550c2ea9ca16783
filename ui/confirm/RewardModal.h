#pragma once
#include "core/RarityConfig.h"
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"

namespace Quorvela {

// What the reward popping needs of the modal registered for REWARD_CHESTS; the reward modal of the shop
// derives from it.
class RewardModal : public Modal {
public:
    // The shop opens again when the reward modal closes.
    bool openShopAfterClose = false;

    // Shows the rewards of a server "rewards" array, with the given chests to open first.
    virtual void SpawnMultipleRewards(const platform::Json& rewards, int chestAmount,
                                      RarityConfig::Rarity rarity) = 0;
};

} // namespace Quorvela
