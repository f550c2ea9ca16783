#pragma once
#include "core/RarityConfig.h"
#include "model/DNAInfo.h"
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"

#include <memory>
#include <vector>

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
    // Shows the DNA canisters won, in the order given.
    virtual void Setup(const std::vector<std::shared_ptr<DNAInfo>>& dnaList) = 0;
    // In the shown modal: amount chests of rarity holding the rewards of data ("data"."rewards", else
    // "data"."gifts", else "data"."success"; with "success" the close button is hidden).
    virtual void SpawnGift(int amount, RarityConfig::Rarity rarity, const platform::Json& data,
                           const platform::Json& token) = 0;
    // Arms the club president's message that follows the investor's chests.
    virtual void PrepareStaffModalPopAfterInvestorFlow(bool flag) = 0;
};

} // namespace Quorvela
