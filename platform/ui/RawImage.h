#pragma once
#include "platform/ui/Graphic.h"
#include "platform/ui/Texture.h"

#include <memory>

namespace platform {

// A whole texture (a render target, a downloaded picture) stretched over the rect, tinted by the colour.
class RawImage : public Graphic {
public:
    RawImage() = default;

    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> texture) {
        texture_ = std::move(texture);
        NoteChange(); // the size a layout gives it
    }
    // The part of the texture shown, in fractions of its size from the top-left corner.
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { uvRect_ = uv; }

    float PreferredWidth() override { return texture_ ? static_cast<float>(texture_->Width()) : 0; }
    float PreferredHeight() override { return texture_ ? static_cast<float>(texture_->Height()) : 0; }

private:
    std::shared_ptr<const Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

} // namespace platform
