/*
 * Declares a button whose two halves share one click behaviour, one callback and one set of
 * caption materials, but have their own fill, caption and colour. The template fills in the public
 * pointers, and Setup must run after that, as it hooks its actions on clickBehaviour and paints
 * the parts it finds.
 */
#pragma once
#include "ui/widgets/FontMaterial.h"
#include "ui/widgets/MainButtonColorPreset.h"
#include "ui/widgets/MainButtonHeightPreset.h"

#include "platform/engine/Component.h"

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

// A two-part in-scene button: a caption on the left half and a second caption (a price) on the right.
class CustomButtonDivided : public platform::Component {
public:
    using Action = std::function<void()>;

    platform::RectTransform* mainRectTransform = nullptr;
    // When null, Setup hooks no actions and IsInteractable() reports true.
    ButtonClickBehaviour* clickBehaviour = nullptr;
    platform::Text* buttonLabelLeft = nullptr;  // optional
    platform::Text* buttonLabelRight = nullptr; // optional
    // The object that the press and release tweens act on, so both halves shrink together.
    platform::SceneObject* buttonGraphicsObject = nullptr;
    platform::Image* buttonLeftGraphics = nullptr;
    platform::Image* buttonRightGraphics = nullptr;
    FontMaterial fontShadowMaterial = FontMaterial::Shadow();
    FontMaterial fontDefaultMaterial = FontMaterial::Default();
    FontMaterial fontInactiveMaterial = FontMaterial::Inactive();
    // Overwritten by Setup with the left colour; SetIsInteractable(true) paints the left half with
    // it.
    MainButtonColorPreset buttonStartColor = MainButtonColorPreset::WHITE_STANDARD;
    // Checked at press and release time; when false the press sound is dropped along with the
    // tweens, while the click sound stays.
    bool tweenStatus = true;
    MainButtonHeightPreset heightPreset = MainButtonHeightPreset::NORMAL;
    // Colours for the Setup overload that takes none; the other overload leaves both presets as
    // they are.
    MainButtonColorPreset colorPresetLeft = MainButtonColorPreset::WHITE_STANDARD;
    MainButtonColorPreset colorPresetRight = MainButtonColorPreset::WHITE_STANDARD;
    // Keeps StyleHalf away from both captions; the fills still change colour.
    bool overrideTextColor = false;

    void Setup(const std::string& buttonTextLeft, const std::string& buttonTextRight, Action OnClickCallback);
    void Setup(const std::string& buttonTextLeft, const std::string& buttonTextRight,
               MainButtonColorPreset buttonColorLeft, MainButtonColorPreset buttonColorRight,
               Action OnClickCallback);

    bool IsInteractable() const;
    // Recolours the left half only.
    void SetIsInteractable(bool interactable);
    void UpdateButtonColorLeft(MainButtonColorPreset color);
    void UpdateButtonColorRight(MainButtonColorPreset color);
    void UpdateLabelLeft(const std::string& text);
    void UpdateLabelRight(const std::string& text);
    void DisableTweens() { tweenStatus = false; }
    void EnableTweens() { tweenStatus = true; }

private:
    void StyleHalf(platform::Image* fill, platform::Text* label, MainButtonColorPreset color);

    // Replaced by each Setup; may be empty, in which case a click just plays its sound.
    Action onClickCallback_;
};

} // namespace Quorvela
