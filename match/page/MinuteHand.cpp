/*
 * Colours one tick of the match clock: a tick that is off is white even in overtime, and a missing
 * image is skipped.
 */
#include "match/page/MinuteHand.h"

#include "ui/widgets/UIColorPresets.h"

#include "platform/ui/Image.h"

namespace Quorvela {

void MinuteHand::SetIndicator(bool on, bool overtime) {
    if (!minuteIndicator)
        return;
    const ColorPresets preset = !on        ? ColorPresets::WHITE
                                : overtime ? ColorPresets::YELLOW
                                           : ColorPresets::UI_FORMS_BLUE;
    minuteIndicator->SetColor(UIColorPresets::GetColorF(preset));
}

} // namespace Quorvela
