#pragma once
#include "ui/widgets/MainButtonColorPreset.h"
#include "ui/widgets/PoolablePrefab.h"

#include "platform/ui/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Image;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class PPFormButtonRadioController;

// A whole-width radio button with a caption, placed by PPFormButtonRadio; its group selects it.
class FormButtonRadio_Poolable : public PoolablePrefab {
public:
    static constexpr float TEXT_PADDING = 60.0f;
    static constexpr float CAPTION_X = 120.0f;

    ButtonClickBehaviour* clickBehaviour = nullptr;
    platform::Text* buttonLabel = nullptr;
    platform::Image* buttonGraphics = nullptr;
    platform::Image* toggleCircle = nullptr;
    platform::SpritePtr spriteDefault;
    platform::SpritePtr spriteFilled;

    // Read by Setup to draw the circle; the group does not change it.
    bool ButtonState = false;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::FORM_BUTTON_RADIO; }
    void OnReset() override;

    // Joins the group (appended, also when already in it).
    void Setup(const std::string& buttonText,
               const std::shared_ptr<PPFormButtonRadioController>& toggleController,
               std::function<void()> OnClickCallback);
    void UpdateLabel(const std::string& text);
    // The fill only.
    void UpdateButtonColor(MainButtonColorPreset color);
    // The picture only.
    void UpdateToggleCircle(bool state);
    // Whether the circle shows filled.
    bool CircleFilled() const;

private:
    void Select();

    std::weak_ptr<PPFormButtonRadioController> controller_;
    std::function<void()> onClick_;
};

} // namespace Quorvela
