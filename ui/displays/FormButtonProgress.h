#pragma once
#include "ui/widgets/FontMaterial.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <string>

namespace platform {
class Image;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;

// A form button with a caption, an optional icon and a strip of progress bars.
class FormButtonProgress : public platform::Component {
public:
    using Action = std::function<void()>;
    static constexpr float BAR_WIDTH = 34;
    static constexpr float TEXT_PADDING = 50;
    // Room the fill keeps free beside the caption, besides the bars.
    static constexpr float LABEL_RESERVED_WIDTH = 150;
    static constexpr float LABEL_RESERVED_HEIGHT = 20;
    // The gap after the last bar is not drawn.
    static constexpr float BAR_GAP = 4;

    ButtonClickBehaviour* clickBehaviour = nullptr;
    platform::Text* buttonLabel = nullptr;
    platform::Image* buttonGraphics = nullptr;
    platform::Image* barsDefault = nullptr;
    platform::Image* barsFilled = nullptr;
    platform::Image* buttonImageIcon = nullptr;
    float paddingImage = 0;
    bool isInteractable = true;
    FontMaterial fontShadowMaterial = FontMaterial::Shadow();
    FontMaterial fontDefaultMaterial = FontMaterial::Default();
    FontMaterial fontInactiveMaterial = FontMaterial::Inactive();

    // The filled strip's width for a count of filled bars out of a total; 0 hides it.
    static float FilledWidth(int amountFilled, int amountTotal);

    void Setup(const std::string& buttonText, int barAmountFilled, int barAmountTotal,
               platform::SpritePtr spriteToShowOnButton, float spriteScale, Action OnClickCallback);
    void UpdateProgressIndicator(int amountFilled, int amountTotal);
    void UpdateButtonColor(MainButtonColorPreset buttonColor);
    void AdjustTextLabelSize(int barAmountTotal);
    void UpdateButtonImage(platform::SpritePtr sprite);
    void UpdateLabel(const std::string& text);

private:
    Action onClick_;
};

} // namespace Quorvela
