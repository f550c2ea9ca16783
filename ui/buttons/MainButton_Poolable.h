#pragma once
#include "core/Color32.h"
#include "ui/buttons/TwoTapConfirm.h"
#include "ui/widgets/ColorPresets.h"
#include "ui/widgets/FontMaterial.h"
#include "ui/widgets/MainButtonColorPreset.h"
#include "ui/widgets/MainButtonSpritePreset.h"
#include "ui/widgets/PoolablePrefab.h"

#include "platform/ui/Sprite.h"

#include <functional>
#include <string>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class CustomButton;
class TouchableComponent;

// The large captioned button of the game, placed by PPMainButton. With UseConfirm on, it asks for a
// second tap before acting (see TwoTapConfirm).
class MainButton_Poolable : public PoolablePrefab {
public:
    using Action = std::function<void()>;

    // Template parts.
    ButtonClickBehaviour* clickBehaviour = nullptr;
    platform::Text* buttonLabel = nullptr;
    platform::SceneObject* graphicsHolder = nullptr;
    platform::Image* holderDefault = nullptr;
    platform::SceneObject* holderConfirm = nullptr;
    CustomButton* buttonConfirm = nullptr;
    TouchableComponent* touchableComponent = nullptr;
    FontMaterial fontShadowMaterial = FontMaterial::Shadow();
    FontMaterial fontDefaultMaterial = FontMaterial::Default();
    FontMaterial fontInactiveMaterial = FontMaterial::Inactive();
    platform::SpritePtr spriteStandard;
    platform::SpritePtr spriteForm;

    MainButtonColorPreset buttonStartColor = MainButtonColorPreset::WHITE_STANDARD;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::MAIN_BUTTON; }
    void OnReset() override;

    void Setup(const std::string& buttonText, MainButtonColorPreset buttonColor,
               MainButtonSpritePreset spritePreset, Action OnClickCallback);

    bool IsInteractable() const;
    // Recolours too: the start colour when true, the disabled grey when false.
    void SetIsInteractable(bool interactable);
    bool UseConfirm() const { return useConfirm_; }
    void SetUseConfirm(bool on) { useConfirm_ = on; }
    bool UseTweening() const { return useTweening_; }
    void SetUseTweening(bool on) { useTweening_ = on; }
    bool EnableSound() const { return enableSound_; }
    void SetEnableSound(bool on) { enableSound_ = on; }

    // The confirm state: whether the confirm face is up, whether a flip runs.
    bool confirmOn() const { return confirm_.confirmOn; }
    bool buttonCurrentlyAnimating() const { return confirm_.buttonCurrentlyAnimating; }
    const TwoTapConfirm& Confirm() const { return confirm_; }

    void UpdateButtonColor(MainButtonColorPreset buttonColor);
    void UpdateLabel(const std::string& text);
    void UpdateSprite(MainButtonSpritePreset preset);
    void UpdateLabelColor(ColorPresets preset);
    void UpdateLabelColor(Color32 color);
    void AdjustTextLabelSize();
    void CancelConfirm() { confirm_.CancelConfirm(); }
    // True lets touches fall through to what lies behind; false takes them again.
    void ToggleClickThrough(bool toggle);

private:
    void OnPress();
    void OnRelease();
    void OnClick();

    Action onClickCallback_;
    bool useConfirm_ = false;
    bool useTweening_ = true;
    bool enableSound_ = true;
    TwoTapConfirm confirm_;
};

} // namespace Quorvela
