#pragma once
#include "ui/buttons/TwoTapConfirm.h"
#include "ui/widgets/ColorPresets.h"
#include "ui/widgets/FontMaterial.h"
#include "ui/widgets/MainButtonColorPreset.h"
#include "ui/widgets/PoolablePrefab.h"

#include "platform/tween/Tweens.h"

#include <functional>
#include <string>

namespace platform {
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class CustomButton;

// The divided price button, placed by PPMainButtonDivided: a caption on the left part, a price on the
// right part, optionally in the sale look (the old price struck out above the new one). Asks for a
// second tap above USE_CONFIRM_CREDITS_MIN_AMOUNT when the screen says so.
class MainButtonDivided_Poolable : public PoolablePrefab {
public:
    using Action = std::function<void()>;

    static constexpr float SALE_DELAY = 0.05f;
    static constexpr float MIN_DIVIDER_PERCENT = 20;
    static constexpr float MAX_DIVIDER_PERCENT = 50;

    struct ButtonInfo {
        std::string buttonTextLeft;
        float dividerFillPercent = 30; // share of the width given to the right part
        MainButtonColorPreset buttonColorLeft = MainButtonColorPreset::WHITE_STANDARD;
        MainButtonColorPreset buttonColorRight = MainButtonColorPreset::WHITE_STANDARD;
        bool showSale = false;
        std::string originalPrice; // the right caption, or the old price in a sale
        std::string salePrice;     // the new price in a sale
    };

    // Template parts.
    ButtonClickBehaviour* clickBehaviour = nullptr;
    platform::Text* buttonLabelLeft = nullptr;
    platform::Text* buttonLabelRight = nullptr;
    platform::Text* buttonLabelPreviousPrice = nullptr;
    platform::SceneObject* graphicsHolder = nullptr;
    platform::SceneObject* graphicsSaleStrikeOut = nullptr;
    platform::RectTransform* rectSaleStrikeOut = nullptr;
    platform::SceneObject* holderDefault = nullptr;
    platform::SceneObject* holderConfirm = nullptr;
    CustomButton* buttonConfirm = nullptr;
    platform::Image* buttonGraphicsLeft = nullptr;
    platform::Image* buttonGraphicsRight = nullptr;
    FontMaterial fontShadowMaterial = FontMaterial::Shadow();
    FontMaterial fontDefaultMaterial = FontMaterial::Default();
    FontMaterial fontInactiveMaterial = FontMaterial::Inactive();

    bool useConfirm = false;
    MainButtonColorPreset buttonStartColorLeft = MainButtonColorPreset::WHITE_STANDARD;
    MainButtonColorPreset buttonStartColorRight = MainButtonColorPreset::WHITE_STANDARD;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::MAIN_BUTTON_DIVIDED; }
    void OnReset() override;

    void Setup(const ButtonInfo& info, Action OnClickCallback);

    bool IsInteractable() const;
    // Recolours both parts: their start colours when true, the disabled grey when false.
    void SetIsInteractable(bool interactable);
    bool EnableSound() const { return enableSound_; }
    void SetEnableSound(bool on) { enableSound_ = on; }
    // Confirmation on exactly when the amount is above USE_CONFIRM_CREDITS_MIN_AMOUNT.
    void UseConfirm(int amountToPay);

    bool confirmOn() const { return confirm_.confirmOn; }
    bool buttonCurrentlyAnimating() const { return confirm_.buttonCurrentlyAnimating; }
    const TwoTapConfirm& Confirm() const { return confirm_; }

    void UpdateLabelLeft(const std::string& text);
    void UpdateLabelRight(const std::string& text);
    // The sale look: the new price with the currency icon, the old one struck out.
    void UpdateLabelRight(const std::string& currentPrice, const std::string& originalPrice);
    void UpdateButtonColorLeft(MainButtonColorPreset color);
    void UpdateButtonColorRight(MainButtonColorPreset color);
    void SetRightTextColor(ColorPresets preset);
    void DisableSale();
    void CancelConfirm() { confirm_.CancelConfirm(); }

private:
    void StyleCaption(platform::Text* label, MainButtonColorPreset color);
    void LayOutParts(float dividerFillPercent);

    bool enableSound_ = true;
    TwoTapConfirm confirm_;
    platform::TweenId saleCallId_ = 0;
};

} // namespace Quorvela
