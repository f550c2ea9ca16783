/*
 * Wires a template-built button to its click behaviour and keeps fill, caption and start colour in
 * step. Setup stores the callback and start colour, hooks the press, release and click actions,
 * then paints fill and label. Presses later arrive through clickBehaviour and end in OnPress,
 * OnRelease and OnClick, which read the current members, so changes made after Setup still count.
 * Recolouring depends on the interactable flag, so that flag has to be set before the colour is
 * applied.
 */
#include "ui/buttons/CustomButton.h"

#include "core/tween/LeanTweenHelper.h"
#include "platform/engine/OwnedCallback.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/widgets/ButtonStyle.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {

// Takes the colour from colorPreset, so a change to that field shows at the next call of this
// overload.
void CustomButton::Setup(const std::string& buttonText, Action OnClickCallback) {
    Setup(buttonText, colorPreset, true, std::move(OnClickCallback));
}

void CustomButton::Setup(const std::string& buttonText, MainButtonColorPreset buttonColor,
                         Action OnClickCallback) {
    Setup(buttonText, buttonColor, true, std::move(OnClickCallback));
}

void CustomButton::Setup(const std::string& buttonText, MainButtonColorPreset buttonColor, bool enableTweens,
                         Action OnClickCallback) {
    // Kept apart from the colour on show: UpdateButtonColor does not change it, so
    // SetIsInteractable(true) returns to the colour given here.
    buttonStartColor = buttonColor;
    onClickCallback_ = std::move(OnClickCallback);
    if (clickBehaviour) {
        auto self = WeakThis<CustomButton>();
        // Without tweens the press and release actions are left as they were.
        if (enableTweens) {
            clickBehaviour->OnButtonDown = platform::OwnedCallback<>(self, [this] { OnPress(); });
            clickBehaviour->OnButtonUp = platform::OwnedCallback<>(self, [this] { OnRelease(); });
        }
        // Hooked whatever enableTweens says, since a button without press feedback must still run
        // its callback.
        clickBehaviour->OnButtonClick = platform::OwnedCallback<>(self, [this] { OnClick(); });
    }
    UpdateButtonColor(buttonColor);
    UpdateLabel(buttonText);
}

void CustomButton::OnPress() {
    // Gates the press sound as well as the shrink, so DisableTweens silences the press but not the
    // confirm sound in OnClick.
    if (!enableTweening)
        return;
    LeanTweenHelper::ButtonInteractTween(buttonGraphics ? &buttonGraphics->GetSceneObject() : nullptr, true);
    WidgetSound::Play(&SoundConfig::generalClickOnButtonDown);
}

void CustomButton::OnRelease() {
    if (enableTweening)
        LeanTweenHelper::ButtonInteractTween(buttonGraphics ? &buttonGraphics->GetSceneObject() : nullptr,
                                             false);
}

void CustomButton::OnClick() {
    if (onClickCallback_) {
        // The callback may call Setup on this same button and replace onClickCallback_ while it
        // runs; the local copy keeps the running function alive until it returns.
        Action callback = onClickCallback_;
        callback();
    }
    WidgetSound::Play(&SoundConfig::generalClickOnButtonConfirm);
}

bool CustomButton::IsInteractable() const {
    return !clickBehaviour || clickBehaviour->isInteractable;
}

void CustomButton::SetIsInteractable(bool interactable) {
    // The flag goes first because UpdateButtonColor passes IsInteractable() to the caption style;
    // in the other order the caption would be styled for the old state.
    if (clickBehaviour)
        clickBehaviour->isInteractable = interactable;
    UpdateButtonColor(interactable ? buttonStartColor : MainButtonColorPreset::GREY_DISABLED);
}

void CustomButton::UpdateButtonColor(MainButtonColorPreset color) {
    ButtonStyle::Fill(buttonGraphics, color);
    // The fill is already recoloured here, so overrideTextColor protects just the caption.
    if (!buttonLabel || overrideTextColor)
        return;
    ButtonStyle{&fontShadowMaterial, &fontDefaultMaterial, &fontInactiveMaterial}.StyleCaption(
        buttonLabel, color, IsInteractable(), true);
}

void CustomButton::UpdateLabel(const std::string& text) {
    if (buttonLabel)
        buttonLabel->SetText(text);
}

void CustomButton::UpdateLabelColor(ColorPresets preset) {
    UpdateLabelColor(UIColorPresets::GetColor(preset));
}

void CustomButton::UpdateLabelColor(Color32 color) {
    if (buttonLabel)
        buttonLabel->SetColor(UIColorPresets::ToColor(color));
}

void CustomButton::AdjustTextLabelSize() {
    if (!buttonLabel || disableTextLabelAutoSizer)
        return;
    // The inverse scale cancels the button's own: at scale (2, 0.5) the label gets (0.5, 2), a net
    // 1 on both axes. Neither x nor y may be zero.
    auto scale = GetTransform().LocalScale();
    buttonLabel->GetTransform().SetLocalScale({1 / scale.x, 1 / scale.y, 1});
}

} // namespace Quorvela
