#pragma once
#include "platform/engine/Math.h"
#include "platform/ui/Texture.h"

#include <memory>
#include <string>

namespace platform {

// A part of a texture shown by images: the texture and a rectangle of it in pixels (origin at the
// texture's top-left corner).
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect rect;
    std::string name;

    float Width() const { return rect.width; }
    float Height() const { return rect.height; }

    // The whole texture; null when there is no texture.
    static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<const Texture> texture,
                                                     std::string name = {}) {
        if (!texture)
            return nullptr;
        Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        return Create(std::move(texture), whole, std::move(name));
    }
    // A part of the texture, held within it; null when there is no texture.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture, Rect rect,
                                                std::string name = {}) {
        if (!texture)
            return nullptr;
        float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        float x0 = rect.x < 0 ? 0 : (rect.x > w ? w : rect.x);
        float y0 = rect.y < 0 ? 0 : (rect.y > h ? h : rect.y);
        float x1 = rect.XMax() > w ? w : (rect.XMax() < x0 ? x0 : rect.XMax());
        float y1 = rect.YMax() > h ? h : (rect.YMax() < y0 ? y0 : rect.YMax());
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = std::move(texture);
        sprite->rect = {x0, y0, x1 - x0, y1 - y0};
        sprite->name = std::move(name);
        return sprite;
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace platform
