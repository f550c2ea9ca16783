/*
 * Fills one table row with a rarity name and three skill texts, then shows it highlighted or
 * dimmed, either at once or by a fade whose later steps reach the labels through weak handles.
 */
#include "squad/items/PlayerItemRarityHighlighterItem.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace Quorvela {

std::array<platform::Text*, 4> PlayerItemRarityHighlighterItem::Labels() const {
    return {labelRarity, labelsSkill[0], labelsSkill[1], labelsSkill[2]};
}

void PlayerItemRarityHighlighterItem::SetText(RarityConfig::Rarity rarity,
                                              const std::array<std::string, 3>& skills) {
    if (labelRarity)
        labelRarity->SetText(LocalizeHelper::GetRarityName(rarity));
    for (std::size_t i = 0; i < labelsSkill.size(); ++i)
        if (labelsSkill[i])
            labelsSkill[i]->SetText(skills[i]);
}

void PlayerItemRarityHighlighterItem::ToggleHighlight(bool toggle) {
    if (splitter)
        splitter->SetActive(toggle);
    const auto colour = UIColorPresets::GetColorF(toggle ? ColorPresets::WHITE : ColorPresets::GREY);
    for (auto* label : Labels())
        if (label) {
            // A fade started by TweenHighlight may still be running and would overwrite the colour
            // on its next step, so it is cancelled first.
            platform::Tweens::CancelAll(&label->GetSceneObject());
            label->SetColor(colour);
        }
}

void PlayerItemRarityHighlighterItem::TweenHighlight(bool toggle) {
    if (!toggle) {
        ToggleHighlight(false);
        return;
    }
    if (splitter)
        splitter->SetActive(true);
    const auto white = UIColorPresets::GetColorF(ColorPresets::WHITE);
    for (auto* label : Labels()) {
        if (!label)
            continue;
        // The fade runs for 0.7 seconds, during which the label may be destroyed; the weak handle
        // then gives null and the step is skipped.
        auto handle = label->WeakThis<platform::Text>();
        platform::Tweens::Value(label->GetColor(), white, HIGHLIGHT_TWEEN_TIME, [handle](platform::Color c) {
            if (auto* l = handle.Get())
                l->SetColor(c);
        }).SetTarget(&label->GetSceneObject());
    }
}

} // namespace Quorvela
