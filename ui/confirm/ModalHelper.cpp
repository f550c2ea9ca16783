#include "ui/confirm/ModalHelper.h"

#include "ui/confirm/RewardModal.h"
#include "ui/modals/ModalManager.h"

#include "platform/engine/Log.h"

namespace Quorvela {

void ModalHelper::PopRewardsModal(const platform::Json& rewards) {
    Pop(rewards, std::nullopt, 0, RarityConfig::Rarity::COMMON);
}

void ModalHelper::PopRewardsModal(const platform::Json& rewards, bool returnToShop) {
    Pop(rewards, returnToShop, 0, RarityConfig::Rarity::COMMON);
}

void ModalHelper::PopRewardsModal(const platform::Json& rewards, bool returnToShop, int chestAmount,
                                  RarityConfig::Rarity rarity) {
    Pop(rewards, returnToShop, chestAmount, rarity);
}

void ModalHelper::PopRewardsModal(const platform::Json& rewards, int chestAmount,
                                  RarityConfig::Rarity rarity) {
    Pop(rewards, std::nullopt, chestAmount, rarity);
}

void ModalHelper::Pop(const platform::Json& rewards, std::optional<bool> returnToShop, int chestAmount,
                      RarityConfig::Rarity rarity) {
    auto* modals = ModalManager::Instance();
    if (!modals) {
        platform::Log::Error("rewards not shown: there is no modal host");
        return;
    }
    Modal* modal = modals->SetModal(ModalType::REWARD_CHESTS);
    auto* rewardModal = dynamic_cast<RewardModal*>(modal);
    if (!rewardModal) {
        platform::Log::Error(modal ? "rewards not shown: the REWARD_CHESTS modal is no reward modal"
                                   : "rewards not shown: no reward modal is available");
        return;
    }
    if (returnToShop)
        rewardModal->openShopAfterClose = *returnToShop;
    auto weak = rewardModal->WeakThis<RewardModal>();
    modals->OnShow = [weak, rewards, chestAmount, rarity] {
        if (auto* shown = weak.Get())
            shown->SpawnMultipleRewards(rewards, chestAmount, rarity);
    };
    modals->Show();
}

} // namespace Quorvela
