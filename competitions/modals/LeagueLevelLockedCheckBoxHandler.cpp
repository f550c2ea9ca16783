#include "competitions/modals/LeagueLevelLockedCheckBoxHandler.h"

#include "competitions/modals/LeagueLevelLockedButtonHandler.h"

#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/controls/FormButtonCheckBox_Poolable.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void LeagueLevelLockedCheckBoxHandler::Start() {
    if (LeagueLevelLockedButtonHandler::Unlocked(requiresSL, {requiredDivisionLevel})) {
        if (badge)
            badge->GetSceneObject().SetActive(false);
        OnBadgeUnlocked();
        return;
    }
    if (badge)
        badge->Setup(requiresSL ? LeaguelLevelType::BRONZE : LeaguelLevelType::NORMAL,
                     requiresSL ? 0 : requiredDivisionLevel, false);
    if (!checkBox)
        return;
    const std::string label = checkBox->buttonLabel ? checkBox->buttonLabel->GetText() : std::string();
    // The box owns this callback. A tap flips the box; a locked one goes back to unchecked at once and only
    // shows the message.
    checkBox->Setup(
        label, false,
        [box = checkBox](bool) {
            box->SetCheckBoxState(false);
            LeagueLevelLockedButtonHandler::ShowLockMessage();
        },
        false);
    checkBox->SetCheckBoxState(false);
    checkBox->UpdateButtonColor(MainButtonColorPreset::GREY_DISABLED);
}

} // namespace Quorvela
