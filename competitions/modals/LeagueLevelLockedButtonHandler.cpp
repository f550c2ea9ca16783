/*
 * Decides at start whether a button is usable at the club's league level and, if not, turns it
 * into one that only explains the lock. Unlocked and ShowLockMessage are static and use no
 * component state, so other locked controls can apply the same rule and message.
 */
#include "competitions/modals/LeagueLevelLockedButtonHandler.h"

#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/overlays/FeedbackModal.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

void LeagueLevelLockedButtonHandler::GetReferences() {
    button = GetSceneObject().GetComponent<CustomButton>();
    // Cleared first and assigned in the loop condition, so badge is null when no child has one.
    // Start checks for that.
    badge = nullptr;
    for (auto& child : GetSceneObject().Children())
        if ((badge = child->GetComponentInChildren<PPLeagueLevelBadge>(true)))
            break;
}

bool LeagueLevelLockedButtonHandler::Unlocked(bool requiresSL, const std::vector<int>& levels) {
    const auto club = DataManager::Instance().Club();
    const int division = club ? club->league_division : 0;
    // With levels 3 and 5, division 4 unlocks because 3 <= 4, while division 2 does not. An empty
    // list never matches, which leaves only the super league. Without a club the division counts
    // as 0.
    if (!requiresSL &&
        std::any_of(levels.begin(), levels.end(), [division](int level) { return level <= division; }))
        return true;
    return club && club->IsInSuperLeague();
}

void LeagueLevelLockedButtonHandler::ShowLockMessage() {
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                            LocalizeHelper::Get("Staff/Staff_modals/slotlocked"), StaffType::SECRETARY, true);
}

void LeagueLevelLockedButtonHandler::Start() {
    if (Unlocked(requiresSL, requiredDivisionLevels)) {
        if (badge)
            badge->GetSceneObject().SetActive(false);
        return;
    }
    if (badge) {
        if (requiresSL)
            badge->Setup(LeaguelLevelType::BRONZE, 0, true);
        else
            badge->Setup(LeaguelLevelType::NORMAL,
                         requiredDivisionLevels.empty() ? 0
                                                        : *std::max_element(requiredDivisionLevels.begin(),
                                                                            requiredDivisionLevels.end()),
                         false);
    }
    if (!button)
        return;
    // The old text is read before Setup, which takes the label anew together with the lock message
    // as the button's action.
    const std::string label =
        removeButtonTextOnLock || !button->buttonLabel ? std::string() : button->buttonLabel->GetText();
    button->Setup(label, MainButtonColorPreset::GREY_DISABLED, [] { ShowLockMessage(); });
}

} // namespace Quorvela
