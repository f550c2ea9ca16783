/*
 * Fills a large item picture and plays its fades and material effects. The five-argument Setup
 * stores the layout choice and reward amount, writes the labels and then sets the sprite and
 * rarity colour. ShowLabels later reads the stored layout choice to decide whether the stats fade
 * in as well, so it belongs after that Setup. Tweens get a weak reference to this component as
 * their owner, and completion callbacks hold weak references to what they change. Scene references
 * are checked before use, so a layout can leave parts unset.
 */
#include "ui/items/PlayerItemLargeIcon.h"

#include "core/config/PlayerItemConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/displays/FadeTween.h"
#include "ui/visuals/MaterialProperties.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

// Callers check the group for null first, because the pointer goes straight on to the tween.
platform::TweenHandle FadeTo(platform::FadeGroup* group, float to, float time, float delay,
                             platform::Ease ease, platform::Weak<void> owner) {
    return FadeTween::To(group, to, time).SetDelay(delay).SetEase(ease).SetOwner(std::move(owner));
}

void Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
// Switches the whole scene object the component sits on, so anything else on that object appears
// and disappears with it.
void Show(platform::Component* part, bool shown) {
    if (part)
        part->GetSceneObject().SetActive(shown);
}

} // namespace

// SetupLabels splits a reward into this base and an extra part. COMMON and values outside the
// listed ones give 1.
int PlayerItemLargeIcon::ItemRarityStartValue(RarityConfig::Rarity itemRarity) {
    switch (itemRarity) {
    case RarityConfig::Rarity::UNCOMMON:
        return 5;
    case RarityConfig::Rarity::RARE:
        return 17;
    case RarityConfig::Rarity::SUPER_RARE:
        return 64;
    case RarityConfig::Rarity::EPIC:
        return 180;
    case RarityConfig::Rarity::LEGENDARY:
        return 450;
    case RarityConfig::Rarity::MYTHICAL:
        return 1000;
    default:
        return 1;
    }
}

std::string PlayerItemLargeIcon::StatBoxText(const PlayerItem& item, RarityConfig::Rarity rarity,
                                             bool goalkeeper) {
    const auto& skills = goalkeeper ? item.SkillsGoalkeeper : item.SkillsOutfielder;
    // Checked access: a rarity outside 1..7 or one the server sent no values for reads as zeros.
    auto values = item.ValuesAtRarity(rarity);
    auto value = [&](std::size_t i) { return values && i < values->values.size() ? values->values[i] : 0; };
    std::string text = LocalizeHelper::Get(goalkeeper ? "Players/Quality/Goalkeeper" : "Players/Outfielder");
    // Skills and values are matched by index, and at most three are listed. With two skills and
    // the single value 5, the text is the heading, a blank line, "+5" with the first skill name
    // and "+0" with the second.
    for (std::size_t i = 0; i < skills.size() && i < 3; ++i) {
        text += i == 0 ? "\n\n+" : "\n+";
        text += std::to_string(value(i)) + " " + LocalizeHelper::Skills(skills[i], goalkeeper);
    }
    return text;
}

// Takes the item's own rarity and leaves the labels as they are, unlike the five-argument form,
// where the caller chooses the rarity.
void PlayerItemLargeIcon::Setup(const PlayerItem& item) {
    Setup(item.ItemType, item.Rarity);
}

void PlayerItemLargeIcon::Setup(PlayerItem::PlayerItemType type, RarityConfig::Rarity rarity) {
    const PlayerItemConfig& table = config ? *config : PlayerItemConfig::Instance();
    if (imageIcon) {
        imageIcon->SetSprite(table.GetLargeSprite(type));
        imageIcon->SetEnabled(true);
    }
    if (imageRarityBackground)
        imageRarityBackground->SetColor(RarityConfig::GetRaritySimpleColor(rarity));
}

void PlayerItemLargeIcon::Setup(const PlayerItem& item, RarityConfig::Rarity rarity, bool onlyOneItem,
                                int amountInReward, bool showItemType) {
    // These are stored before SetupLabels runs, because it reads rewardAmount and singleLayout
    // from the fields. The other order would show the previous reward's numbers and layout.
    rewardAmount = amountInReward;
    showItemTypeLabel = showItemType;
    singleLayout = onlyOneItem;
    SetupLabels(item, rarity);
    Setup(item.ItemType, rarity);
}

