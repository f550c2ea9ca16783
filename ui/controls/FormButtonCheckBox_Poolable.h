#pragma once
#include "ui/widgets/FontMaterial.h"
#include "ui/widgets/MainButtonColorPreset.h"
#include "ui/widgets/PoolablePrefab.h"

#include "platform/ui/Sprite.h"

#include <functional>
#include <string>

namespace platform {
class Image;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;

// A whole-width check box with a caption, placed by PPFormButtonCheckBox. A tap flips the state, tells
// the callback the new state and ticks.
class FormButtonCheckBox_Poolable : public PoolablePrefab {
public:
    static constexpr float TEXT_PADDING = 50.0f;

    ButtonClickBehaviour* clickBehaviour = nullptr;
    platform::Text* buttonLabel = nullptr;
    platform::Image* buttonGraphics = nullptr;
    platform::Image* checkBox = nullptr;
    platform::SpritePtr spriteDefault;
    platform::SpritePtr spriteFilled;
    FontMaterial fontShadowMaterial = FontMaterial::Shadow();
    FontMaterial fontDefaultMaterial = FontMaterial::Default();
    FontMaterial fontInactiveMaterial = FontMaterial::Inactive();
    MainButtonColorPreset buttonStartColor = MainButtonColorPreset::WHITE_STANDARD;
    bool overrideTextColor = false;

    // Checked.
    bool ButtonState = false;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::FORM_BUTTON_CHECK_BOX; }
    void OnReset() override;

    void Setup(const std::string& buttonText, bool startState,
               std::function<void(bool)> OnClickCallbackWithState, bool adjustTextLabelSize);
    // Sets the state and the picture; tells no one.
    void SetCheckBoxState(bool state);
    void UpdateLabel(const std::string& text);
    bool IsInteractable() const;
    void SetIsInteractable(bool interactable);
    void UpdateButtonColor(MainButtonColorPreset color);

private:
    void Toggle();

    std::function<void(bool)> onClickWithState_;
};

} // namespace Quorvela
