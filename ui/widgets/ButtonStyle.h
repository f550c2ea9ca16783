#pragma once
#include "ui/widgets/FontMaterial.h"
#include "ui/widgets/MainButtonColorPreset.h"

namespace platform {
class Image;
class Text;
} // namespace platform

namespace Quorvela {

// The caption rule every button shares: dimmed on a disabled button, a dark caption with a shadow on
// white, a plain white caption on any other fill.
struct ButtonStyle {
    const FontMaterial* shadow = nullptr;
    const FontMaterial* normal = nullptr;
    const FontMaterial* inactive = nullptr;

    // Nothing for no label. With greyDisabledIsInactive the disabled fill dims the caption as well.
    void StyleCaption(platform::Text* label, MainButtonColorPreset color, bool interactable,
                      bool greyDisabledIsInactive) const;
    // Paints the image (nothing for none) with the preset's fill.
    static void Fill(platform::Image* image, MainButtonColorPreset color);
};

} // namespace Quorvela
