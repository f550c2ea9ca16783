/*
 * Sets up one item button for a given state and plays the effect of equipping an item. Setup may
 * be called again on the same button: it replaces the click action, shows or hides parts by state,
 * then fills in those the state uses. Parts may be absent and are checked before use.
 * PlayEquipEffect works apart from this, on the opacity of the icon holder and on the flash
 * object's scale and opacity.
 */
#include "ui/items/PlayerItemButton.h"

#include "core/RarityConfig.h"
#include "core/config/PlayerItemConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "platform/engine/OwnedCallback.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/FadeTween.h"
#include "ui/sound/SoundConfig.h"
#include "ui/widgets/ColorPresets.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

void Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
void Show(platform::Component* part, bool shown) {
    if (part)
        part->GetSceneObject().SetActive(shown);
}

platform::FadeGroup* GroupOf(platform::SceneObject* object) {
    return object ? object->GetComponent<platform::FadeGroup>() : nullptr;
}

} // namespace

void PlayerItemButton::Setup(std::shared_ptr<const PlayerItem> item, State state, Action OnClickCallback) {
    // Kept as a member because the click handler reads it when clicked; a later Setup thus changes
    // the action.
    onClick_ = std::move(OnClickCallback);
    if (clickBehaviour) {
        // The handlers capture a bare this, so each is tied to a weak reference to the button.
        auto self = WeakThis<PlayerItemButton>();
        clickBehaviour->OnButtonDown = platform::OwnedCallback<>(self, [this] {
            LeanTweenHelper::ButtonInteractTween(buttonGraphics ? &buttonGraphics->GetSceneObject() : nullptr,
                                                 true);
            WidgetSound::Play(&SoundConfig::generalClickOnButtonDown);
        });
        clickBehaviour->OnButtonUp = platform::OwnedCallback<>(self, [this] {
            LeanTweenHelper::ButtonInteractTween(buttonGraphics ? &buttonGraphics->GetSceneObject() : nullptr,
                                                 false);
        });
        clickBehaviour->OnButtonClick = platform::OwnedCallback<>(self, [this] {
            if (onClick_)
                onClick_();
            WidgetSound::Play(&SoundConfig::generalClickOnButtonConfirm);
        });
    }
    bool open = state == State::PLAYER_CARD_OPEN, locked = state == State::PLAYER_CARD_LOCKED;
    // Exactly one of these three shows: the icon holder, the add label or the locked holder.
    Show(holderIcon, !open && !locked);
    Show(labelAddItem, open);
    Show(holderLocked, locked);
    Show(imageItemRarityFrame, state != State::OVERVIEW);
    // The rarity's sign stands only by an item (an open or locked slot has no rarity to show).
    const bool filled =
        state == State::PLAYER_CARD_FILLED || state == State::PLAYER_CARD_FILLED_AND_UPGRADEABLE;
    Show(imageItemRarityIcon, item != nullptr && (filled || state == State::OVERVIEW_WITH_AMOUNT));
    Show(labelItemName, state == State::OVERVIEW);
    Show(labelAmount, state == State::OVERVIEW_WITH_AMOUNT);
    // A slot reused for no item keeps no earlier item's picture.
    if (imageItemIcon && !item)
        imageItemIcon->SetColor({1, 1, 1, 0});
    // The card states set the button colour; the two overview states leave it as it stands. The
    // item may be null in any state, and then only the parts that describe it are skipped.
    switch (state) {
    case State::OVERVIEW:
        if (item) {
            SetupIcon(*item);
            SetupItemLabel(*item);
        }
        break;
    case State::OVERVIEW_WITH_AMOUNT:
        if (item) {
            SetupIcon(*item);
            SetupAmountLabel(*item);
            SetupRarity(*item);
        }
        break;
    case State::PLAYER_CARD_FILLED:
    case State::PLAYER_CARD_FILLED_AND_UPGRADEABLE:
        UpdateButtonColor(state == State::PLAYER_CARD_FILLED ? MainButtonColorPreset::WHITE_STANDARD
                                                             : MainButtonColorPreset::ORANGE_IMPORTANT);
        if (item) {
            SetupIcon(*item);
            SetupRarity(*item);
        }
        break;
    case State::PLAYER_CARD_OPEN:
        UpdateButtonColor(MainButtonColorPreset::ORANGE_IMPORTANT);
        if (labelAddItem)
            labelAddItem->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));
        break;
    case State::PLAYER_CARD_LOCKED:
        UpdateButtonColor(MainButtonColorPreset::GREY_DISABLED);
        break;
    }
}

