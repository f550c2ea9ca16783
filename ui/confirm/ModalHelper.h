#pragma once
#include "core/RarityConfig.h"

#include "platform/engine/Json.h"

#include <functional>
#include <optional>

namespace Quorvela {

class RewardModal;

// Opens the reward modal for a reply's "rewards" array (handed on untouched) and gives the rewards to it
// once it has faded in. Every reply that grants rewards goes through here.
class ModalHelper {
public:
    static void PopRewardsModal(const platform::Json& rewards);
    static void PopRewardsModal(const platform::Json& rewards, bool returnToShop);
    static void PopRewardsModal(const platform::Json& rewards, bool returnToShop, int chestAmount,
                                RarityConfig::Rarity rarity);
    static void PopRewardsModal(const platform::Json& rewards, int chestAmount, RarityConfig::Rarity rarity);
    // The DNA canisters of an owned-DNA array ({"id", "checksum", "sell_value", ...}), looked up in the DNA
    // cache once the modal has faded in.
    static void PopDNARewardsModal(const platform::Json& dnaTokens);

private:
    static void Pop(const platform::Json& rewards, std::optional<bool> returnToShop, int chestAmount,
                    RarityConfig::Rarity rarity);
    // The reward modal in place of the current one, or null (error logged); whenShown runs on it once it
    // has faded in, while it still exists.
    static RewardModal* Open(std::function<void(RewardModal&)> whenShown);
};

} // namespace Quorvela