void PlayerItemLargeIcon::SetupLabels(const PlayerItem& item, RarityConfig::Rarity rarity) {
    auto color = RarityConfig::GetRaritySimpleColor(rarity);
    if (rarityLabel) {
        rarityLabel->SetText(LocalizeHelper::GetRarityName(rarity));
        rarityLabel->SetColor(color);
    }
    if (imageRarityBackground)
        imageRarityBackground->SetColor(color);
    if (imageEffectSprite) {
        imageEffectSprite->SetColor(color);
        Show(imageEffectSprite, true);
    }
    Show(imageDividerItemAmount, true);
    if (itemTypeLabel)
        itemTypeLabel->SetText(LocalizeHelper::GetItemName(item.ItemType));
    // The total label shows the base alone and the rest goes into the extra text. A RARE reward of
    // 25 gives 17 in the first and 25 - 17 = 8 in the second.
    int base = ItemRarityStartValue(rarity);
    if (itemTotalAmountLabel)
        itemTotalAmountLabel->SetText(std::to_string(base));
    if (itemAmountLabel) {
        std::string extra = LocalizeHelper::Get("Game/amount extra");
        const std::string placeholder = "[amount]";
        // Only the first placeholder is replaced. A translation without one is shown unchanged
        // after the plus sign.
        if (auto at = extra.find(placeholder); at != std::string::npos)
            extra.replace(at, placeholder.size(), std::to_string(rewardAmount - base));
        itemAmountLabel->SetText("+" + extra);
    }
    Show(statLabelsObj, singleLayout);
    // The stat boxes are hidden at this point, so they may keep the texts of an earlier item.
    if (!singleLayout)
        return;
    bool hasOutfielder = !item.SkillsOutfielder.empty();
    bool hasGoalkeeper = !item.SkillsGoalkeeper.empty();
    if (labelStatBoxOutfielder) {
        Show(labelStatBoxOutfielder, hasOutfielder);
        labelStatBoxOutfielder->SetText(StatBoxText(item, rarity, false));
    }
    if (labelStatBoxGoalkeeper) {
        Show(labelStatBoxGoalkeeper, hasGoalkeeper);
        labelStatBoxGoalkeeper->SetText(StatBoxText(item, rarity, true));
    }
    Show(goalkeeperSplitterImage, hasGoalkeeper);
    // Has to follow the normal filling, because it overrides it: the first box was just hidden and
    // given the outfielder text, and now gets the goalkeeper text and is shown again. The second
    // box and the splitter were switched on for the goalkeeper skills and are hidden, so the text
    // does not appear twice.
    if (!hasOutfielder) {
        // A goalkeeper-only item uses the first box.
        if (labelStatBoxOutfielder) {
            labelStatBoxOutfielder->SetText(StatBoxText(item, rarity, true));
            Show(labelStatBoxOutfielder, true);
        }
        Show(labelStatBoxGoalkeeper, false);
        Show(goalkeeperSplitterImage, false);
    }
}

void PlayerItemLargeIcon::ShowLabels(float tweenTime, float delay) {
    auto owner = platform::Weak<void>(WeakThis<PlayerItemLargeIcon>());
    // The item type label has a fixed timing of its own and ignores both arguments.
    if (itemTypeLabelCanvasGroup)
        FadeTo(itemTypeLabelCanvasGroup, 1, 0.2f, 0.5f, platform::Ease::Linear, owner);
    auto reveal = [&](platform::FadeGroup* group) {
        if (!group)
            return;
        // Made transparent before it is activated, so the labels do not show at full strength
        // during the delay.
        group->SetAlpha(0);
        group->GetSceneObject().SetActive(true);
        FadeTo(group, 1, tweenTime, delay, platform::Ease::Linear, owner);
    };
    reveal(labelCanvasGroup);
    // Follows the same choice that SetupLabels used to show or hide statLabelsObj.
    if (singleLayout)
        reveal(statsLabelsCanvasGroup);
}

