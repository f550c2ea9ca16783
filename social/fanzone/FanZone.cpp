/*
 * Looks up the fan pages' localized texts and puts the own franchise's name in, escaped first so
 * that it can't act as rich-text markup. No state is kept here: the name comes from DataManager,
 * the first-visit mark from PlayerPrefsHelper and the reward window from ModalManager.
 */
#include "social/fanzone/FanZone.h"

#include "competitions/ladder/LadderMatch_Slide.h"
#include "core/Extensions.h"
#include "core/PlayerPrefsHelper.h"
#include "core/RarityConfig.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/FeedbackModal.h"

#include "platform/text/RichText.h"

#include <algorithm>

namespace Quorvela {

std::string FanZone::ActiveManagersText(double count) {
    // The test is strict: 49 reads "<50", while exactly 50 already goes to GeneralNumber.
    return count < 50 ? "<50" : LadderMatch_Slide::GeneralNumber(count);
}

std::string FanZone::Replace(std::string text, std::string_view placeholder, const std::string& value) {
    // Every occurrence: a text may name the same franchise twice.
    return Extensions::ReplaceAll(text, placeholder, value);
}

std::string FanZone::RelegationText() {
    return Replace(LocalizeHelper::Get("Users/franchise_relegated"), "[franchise_medium]",
                   platform::RichText::Escape(DataManager::Instance().CLUBNAMEMED()));
}

std::string FanZone::WithOwnFranchise(const std::string& term) {
    return Replace(LocalizeHelper::Get(term), "[franchise]",
                   platform::RichText::Escape(DataManager::Instance().CLUBNAMEMED()));
}

void FanZone::FirstVisit(PlayerPrefsEvent event, const std::string& messageTerm) {
    if (!PlayerPrefsHelper::IsNotComplete(event))
        return;
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"), LocalizeHelper::Get(messageTerm),
                            StaffType::ASSISTANT_MANAGER, true);
    PlayerPrefsHelper::MarkAsComplete(event);
}

void FanZone::ShowRewards(const platform::Json& rewards, int chestRarity) {
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    // The reward modal opens first; once shown, the rewards take its place with their chests.
    modals->SetModal(ModalType::REWARD_CHESTS);
    // The cast needs a value from 1 to 7, so a chestRarity of 0 becomes 1 and 9 becomes 7.
    const auto rarity = static_cast<RarityConfig::Rarity>(std::clamp(chestRarity, 1, 7));
    // Holds its own copy of the rewards, since the callback can run after the caller's object is
    // gone. It must be set before Show().
    modals->OnShow = [rewards, rarity] { ModalHelper::PopRewardsModal(rewards, 3, rarity); };
    modals->Show();
}

} // namespace Quorvela
