/*
 * Drives a pooled price button with a caption part and a price part, an optional sale look and an
 * optional second tap. Setup resets any open confirmation, hooks the actions, fills the labels,
 * colours both parts and divides the width between them. Clicks go to confirm_, which receives the
 * callback together with the current useConfirm and sound settings. The sale look arrives a moment
 * later through a delayed call whose id is kept, so that the next Setup can cancel it.
 */
#include "ui/buttons/MainButtonDivided_Poolable.h"

#include "core/tween/LeanTweenHelper.h"
#include "platform/engine/OwnedCallback.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/widgets/ButtonStyle.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {
namespace {

// Rich-text sprite tag appended to both prices in the sale look. The single-string
// UpdateLabelRight adds nothing, so a normal price must bring its own icon.
constexpr char kCurrencyIcon[] = "<sprite=0>";

} // namespace

void MainButtonDivided_Poolable::OnReset() {
    PoolablePrefab::OnReset();
    if (clickBehaviour)
        clickBehaviour->ResetData();
}

void MainButtonDivided_Poolable::Setup(const ButtonInfo& info, Action OnClickCallback) {
    // Bound on every Setup, before confirmOn is looked at, so confirm_ has both faces by the time
    // CancelConfirm may be called.
    confirm_.Bind(holderDefault, holderConfirm, platform::Weak<void>(WeakThis<MainButtonDivided_Poolable>()));
    // A pooled button can be set up again while it still waits for the second tap; that wait must
    // not carry over to the new callback.
    if (confirm_.confirmOn)
        CancelConfirm();
    buttonStartColorLeft = info.buttonColorLeft;
    buttonStartColorRight = info.buttonColorRight;
    if (buttonConfirm) {
        buttonConfirm->UpdateButtonColor(MainButtonColorPreset::ORANGE_IMPORTANT);
        buttonConfirm->UpdateLabel(
            platform::Localization::Instance().TranslateOrEmpty("Misc/Buttons/Confirm"));
    }
    if (clickBehaviour) {
        auto self = WeakThis<MainButtonDivided_Poolable>();
        clickBehaviour->OnButtonDown = platform::OwnedCallback<>(self, [this] {
            // Buttons that ask for confirmation do not shrink. The sound below is separate from
            // this choice and follows enableSound_ alone.
            if (!useConfirm)
                LeanTweenHelper::ButtonInteractTween(graphicsHolder, true);
            if (enableSound_)
                WidgetSound::Play(&SoundConfig::generalClickOnButtonDown);
        });
        clickBehaviour->OnButtonUp = platform::OwnedCallback<>(self, [this] {
            if (!useConfirm)
                LeanTweenHelper::ButtonInteractTween(graphicsHolder, false);
        });
        clickBehaviour->OnButtonClick =
            platform::OwnedCallback<>(self, [this, callback = std::move(OnClickCallback)] {
                // useConfirm and enableSound_ are read at each tap, so UseConfirm and
                // SetEnableSound also work after Setup. The callback lives in this lambda and is
                // replaced with it by the next Setup.
                confirm_.Tap(useConfirm, callback, enableSound_);
            });
    }
    UpdateLabelLeft(info.buttonTextLeft);
    // A sale look still pending from an earlier Setup must not land on this one.
    platform::Tweens::Cancel(saleCallId_);
    // Zero is also the member's initial value and stands for no call waiting, which is the state a
    // Setup without a sale leaves behind.
    saleCallId_ = 0;
    if (info.showSale) {
        // Until SALE_DELAY (0.05) has passed, the right label keeps its earlier text. Both prices
        // are copied into the lambda because info is a reference that may be gone by then.
        saleCallId_ = platform::Tweens::DelayedCall(
                          SALE_DELAY,
                          [this, sale = info.salePrice, original = info.originalPrice] {
                              UpdateLabelRight(sale, original);
                          },
                          platform::Weak<void>(WeakThis<MainButtonDivided_Poolable>()))
                          .Id();
    } else {
        UpdateLabelRight(info.originalPrice);
    }
    UpdateButtonColorLeft(info.buttonColorLeft);
    UpdateButtonColorRight(info.buttonColorRight);
    LayOutParts(info.dividerFillPercent);
    StyleCaption(buttonLabelLeft, info.buttonColorLeft);
    StyleCaption(buttonLabelRight, info.buttonColorRight);
}