void PlayerItemButton::SetupIcon(const PlayerItem& item) {
    // A table set on this button takes precedence over the shared one.
    const PlayerItemConfig& table = playerItemConfig ? *playerItemConfig : PlayerItemConfig::Instance();
    if (imageItemIcon) {
        imageItemIcon->SetSprite(table.GetButtonSprite(item.ItemType));
        // No picture for the type makes the image fully transparent; a found one also undoes the
        // transparency Setup gives a slot without an item.
        imageItemIcon->SetColor({1, 1, 1, imageItemIcon->GetSprite() ? 1.0f : 0.0f});
    }
}

void PlayerItemButton::SetupItemLabel(const PlayerItem& item) {
    if (labelItemName)
        labelItemName->SetText(LocalizeHelper::GetItemName(item.ItemType));
}

void PlayerItemButton::SetupAmountLabel(const PlayerItem& item) {
    if (labelAmount)
        labelAmount->SetText("x " + std::to_string(item.Amount));
}

void PlayerItemButton::SetupRarity(const PlayerItem& item) {
    const RarityConfig& table = rarityConfig ? *rarityConfig : RarityConfig::Instance();
    // The frame's colour comes from the rarity alone; only the sign below needs the table.
    if (imageItemRarityFrame)
        imageItemRarityFrame->SetColor(RarityConfig::GetRaritySimpleColor(item.Rarity));
    if (imageItemRarityIcon) {
        imageItemRarityIcon->SetSprite(table.GetIcon(item.Rarity));
        imageItemRarityIcon->SetColor({1, 1, 1, imageItemRarityIcon->GetSprite() ? 1.0f : 0.0f});
    }
}

void PlayerItemButton::UpdateButtonColor(MainButtonColorPreset buttonColor) {
    if (buttonGraphics)
        buttonGraphics->SetColor(MainButtonDefinitions::GetColorPreset(buttonColor));
}

// The icon is hidden at once and fades in from 0.2 s to 0.5 s, ending as the flash reaches scale
// 2; the flash then shrinks and fades away by 0.7 s.
void PlayerItemButton::PlayEquipEffect() {
    auto* flash = flashEffect ? GroupOf(&flashEffect->GetSceneObject()) : nullptr;
    auto* icon = GroupOf(holderIcon);
    auto owner = platform::Weak<void>(WeakThis<PlayerItemButton>());
    if (icon) {
        icon->SetAlpha(0);
        FadeTween::To(icon, 1, 0.3f).SetDelay(0.2f).SetOwner(owner);
    }
    // Checked after the icon, so a button without a flash still fades its icon in.
    if (!flashEffect)
        return;
    auto* flashObject = &flashEffect->GetSceneObject();
    // Stops tweens of an earlier run before scale and opacity are reset, or they would go on
    // changing them. The flash fades name this object as their target, so that this call reaches
    // them too.
    platform::Tweens::CancelAll(flashObject);
    flashObject->GetTransform().SetLocalScale({0, 0, 0});
    if (flash) {
        flash->SetAlpha(0);
        FadeTween::To(flash, 1, 0.5f).SetTarget(flashObject).SetOwner(owner);
    }
    // The completion runs half a second later, when the flash object may be gone, so it holds a
    // weak reference and looks the fade group up again.
    auto weakFlash = flashObject->WeakThis();
    platform::Tweens::Scale(flashObject, 2.0f, 0.5f)
        .SetEase(platform::Ease::InQuad)
        .SetOwner(owner)
        .OnComplete([weakFlash, owner] {
            auto* object = weakFlash.Get();
            if (!object)
                return;
            platform::Tweens::Scale(object, 0.0f, 0.2f).SetOwner(owner);
            if (auto* group = GroupOf(object))
                FadeTween::To(group, 0, 0.2f).SetTarget(object).SetOwner(owner);
        });
}

} // namespace Quorvela
