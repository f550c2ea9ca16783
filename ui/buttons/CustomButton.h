#pragma once
#include "core/Color32.h"
#include "ui/widgets/ColorPresets.h"
#include "ui/widgets/FontMaterial.h"
#include "ui/widgets/MainButtonColorPreset.h"
#include "ui/widgets/MainButtonHeightPreset.h"

#include "platform/engine/Component.h"

#include <functional>
#include <string>

namespace platform {
class Image;
class RectTransform;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;

// The standard button a screen places in its own layout (close, tab, icon and row buttons, the confirm
// face of the main buttons). Pressing shrinks the fill and plays the press sound; a click runs the
// callback and plays the confirm sound.
class CustomButton : public platform::Component {
public:
    using Action = std::function<void()>;

    // Layout, set by the template.
    platform::RectTransform* mainRectTransform = nullptr;
    ButtonClickBehaviour* clickBehaviour = nullptr;
    platform::Text* buttonLabel = nullptr; // optional: label operations do nothing without it
    platform::Image* buttonGraphics = nullptr;
    FontMaterial fontShadowMaterial = FontMaterial::Shadow();
    FontMaterial fontDefaultMaterial = FontMaterial::Default();
    FontMaterial fontInactiveMaterial = FontMaterial::Inactive();
    MainButtonColorPreset buttonStartColor = MainButtonColorPreset::WHITE_STANDARD;
    bool enableTweening = true;
    MainButtonHeightPreset heightPreset = MainButtonHeightPreset::NORMAL;
    MainButtonColorPreset colorPreset = MainButtonColorPreset::WHITE_STANDARD;
    bool overrideTextColor = false;
    bool disableTextLabelAutoSizer = false;

    void Setup(const std::string& buttonText, Action OnClickCallback);
    void Setup(const std::string& buttonText, MainButtonColorPreset buttonColor, Action OnClickCallback);
    void Setup(const std::string& buttonText, MainButtonColorPreset buttonColor, bool enableTweens,
               Action OnClickCallback);

    bool IsInteractable() const;
    // Recolours too: the start colour when true, the disabled grey when false.
    void SetIsInteractable(bool interactable);
    void UpdateButtonColor(MainButtonColorPreset color);
    void UpdateLabel(const std::string& text);
    void UpdateLabelColor(ColorPresets preset);
    void UpdateLabelColor(Color32 color);
    void DisableTweens() { enableTweening = false; }
    void EnableTweens() { enableTweening = true; }
    // Keeps the caption's size on a scaled button; no screen needs it yet.
    void AdjustTextLabelSize();

private:
    void OnPress();
    void OnRelease();
    void OnClick();

    Action onClickCallback_;
};

} // namespace Quorvela