void PlayerItemLargeIcon::AnimationFadeThenScaleEffect(float canvasFadeInTime, float canvasFadeInDelay,
                                                       platform::Ease fadeEase) {
    // A missing group is logged here, while AnimationFadeCanvas returns silently when called
    // directly.
    if (!mainCanvasGroup) {
        platform::Log::Error("No main canvas group set");
        return;
    }
    AnimationFadeCanvas(canvasFadeInTime, canvasFadeInDelay, fadeEase);
}

void PlayerItemLargeIcon::AnimationFadeCanvas(float canvasFadeInTime, float canvasFadeInDelay,
                                              platform::Ease fadeEase) {
    if (!mainCanvasGroup)
        return;
    // Cleared at once and not when the tween starts, so the picture stays invisible for the whole
    // delay.
    mainCanvasGroup->SetAlpha(0);
    FadeTo(mainCanvasGroup, 1, canvasFadeInTime, canvasFadeInDelay, fadeEase,
           platform::Weak<void>(WeakThis<PlayerItemLargeIcon>()));
}

void PlayerItemLargeIcon::AnimateItemContainer() {
    if (!itemContainerGroup)
        return;
    auto* container = &itemContainerGroup->GetSceneObject();
    container->SetActive(true);
    // The container pops up and back, then goes away again.
    container->GetTransform().SetLocalScale({0, 0, 1});
    // The completion callback runs later, when the container may be gone, so it looks the object
    // up through a weak reference. The OutBack curve overshoots full size before settling on it.
    auto weak = container->WeakThis();
    platform::Tweens::Scale(container, {1, 1, 1}, 0.3f)
        .SetEase(platform::Ease::OutBack)
        .SetOwner(platform::Weak<void>(WeakThis<PlayerItemLargeIcon>()))
        .OnComplete([weak] {
            if (auto* object = weak.Get())
                object->SetActive(false);
        });
}

// Shared path of both overlay effects: turn a switch property on, run a value property from one
// end to the other, then turn the switch off. Each effect has its own pair of properties, so
// neither writes over the other's.
void PlayerItemLargeIcon::AnimateOverlayProperty(const char* switchName, const char* valueName,
                                                 float duration, float from, float to, platform::Ease ease) {
    if (!whiteOverlay)
        return;
    auto& object = whiteOverlay->GetSceneObject();
    auto* material = object.GetComponent<MaterialProperties>();
    // Added on first use and found again by later calls, so both effects work on the same
    // component.
    if (!material)
        material = object.AddComponent<MaterialProperties>();
    material->SetFloat(switchName, 1);
    auto weak = material->WeakThis<MaterialProperties>();
    // Copied into strings because the callbacks outlive this call and must not depend on the
    // caller's pointers staying valid.
    std::string value = valueName, toggle = switchName;
    platform::Tweens::Value(from, to, duration,
                            [weak, value](float v) {
                                if (auto* m = weak.Get())
                                    m->SetFloat(value, v);
                            })
        .SetEase(ease)
        .SetOwner(platform::Weak<void>(WeakThis<PlayerItemLargeIcon>()))
        .OnComplete([weak, toggle] {
            if (auto* m = weak.Get())
                m->SetFloat(toggle, 0);
        });
}

// The final value does not stay visible by way of the switch: once the tween completes, the switch
// goes back to 0, whatever toAlpha was.
void PlayerItemLargeIcon::AnimateWhiteOverlay(float duration, float fromAlpha, float toAlpha,
                                              platform::Ease ease) {
    AnimateOverlayProperty(USE_WHITENING, WHITEN_LERP_VALUE, duration, fromAlpha, toAlpha, ease);
}

void PlayerItemLargeIcon::AnimateDiagonalShine(float duration, float fromPosition, float toPosition,
                                               platform::Ease ease) {
    AnimateOverlayProperty(USE_SHINE_DIAGONAL, DIAGONAL_POSITION, duration, fromPosition, toPosition, ease);
}

// Plays the whitening once with fixed values, for trying it out without a reward.
void PlayerItemLargeIcon::TEst() {
    AnimateWhiteOverlay(0.5f, 0, 1, platform::Ease::Linear);
}

// Previews the background colour of debugRarity and leaves icon and labels alone.
void PlayerItemLargeIcon::TestBackground() {
    if (imageRarityBackground)
        imageRarityBackground->SetColor(RarityConfig::GetRaritySimpleColor(debugRarity));
}

} // namespace Quorvela