void MainButtonDivided_Poolable::LayOutParts(float dividerFillPercent) {
    if (!mainRectTransform)
        return;
    // Turns the percentage into a fraction after limiting it to 20 to 50: 30 gives 0.3, 10 gives
    // 0.2 and 70 gives 0.5, so neither part gets too narrow for its caption.
    float f = std::clamp(dividerFillPercent, MIN_DIVIDER_PERCENT, MAX_DIVIDER_PERCENT) / 100.0f;
    float w = mainRectTransform->Width(), h = mainRectTransform->Height();
    auto scale = GetTransform().LocalScale();
    auto place = [&](platform::Image* fill, platform::Text* caption, float width) {
        if (fill) {
            if (auto* rect = fill->GetRectTransform()) {
                rect->SetSizeWithCurrentAnchors(platform::Axis::Horizontal, width);
                rect->SetSizeWithCurrentAnchors(platform::Axis::Vertical, h);
            }
        }
        if (!caption)
            return;
        // Captions undo the button's scale so their glyphs keep their size, and their rects are
        // multiplied by that scale to still match the part. At scale 0.5 a part 290 wide gives a
        // caption scale of 2 and a rect width of (290 - 90) * 0.5 = 100. The scale must not be
        // zero on x or y.
        caption->GetTransform().SetLocalScale({1 / scale.x, 1 / scale.y, 1});
        if (auto* rect = caption->GetRectTransform()) {
            rect->SetSizeWithCurrentAnchors(platform::Axis::Horizontal, (width - 90) * scale.x);
            rect->SetSizeWithCurrentAnchors(platform::Axis::Vertical, (h - 20) * scale.y);
        }
    };
    // The parts overlap a little under the divider.
    place(buttonGraphicsLeft, buttonLabelLeft, (1 - f) * w + 16.2f);
    // With a width of 400 and f = 0.3 the left part is 280 + 16.2 = 296.2 and the right part 120 +
    // 15 = 135, together 31.2 more than the button.
    place(buttonGraphicsRight, buttonLabelRight, f * w + 15);
}

bool MainButtonDivided_Poolable::IsInteractable() const {
    return !clickBehaviour || clickBehaviour->isInteractable;
}

void MainButtonDivided_Poolable::SetIsInteractable(bool interactable) {
    // Set before the two recolours, since StyleCaption reads the flag through IsInteractable().
    if (clickBehaviour)
        clickBehaviour->isInteractable = interactable;
    UpdateButtonColorLeft(interactable ? buttonStartColorLeft : MainButtonColorPreset::GREY_DISABLED);
    UpdateButtonColorRight(interactable ? buttonStartColorRight : MainButtonColorPreset::GREY_DISABLED);
}

void MainButtonDivided_Poolable::UseConfirm(int amountToPay) {
    // Assigned both ways, so a smaller amount switches an earlier confirmation off again. Setup
    // leaves the flag alone, so a reused button keeps the last choice until this is called.
    useConfirm = amountToPay > MainButtonDefinitions::USE_CONFIRM_CREDITS_MIN_AMOUNT;
}

void MainButtonDivided_Poolable::UpdateLabelLeft(const std::string& text) {
    if (buttonLabelLeft)
        buttonLabelLeft->SetText(text);
}

void MainButtonDivided_Poolable::UpdateLabelRight(const std::string& text) {
    if (buttonLabelRight)
        buttonLabelRight->SetText(text);
}

void MainButtonDivided_Poolable::UpdateLabelRight(const std::string& currentPrice,
                                                  const std::string& originalPrice) {
    if (buttonLabelRight) {
        buttonLabelRight->SetText(currentPrice + kCurrencyIcon);
        // The top margin of 15 moves the new price down to make room for the old one; DisableSale
        // clears it.
        buttonLabelRight->SetMargins({0, 15, 0, 0});
    }
    if (!buttonLabelPreviousPrice)
        return;
    buttonLabelPreviousPrice->SetText(originalPrice + kCurrencyIcon);
    buttonLabelPreviousPrice->GetSceneObject().SetActive(true);
    // The old price has just been given its text and activated, so the layout has to be brought up
    // to date before RenderedWidth() is read; otherwise the line could be sized for the previous
    // text. A text 84 wide gets a line of 94.
    platform::Canvas::ForceUpdateCanvases();
    if (rectSaleStrikeOut)
        rectSaleStrikeOut->SetSizeWithCurrentAnchors(platform::Axis::Horizontal,
                                                     buttonLabelPreviousPrice->RenderedWidth() + 10);
    if (graphicsSaleStrikeOut)
        graphicsSaleStrikeOut->SetActive(true);
}

// Leaves the price text itself alone, icon included, until UpdateLabelRight writes a new one.
void MainButtonDivided_Poolable::DisableSale() {
    if (buttonLabelRight)
        buttonLabelRight->SetMargins({});
    if (buttonLabelPreviousPrice)
        buttonLabelPreviousPrice->GetSceneObject().SetActive(false);
}

void MainButtonDivided_Poolable::StyleCaption(platform::Text* label, MainButtonColorPreset color) {
    ButtonStyle{&fontShadowMaterial, &fontDefaultMaterial, &fontInactiveMaterial}.StyleCaption(
        label, color, IsInteractable(), false);
}

void MainButtonDivided_Poolable::UpdateButtonColorLeft(MainButtonColorPreset color) {
    ButtonStyle::Fill(buttonGraphicsLeft, color);
    StyleCaption(buttonLabelLeft, color);
}

void MainButtonDivided_Poolable::UpdateButtonColorRight(MainButtonColorPreset color) {
    ButtonStyle::Fill(buttonGraphicsRight, color);
    StyleCaption(buttonLabelRight, color);
    // The struck old price sits on the same half: dark on a white half, as the price is.
    StyleCaption(buttonLabelPreviousPrice, color);
}

// Lasts until the right part is next recoloured, because UpdateButtonColorRight styles the same
// label again; call it after Setup and SetIsInteractable.
void MainButtonDivided_Poolable::SetRightTextColor(ColorPresets preset) {
    if (buttonLabelRight)
        buttonLabelRight->SetColor(UIColorPresets::GetColorF(preset));
}

} // namespace Quorvela
