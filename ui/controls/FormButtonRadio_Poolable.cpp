/*
 * Draws one radio button and passes its taps on to the group it belongs to. Setup stores the group
 * weakly, wires the click behaviour, joins the group and lays out the caption. On a tap, Select
 * lets the group repaint all its circles first and runs the button's own callback afterwards, so
 * the selection has been handled by the time that callback looks at it.
 */
#include "ui/controls/FormButtonRadio_Poolable.h"

#include "core/tween/LeanTweenHelper.h"
#include "platform/engine/OwnedCallback.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/controls/PPFormButtonRadioController.h"
#include "ui/widgets/ButtonStyle.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void FormButtonRadio_Poolable::OnReset() {
    PoolablePrefab::OnReset();
    if (clickBehaviour)
        clickBehaviour->ResetData();
}

void FormButtonRadio_Poolable::Setup(const std::string& buttonText,
                                     const std::shared_ptr<PPFormButtonRadioController>& toggleController,
                                     std::function<void()> OnClickCallback) {
    controller_ = toggleController;
    onClick_ = std::move(OnClickCallback);
    if (clickBehaviour) {
        // Held weakly by both press handlers, which may outlast the graphic.
        auto fill = buttonGraphics ? buttonGraphics->GetSceneObject().WeakThis()
                                   : platform::Weak<platform::SceneObject>();
        clickBehaviour->OnButtonDown = [fill] { LeanTweenHelper::ButtonInteractTween(fill.Get(), true); };
        clickBehaviour->OnButtonUp = [fill] { LeanTweenHelper::ButtonInteractTween(fill.Get(), false); };
        clickBehaviour->OnButtonClick =
            platform::OwnedCallback<>(WeakThis<FormButtonRadio_Poolable>(), [this] { Select(); });
    }
    if (toggleController)
        toggleController->Assign(this);
    UpdateLabel(buttonText);
    // The first picture comes from ButtonState; after that the group repaints the circle through
    // SetToggle.
    UpdateToggleCircle(ButtonState);
    if (buttonLabel && mainRectTransform) {
        auto scale = GetTransform().LocalScale();
        // Cancels the button's scale for the text: a y scale of 2 gives the label 0.5.
        buttonLabel->GetTransform().SetLocalScale({1 / scale.x, 1 / scale.y, 1});
        if (auto* rect = buttonLabel->GetRectTransform()) {
            rect->SetAnchoredPosition({CAPTION_X, rect->AnchoredPosition().y});
            rect->SetSizeWithCurrentAnchors(platform::Axis::Horizontal,
                                            (mainRectTransform->Width() - 150) * scale.x);
            // Sized in scaled units to match the cancelled scale: a height of 110 at scale 2 gives
            // (110 - 20) * 2 = 180.
            rect->SetSizeWithCurrentAnchors(platform::Axis::Vertical,
                                            (mainRectTransform->Height() - 20) * scale.y);
        }
    }
}

void FormButtonRadio_Poolable::Select() {
    // When the group is already gone, the tap still reaches the button's own callback.
    if (auto controller = controller_.lock())
        controller->SetToggle(this, true);
    if (onClick_) {
        // The copy keeps the function alive if the callback sets the button up anew.
        auto callback = onClick_;
        callback();
    }
}

void FormButtonRadio_Poolable::UpdateLabel(const std::string& text) {
    if (buttonLabel)
        buttonLabel->SetText(text);
}

void FormButtonRadio_Poolable::UpdateButtonColor(MainButtonColorPreset color) {
    ButtonStyle::Fill(buttonGraphics, color);
}

void FormButtonRadio_Poolable::UpdateToggleCircle(bool state) {
    if (toggleCircle)
        toggleCircle->SetSprite(state ? spriteFilled : spriteDefault);
}

bool FormButtonRadio_Poolable::CircleFilled() const {
    // Compares the sprite actually shown. Without a filled sprite the answer is false, so a circle
    // with no picture doesn't pass for a filled one.
    return toggleCircle && spriteFilled && toggleCircle->GetSprite() == spriteFilled;
}

} // namespace Quorvela
