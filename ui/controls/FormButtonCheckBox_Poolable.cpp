/*
 * Drives a check box whose picture, stored state and callback change together on a tap. Setup
 * wires the click behaviour, then draws the caption and the start state; later taps arrive in
 * Toggle, which flips the state through SetCheckBoxState before it tells the callback. Enabling
 * and disabling go through the click behaviour's flag, which the caption styling reads back.
 */
#include "ui/controls/FormButtonCheckBox_Poolable.h"

#include "core/tween/LeanTweenHelper.h"
#include "platform/engine/OwnedCallback.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/widgets/ButtonStyle.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void FormButtonCheckBox_Poolable::OnReset() {
    // Only the click behaviour is reset by this class; the state and the stored callback stay
    // until the next Setup overwrites them.
    PoolablePrefab::OnReset();
    if (clickBehaviour)
        clickBehaviour->ResetData();
}

void FormButtonCheckBox_Poolable::Setup(const std::string& buttonText, bool startState,
                                        std::function<void(bool)> OnClickCallbackWithState,
                                        bool adjustTextLabelSize) {
    // The colour SetIsInteractable(true) goes back to; Setup itself doesn't paint it.
    buttonStartColor = MainButtonColorPreset::WHITE_STANDARD;
    onClickWithState_ = std::move(OnClickCallbackWithState);
    if (clickBehaviour) {
        auto self = WeakThis<FormButtonCheckBox_Poolable>();
        auto* fill = buttonGraphics ? &buttonGraphics->GetSceneObject() : nullptr;
        // The press handlers hold the fill weakly, since the graphic may be destroyed while they
        // are still set.
        clickBehaviour->OnButtonDown = [fill = fill ? fill->WeakThis()
                                                    : platform::Weak<platform::SceneObject>()] {
            LeanTweenHelper::ButtonInteractTween(fill.Get(), true);
        };
        clickBehaviour->OnButtonUp = [fill =
                                          fill ? fill->WeakThis() : platform::Weak<platform::SceneObject>()] {
            LeanTweenHelper::ButtonInteractTween(fill.Get(), false);
        };
        clickBehaviour->OnButtonClick = platform::OwnedCallback<>(self, [this] { Toggle(); });
    }
    UpdateLabel(buttonText);
    // Uses the silent setter, so showing the start state doesn't run the callback.
    SetCheckBoxState(startState);
    if (adjustTextLabelSize && buttonLabel && mainRectTransform) {
        auto scale = GetTransform().LocalScale();
        // Undoes the box's own scale so the text isn't stretched with it: at scale 0.5 the label
        // gets 2, which multiplies out to 1.
        buttonLabel->GetTransform().SetLocalScale({1 / scale.x, 1 / scale.y, 1});
        if (auto* rect = buttonLabel->GetRectTransform()) {
            rect->SetAnchoredPosition({TEXT_PADDING, rect->AnchoredPosition().y});
            // The label no longer shrinks with the box, so its size has to carry the scale
            // instead: a box 1000 wide at scale 0.5 gives (1000 - 200) * 0.5 = 400.
            rect->SetSizeWithCurrentAnchors(platform::Axis::Horizontal,
                                            (mainRectTransform->Width() - 200) * scale.x);
            rect->SetSizeWithCurrentAnchors(platform::Axis::Vertical,
                                            (mainRectTransform->Height() - 20) * scale.y);
        }
    }
}

void FormButtonCheckBox_Poolable::Toggle() {
    SetCheckBoxState(!ButtonState);
    if (onClickWithState_) {
        // Called through a copy, because the callback may run Setup again and replace the stored
        // function while it is executing.
        auto callback = onClickWithState_;
        callback(ButtonState);
    }
    WidgetSound::Play(&SoundConfig::generalTick);
}

void FormButtonCheckBox_Poolable::SetCheckBoxState(bool state) {
    ButtonState = state;
    if (checkBox)
        checkBox->SetSprite(state ? spriteFilled : spriteDefault);
}

void FormButtonCheckBox_Poolable::UpdateLabel(const std::string& text) {
    if (buttonLabel)
        buttonLabel->SetText(text);
}

bool FormButtonCheckBox_Poolable::IsInteractable() const {
    // A box without a click behaviour counts as interactable.
    return !clickBehaviour || clickBehaviour->isInteractable;
}

void FormButtonCheckBox_Poolable::SetIsInteractable(bool interactable) {
    if (clickBehaviour)
        clickBehaviour->isInteractable = interactable;
    // Must follow the flag change, as the caption style is chosen from IsInteractable.
    UpdateButtonColor(interactable ? buttonStartColor : MainButtonColorPreset::GREY_DISABLED);
}

void FormButtonCheckBox_Poolable::UpdateButtonColor(MainButtonColorPreset color) {
    ButtonStyle::Fill(buttonGraphics, color);
    // With overrideTextColor set only the fill changes and the caption keeps its look.
    if (!buttonLabel || overrideTextColor)
        return;
    ButtonStyle{&fontShadowMaterial, &fontDefaultMaterial, &fontInactiveMaterial}.StyleCaption(
        buttonLabel, color, IsInteractable(), true);
}

} // namespace Quorvela
