/*
 * Fills a form button and keeps its caption, icon and progress strip up to date. Setup stores the
 * click action, wires the press effect and then passes the caption and counts to UpdateLabel and
 * UpdateProgressIndicator, which can also be called alone later. UpdateButtonColor and
 * AdjustTextLabelSize are not part of Setup. They read isInteractable and paddingImage, which
 * Setup writes, so they belong after it.
 */
#include "ui/displays/FormButtonProgress.h"

#include "core/tween/LeanTweenHelper.h"
#include "platform/engine/OwnedCallback.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/widgets/ColorPresets.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

// Three of five bars give 3 * 34 - 4 = 98, and seven of five count as five, which gives 166. Zero
// or a negative count gives 0; without the test, zero bars would come out as -4.
float FormButtonProgress::FilledWidth(int amountFilled, int amountTotal) {
    int n = std::min(amountFilled, amountTotal);
    return n > 0 ? n * BAR_WIDTH - BAR_GAP : 0;
}

void FormButtonProgress::Setup(const std::string& buttonText, int barAmountFilled, int barAmountTotal,
                               platform::SpritePtr spriteToShowOnButton, float spriteScale,
                               Action OnClickCallback) {
    isInteractable = true;
    onClick_ = std::move(OnClickCallback);
    if (clickBehaviour) {
        auto self = WeakThis<FormButtonProgress>();
        platform::SceneObject* graphics = buttonGraphics ? &buttonGraphics->GetSceneObject() : nullptr;
        clickBehaviour->OnButtonDown = platform::OwnedCallback<>(
            self, [graphics] { LeanTweenHelper::ButtonInteractTween(graphics, true); });
        clickBehaviour->OnButtonUp = platform::OwnedCallback<>(
            self, [graphics] { LeanTweenHelper::ButtonInteractTween(graphics, false); });
        // Goes through the member rather than a copy, so the action of the latest Setup runs. An
        // empty action is allowed and makes the click do nothing.
        clickBehaviour->OnButtonClick = platform::OwnedCallback<>(self, [this] {
            if (onClick_)
                onClick_();
        });
    }
    if (buttonImageIcon) {
        bool hasSprite = spriteToShowOnButton != nullptr;
        buttonImageIcon->SetEnabled(hasSprite);
        if (hasSprite) {
            // A scale of 0.8 gives a padding of 80, which AdjustTextLabelSize uses to move the
            // caption right and to narrow it.
            paddingImage = spriteScale * 100;
            buttonImageIcon->GetTransform().SetLocalScale({spriteScale, spriteScale, 0});
            buttonImageIcon->SetSprite(std::move(spriteToShowOnButton));
        }
    }
    UpdateLabel(buttonText);
    UpdateProgressIndicator(barAmountFilled, barAmountTotal);
}

void FormButtonProgress::UpdateProgressIndicator(int amountFilled, int amountTotal) {
    if (!barsFilled)
        return;
    float width = FilledWidth(amountFilled, amountTotal);
    // An empty strip is hidden and keeps its last size; otherwise the width changes and the height
    // is kept.
    barsFilled->GetSceneObject().SetActive(width > 0);
    if (width > 0)
        if (auto* rect = barsFilled->GetRectTransform())
            rect->SetSizeDelta({width, rect->SizeDelta().y});
}

void FormButtonProgress::UpdateButtonColor(MainButtonColorPreset buttonColor) {
    if (buttonGraphics)
        buttonGraphics->SetColor(MainButtonDefinitions::GetColorPreset(buttonColor));
    if (!buttonLabel)
        return;
    const FontMaterial* material = &fontDefaultMaterial;
    ColorPresets color = ColorPresets::GREY;
    // The inactive state comes before the presets, so a disabled button has a grey caption in the
    // inactive material whatever its colour. An enabled one stays grey with the default material
    // unless its preset is one of the two below.
    if (!isInteractable) {
        material = &fontInactiveMaterial;
    } else if (buttonColor == MainButtonColorPreset::WHITE_STANDARD) {
        material = &fontShadowMaterial;
    } else if (buttonColor == MainButtonColorPreset::BLUE_ALTERNATIVE) {
        color = ColorPresets::WHITE;
    }
    FontMaterial::Apply(buttonLabel, *material);
    buttonLabel->SetColor(UIColorPresets::GetColorF(color));
}

void FormButtonProgress::AdjustTextLabelSize(int barAmountTotal) {
    if (!buttonLabel)
        return;
    auto s = GetTransform().LocalScale();
    // Both scales are divided by below, so a button scaled to zero is left alone.
    if (s.x == 0 || s.y == 0)
        return;
    // The inverse scale cancels the button's own, so the caption is not stretched: a button at 0.5
    // gets a label at 2.
    buttonLabel->GetTransform().SetLocalScale({1 / s.x, 1 / s.y, 1});
    auto* rect = buttonLabel->GetRectTransform();
    auto* fill = buttonGraphics ? buttonGraphics->GetRectTransform() : nullptr;
    if (!rect || !fill)
        return;
    rect->SetAnchoredPosition({paddingImage + TEXT_PADDING, rect->AnchoredPosition().y});
    // The size is multiplied by the button's scale to make up for the label's inverse one. With a
    // fill 600 wide, three bars, no padding and scale 0.5 this is (600 - 150 - 102) * 0.5 = 174,
    // which the label's scale of 2 turns back into 348.
    float width = (fill->Width() - LABEL_RESERVED_WIDTH - barAmountTotal * BAR_WIDTH - paddingImage) * s.x;
    float height = (fill->Height() - LABEL_RESERVED_HEIGHT) * s.y;
    rect->SetSizeDelta({width, height});
}

// Swaps the sprite alone; the icon's visibility, its scale and paddingImage stay as they were.
void FormButtonProgress::UpdateButtonImage(platform::SpritePtr sprite) {
    if (buttonImageIcon)
        buttonImageIcon->SetSprite(std::move(sprite));
}

void FormButtonProgress::UpdateLabel(const std::string& text) {
    if (buttonLabel)
        buttonLabel->SetText(text);
}

} // namespace Quorvela
