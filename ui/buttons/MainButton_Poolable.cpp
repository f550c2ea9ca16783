/*
 * Drives a pooled single-caption button that can ask for a second tap before it runs its callback.
 * Setup clears what an earlier use may have left, stores the callback, hooks the three actions and
 * then applies colour, text, sprite and caption size. Clicks pass through OnClick to confirm_,
 * which gets the confirm and sound settings as they are at that moment. holderDefault serves both
 * as the default face handed to confirm_ and as the image that takes the fill colour and sprite.
 */
#include "ui/buttons/MainButton_Poolable.h"

#include "core/tween/LeanTweenHelper.h"
#include "platform/engine/OwnedCallback.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/scroll/TouchableComponent.h"
#include "ui/widgets/ButtonStyle.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void MainButton_Poolable::OnReset() {
    PoolablePrefab::OnReset();
    if (clickBehaviour)
        clickBehaviour->ResetData();
    // Setup does not set the alignment, so a screen's change to it would otherwise stay with the
    // button into its next use.
    if (buttonLabel)
        buttonLabel->SetAlignment(platform::TextAlignment::Center);
}

void MainButton_Poolable::Setup(const std::string& buttonText, MainButtonColorPreset buttonColor,
                                MainButtonSpritePreset spritePreset, Action OnClickCallback) {
    confirm_.Bind(holderDefault ? &holderDefault->GetSceneObject() : nullptr, holderConfirm,
                  platform::Weak<void>(WeakThis<MainButton_Poolable>()));
    // Drops a confirmation left open by an earlier use, so the new callback does not start halfway
    // through it.
    if (confirm_.confirmOn)
        CancelConfirm();
    buttonStartColor = buttonColor;
    // Puts back full size in case the last use ended while the press shrink was still applied.
    if (graphicsHolder)
        graphicsHolder->GetTransform().SetLocalScale({1, 1, 1});
    if (buttonConfirm) {
        buttonConfirm->UpdateButtonColor(MainButtonColorPreset::ORANGE_IMPORTANT);
        buttonConfirm->UpdateLabel(
            platform::Localization::Instance().TranslateOrEmpty("Misc/Buttons/Confirm"));
    }
    onClickCallback_ = std::move(OnClickCallback);
    if (clickBehaviour) {
        // The lambdas hold a raw this while clickBehaviour stores them, so each is handed to
        // OwnedCallback together with a weak handle to this component.
        auto self = WeakThis<MainButton_Poolable>();
        clickBehaviour->OnButtonDown = platform::OwnedCallback<>(self, [this] { OnPress(); });
        clickBehaviour->OnButtonUp = platform::OwnedCallback<>(self, [this] { OnRelease(); });
        clickBehaviour->OnButtonClick = platform::OwnedCallback<>(self, [this] { OnClick(); });
    }
    UpdateButtonColor(buttonColor);
    UpdateLabel(buttonText);
    UpdateSprite(spritePreset);
    // Uses the button's size and scale as they are now; after a later resize or rescale it has to
    // be called again.
    AdjustTextLabelSize();
}

void MainButton_Poolable::OnPress() {
    // Confirm buttons never shrink: the face flip is their feedback.
    if (!useConfirm_ && useTweening_)
        LeanTweenHelper::ButtonInteractTween(graphicsHolder, true);
    if (enableSound_)
        WidgetSound::Play(&SoundConfig::generalClickOnButtonDown);
}

void MainButton_Poolable::OnRelease() {
    if (!useConfirm_ && useTweening_)
        LeanTweenHelper::ButtonInteractTween(graphicsHolder, false);
}

void MainButton_Poolable::OnClick() {
    // The first argument decides whether a second tap is needed; it is read at each tap, so a
    // change after Setup takes effect.
    confirm_.Tap(useConfirm_, onClickCallback_, enableSound_);
}

bool MainButton_Poolable::IsInteractable() const {
    return !clickBehaviour || clickBehaviour->isInteractable;
}

void MainButton_Poolable::SetIsInteractable(bool interactable) {
    // Comes before the recolour because UpdateButtonColor styles the caption from
    // IsInteractable().
    if (clickBehaviour)
        clickBehaviour->isInteractable = interactable;
    UpdateButtonColor(interactable ? buttonStartColor : MainButtonColorPreset::GREY_DISABLED);
}

void MainButton_Poolable::UpdateButtonColor(MainButtonColorPreset buttonColor) {
    ButtonStyle::Fill(holderDefault, buttonColor);
    ButtonStyle{&fontShadowMaterial, &fontDefaultMaterial, &fontInactiveMaterial}.StyleCaption(
        buttonLabel, buttonColor, IsInteractable(), false);
}

void MainButton_Poolable::UpdateLabel(const std::string& text) {
    if (buttonLabel)
        buttonLabel->SetText(text);
}

void MainButton_Poolable::UpdateSprite(MainButtonSpritePreset preset) {
    if (!holderDefault)
        return;
    // A preset other than FORM or STANDARD keeps the sprite already on the image, which on a
    // reused button is the one from its last use.
    if (preset == MainButtonSpritePreset::FORM)
        holderDefault->SetSprite(spriteForm);
    else if (preset == MainButtonSpritePreset::STANDARD)
        holderDefault->SetSprite(spriteStandard);
}

void MainButton_Poolable::UpdateLabelColor(ColorPresets preset) {
    UpdateLabelColor(UIColorPresets::GetColor(preset));
}

void MainButton_Poolable::UpdateLabelColor(Color32 color) {
    if (buttonLabel)
        buttonLabel->SetColor(UIColorPresets::ToColor(color));
}

void MainButton_Poolable::AdjustTextLabelSize() {
    if (!mainRectTransform)
        return;
    auto scale = GetTransform().LocalScale();
    float w = mainRectTransform->Width(), h = mainRectTransform->Height();
    auto fit = [&](platform::Text* caption) {
        if (!caption)
            return;
        // Cancels the button's scale on the caption and scales the rect instead. For a 500 by 120
        // button at scale 0.5 the caption gets scale 2 and a rect of (500 - 120) * 0.5 = 190 by
        // (120 - 30) * 0.5 = 45. Needs a nonzero x and y scale.
        caption->GetTransform().SetLocalScale({1 / scale.x, 1 / scale.y, 1});
        if (auto* rect = caption->GetRectTransform()) {
            rect->SetSizeWithCurrentAnchors(platform::Axis::Horizontal, (w - 120) * scale.x);
            rect->SetSizeWithCurrentAnchors(platform::Axis::Vertical, (h - 30) * scale.y);
        }
    };
    fit(buttonLabel);
    // The confirm face is fitted from the same measurements, so its caption keeps its size as the
    // default one does.
    fit(buttonConfirm ? buttonConfirm->buttonLabel : nullptr);
}

// True switches the input components off and false switches them on again. Unlike
// SetIsInteractable it leaves isInteractable and the colours alone, so the button looks the same
// either way.
void MainButton_Poolable::ToggleClickThrough(bool toggle) {
    if (clickBehaviour) {
        clickBehaviour->SetEnabled(!toggle);
        if (clickBehaviour->buttonComponent)
            clickBehaviour->buttonComponent->SetEnabled(!toggle);
    }
    if (touchableComponent)
        touchableComponent->SetEnabled(!toggle);
}

} // namespace Quorvela
