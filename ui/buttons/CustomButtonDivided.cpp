/*
 * Runs a button with two separately coloured and captioned halves that act as one click target.
 * Setup stores the callback, hooks three actions on the shared clickBehaviour and then paints both
 * halves through StyleHalf. The press and release tweens move buttonGraphicsObject as a whole, not
 * the single halves. Colours are applied with the current interactable state, which Setup itself
 * leaves unchanged.
 */
#include "ui/buttons/CustomButtonDivided.h"

#include "core/tween/LeanTweenHelper.h"
#include "platform/engine/OwnedCallback.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/widgets/ButtonStyle.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/ui/Text.h"

namespace Quorvela {

// Fills in both colours from colorPresetLeft and colorPresetRight and leaves the rest to the
// longer overload.
void CustomButtonDivided::Setup(const std::string& buttonTextLeft, const std::string& buttonTextRight,
                                Action OnClickCallback) {
    Setup(buttonTextLeft, buttonTextRight, colorPresetLeft, colorPresetRight, std::move(OnClickCallback));
}

void CustomButtonDivided::Setup(const std::string& buttonTextLeft, const std::string& buttonTextRight,
                                MainButtonColorPreset buttonColorLeft, MainButtonColorPreset buttonColorRight,
                                Action OnClickCallback) {
    // One start colour is kept, the left one, because SetIsInteractable recolours that half alone.
    buttonStartColor = buttonColorLeft;
    onClickCallback_ = std::move(OnClickCallback);
    if (clickBehaviour) {
        auto self = WeakThis<CustomButtonDivided>();
        clickBehaviour->OnButtonDown = platform::OwnedCallback<>(self, [this] {
            // Read at each press and not at Setup, so DisableTweens and EnableTweens work on a
            // button that is already wired. It covers the press sound too.
            if (!tweenStatus)
                return;
            LeanTweenHelper::ButtonInteractTween(buttonGraphicsObject, true);
            WidgetSound::Play(&SoundConfig::generalClickOnButtonDown);
        });
        clickBehaviour->OnButtonUp = platform::OwnedCallback<>(self, [this] {
            if (tweenStatus)
                LeanTweenHelper::ButtonInteractTween(buttonGraphicsObject, false);
        });
        clickBehaviour->OnButtonClick = platform::OwnedCallback<>(self, [this] {
            if (onClickCallback_) {
                // Copied before the call because the callback may run Setup again and overwrite
                // onClickCallback_ while its code is still executing.
                Action callback = onClickCallback_;
                callback();
            }
            // Plays after the callback, and also when no callback was given.
            WidgetSound::Play(&SoundConfig::generalClickOnButtonConfirm);
        });
    }
    UpdateButtonColorLeft(buttonColorLeft);
    UpdateButtonColorRight(buttonColorRight);
    UpdateLabelLeft(buttonTextLeft);
    UpdateLabelRight(buttonTextRight);
}

bool CustomButtonDivided::IsInteractable() const {
    return !clickBehaviour || clickBehaviour->isInteractable;
}

void CustomButtonDivided::SetIsInteractable(bool interactable) {
    // Must come before the recolour: StyleHalf reads IsInteractable() to choose the caption style.
    if (clickBehaviour)
        clickBehaviour->isInteractable = interactable;
    UpdateButtonColorLeft(interactable ? buttonStartColor : MainButtonColorPreset::GREY_DISABLED);
}

// Shared by both halves so they follow the same rules: the fill takes the colour in every case,
// while the caption is skipped when it is missing or when overrideTextColor leaves its colour to
// the screen.
void CustomButtonDivided::StyleHalf(platform::Image* fill, platform::Text* label,
                                    MainButtonColorPreset color) {
    ButtonStyle::Fill(fill, color);
    if (!label || overrideTextColor)
        return;
    ButtonStyle{&fontShadowMaterial, &fontDefaultMaterial, &fontInactiveMaterial}.StyleCaption(
        label, color, IsInteractable(), false);
}

void CustomButtonDivided::UpdateButtonColorLeft(MainButtonColorPreset color) {
    StyleHalf(buttonLeftGraphics, buttonLabelLeft, color);
}

void CustomButtonDivided::UpdateButtonColorRight(MainButtonColorPreset color) {
    StyleHalf(buttonRightGraphics, buttonLabelRight, color);
}

void CustomButtonDivided::UpdateLabelLeft(const std::string& text) {
    if (buttonLabelLeft)
        buttonLabelLeft->SetText(text);
}

void CustomButtonDivided::UpdateLabelRight(const std::string& text) {
    if (buttonLabelRight)
        buttonLabelRight->SetText(text);
}

} // namespace Quorvela
