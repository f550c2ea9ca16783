/*
 * Gives the length one texture copy covers: 64 by 16 pixels at thickness 2 gives 8.
 */
#include "platform/ui/UILineRenderer.h"

#include "platform/ui/Texture.h"

namespace platform {

float UILineRenderer::RepeatLength() const {
    if (!texture_ || texture_->Width() <= 0 || texture_->Height() <= 0)
        return 0;
    return thickness_ * static_cast<float>(texture_->Width()) / static_cast<float>(texture_->Height());
}

} // namespace platform
