/*
 * Fills one list row from an item and hands the item and click callback on to the inner button.
 * Selectability is worked out once and drives both the fade and whether the button reacts, so the
 * two agree.
 */
#include "ui/items/PlayerItemButtonDetailed.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/items/PlayerItemButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

namespace Quorvela {

std::string PlayerItemButtonDetailed::StatText(const PlayerItem& item, bool isGK, std::size_t i) {
    const auto& skills = isGK ? item.SkillsGoalkeeper : item.SkillsOutfielder;
    // With two skills, index 2 gives an empty text and Setup hides the third label.
    if (i >= skills.size())
        return {};
    return "+ " + LocalizeHelper::Skills(skills[i], isGK);
}

void PlayerItemButtonDetailed::Setup(std::shared_ptr<const PlayerItem> item, bool isGK,
                                     bool isAlreadyEquipped, Action OnClick) {
    if (!item)
        return;
    // An amount of 0 makes the row unselectable even when the item is not fitted.
    bool selectable = IsSelectable(*item, isAlreadyEquipped);
    if (checkMark)
        checkMark->SetActive(isAlreadyEquipped);
    if (labelAmount)
        labelAmount->SetText("x" + std::to_string(item->Amount));
    if (canvasGroup)
        canvasGroup->SetAlpha(selectable ? 1.0f : FADE_TO_VALUE);
    for (std::size_t i = 0; i < labelsStat.size(); ++i) {
        auto* label = labelsStat[i];
        if (!label)
            continue;
        auto text = StatText(*item, isGK, i);
        // An item with fewer skills than labels leaves the rest empty.
        label->GetSceneObject().SetActive(!text.empty());
        label->SetText(text);
    }
    if (!button)
        return;
    button->Setup(item, PlayerItemButton::State::OVERVIEW, std::move(OnClick));
    // Set after button->Setup so that the row's choice is the last one written.
    if (button->clickBehaviour)
        button->clickBehaviour->isInteractable = selectable;
}

} // namespace Quorvela
