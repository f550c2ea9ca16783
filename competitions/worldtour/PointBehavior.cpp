/*
 * Fades the image from UNLIT to LIT over 0.3 seconds, keeping the tween's id so that a restart or
 * disabling can cancel it.
 */
#include "competitions/worldtour/PointBehavior.h"

#include "platform/ui/Image.h"

namespace Quorvela {

void PointBehavior::ActivateColorChange() {
    // Cancelled first so two fades never write the colour together.
    platform::Tweens::Cancel(tween_);
    tween_ = platform::Tweens::Value(UNLIT, LIT, 0.3f, [this](platform::Color c) { UpdateColorCallback(c); })
                 .SetEase(platform::Ease::InCirc)
                 .SetOwner(WeakThis<PointBehavior>())
                 .Id();
}

void PointBehavior::UpdateColorCallback(platform::Color color) {
    if (image)
        image->SetColor(color);
}

void PointBehavior::OnDisable() {
    platform::Tweens::Cancel(tween_);
    tween_ = 0;
}

} // namespace Quorvela
