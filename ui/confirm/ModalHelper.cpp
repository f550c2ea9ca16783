/*
 * Shows granted rewards on the modal registered for REWARD_CHESTS. The public reward overloads
 * only fill in defaults and meet in Pop, while the DNA path goes straight to Open. Both give Open
 * a callback that holds its own copy of the JSON, because it runs later, when the caller's
 * reference may be gone. Open sets the modal, hooks OnShow and then calls Show, in that order.
 */
#include "ui/confirm/ModalHelper.h"

#include "model/DNAManager.h"
#include "ui/confirm/RewardModal.h"
#include "ui/modals/ModalManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"

#include <exception>
#include <string>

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

void ModalHelper::PopDNARewardsModal(const platform::Json& dnaTokens) {
    Open([dnaTokens](RewardModal& shown) {
        try {
            // The lookup's answer is tied to the modal, so the raw pointer captured for it is used
            // only while the modal exists.
            DNAManager::GetDNAList(dnaTokens,
                                   {shown.WeakThis<RewardModal>(),
                                    [modal = &shown](const std::vector<std::shared_ptr<DNAInfo>>& list) {
                                        modal->Setup(list);
                                    }});
        } catch (const std::exception& error) {
            platform::Log::Error(std::string("DNA rewards not shown: ") + error.what());
        }
    });
}

void ModalHelper::Pop(const platform::Json& rewards, std::optional<bool> returnToShop, int chestAmount,
                      RarityConfig::Rarity rarity) {
    auto* rewardModal = Open([rewards, chestAmount, rarity](RewardModal& shown) {
        shown.SpawnMultipleRewards(rewards, chestAmount, rarity);
    });
    // An empty optional leaves the modal's flag as it is, whereas false overwrites it.
    if (rewardModal && returnToShop)
        rewardModal->openShopAfterClose = *returnToShop;
}

RewardModal* ModalHelper::Open(std::function<void(RewardModal&)> whenShown) {
    auto* modals = ModalManager::Instance();
    if (!modals) {
        platform::Log::Error("rewards not shown: there is no modal host");
        return nullptr;
    }
    Modal* modal = modals->SetModal(ModalType::REWARD_CHESTS);
    // The cast of a null modal is null too, so one test catches both failures and the log tells
    // them apart.
    auto* rewardModal = dynamic_cast<RewardModal*>(modal);
    if (!rewardModal) {
        platform::Log::Error(modal ? "rewards not shown: the REWARD_CHESTS modal is no reward modal"
                                   : "rewards not shown: no reward modal is available");
        return nullptr;
    }
    // Hooked before Show, so that the callback is in place whenever the fade ends.
    modals->OnShow =
        platform::OwnedCallback<>(rewardModal->WeakThis(), [rewardModal, whenShown = std::move(whenShown)] {
            whenShown(*rewardModal);
        });
    modals->Show();
    return rewardModal;
}

} // namespace Quorvela
