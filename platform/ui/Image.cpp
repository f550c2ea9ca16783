/*
 * Fits a sprite into its rect or the rect to the sprite, and holds the fill amount in range.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::DrawRect() const {
    Rect r = GetRectTransform()->GetRect();
    // Empty sizes keep the whole rect, since the ratios below would divide by zero.
    if (!preserveAspect_ || !sprite_ || sprite_->Width() <= 0 || sprite_->Height() <= 0 || r.width <= 0 ||
        r.height <= 0)
        return r;
    float spriteRatio = sprite_->Width() / sprite_->Height();
    float rectRatio = r.width / r.height;
    // A 200 by 100 sprite in a 100 by 100 rect has ratio 2 against 1: it keeps width 100, gets
    // height 50 and moves in by 25.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return {r.x, r.y + (r.height - h) / 2, r.width, h};
    }
    float w = r.height * spriteRatio;
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
}

void Image::SetNativeSize() {
    if (!sprite_)
        return;
    auto* rt = GetRectTransform();
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, sprite_->Width());
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, sprite_->Height());
}

} // namespace platform
