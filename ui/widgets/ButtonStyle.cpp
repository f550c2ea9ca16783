/*
 * Picks a caption's font style and colour from the button's fill and state, and paints the fill
 * itself. The three style pointers must be set before a label is styled, because they are
 * dereferenced unchecked.
 */
#include "ui/widgets/ButtonStyle.h"

#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void ButtonStyle::StyleCaption(platform::Text* label, MainButtonColorPreset color, bool interactable,
                               bool greyDisabledIsInactive) const {
    if (!label)
        return;
    // Tested first, so a disabled white button gets the dim caption too. Without the flag, an
    // interactable GREY_DISABLED button gets the white one.
    if (!interactable || (greyDisabledIsInactive && color == MainButtonColorPreset::GREY_DISABLED)) {
        FontMaterial::Apply(label, *inactive);
        label->SetColor(UIColorPresets::GetColorF(ColorPresets::DARK_GREY));
    } else if (color != MainButtonColorPreset::WHITE_STANDARD) {
        FontMaterial::Apply(label, *normal);
        label->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));
    } else {
        FontMaterial::Apply(label, *shadow);
        label->SetColor(UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
    }
}

void ButtonStyle::Fill(platform::Image* image, MainButtonColorPreset color) {
    if (image)
        image->SetColor(MainButtonDefinitions::GetColorPreset(color));
}

} // namespace Quorvela
