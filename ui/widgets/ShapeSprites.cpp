/*
 * Draws white shapes whose alpha alone carries the form. Each shape method builds a name from its
 * parameters and a function giving the alpha at a point; Draw looks the name up and, when it is
 * new, wraps the function in a deferred texture. The outlines come from a signed distance to the
 * edge, which Coverage turns into a soft one-pixel border.
 */
#include "ui/widgets/ShapeSprites.h"

#include "platform/ui/Texture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace Quorvela {
namespace {

// Distance from a point to the edge of a rounded rectangle centred at (cx, cy); negative inside.
float RoundedDistance(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
    // Measured from the centre of the nearest corner's arc. For a 100 by 40 box with radius 10,
    // the point (95, 35) gives qx = 5 and qy = 5, so 7.07 - 10 = -2.93: inside.
    float qx = std::abs(x - cx) - (halfW - radius);
    float qy = std::abs(y - cy) - (halfH - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// How much of a pixel lies inside an edge at that distance (one pixel of smoothing).
float Coverage(float distance) {
    // A pixel centre on the edge gives 0.5; half a pixel inside gives 1 and half a pixel outside
    // gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// The pixels are drawn when the picture is first drawn on screen, not when a widget asks for it.
template <class Alpha>
platform::SpritePtr Draw(const std::string& name, int width, int height, Alpha alpha) {
    // Each lambda type makes its own instance of this template, so each shape method has its own
    // cache. The name must hold every parameter that changes the pixels, or a wrong picture would
    // be returned.
    static std::map<std::string, platform::SpritePtr> cache;
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Captures by value, since the drawing may run long after this call has returned.
    auto draw = [width, height, alpha] {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                auto* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
                p[0] = p[1] = p[2] = 255;
                // The half steps sample the alpha at the pixel's centre.
                p[3] = static_cast<std::uint8_t>(std::lround(alpha(x + 0.5f, y + 0.5f) * 255.0f));
            }
        return pixels;
    };
    auto texture = platform::Texture::Deferred(width, height, draw, name);
    auto sprite = platform::Sprite::FromTexture(texture, name);
    cache[name] = sprite;
    return sprite;
}

} // namespace

platform::SpritePtr ShapeSprites::RoundedRect(int width, int height, int radius) {
    // Held to half the shorter side so that the corner arcs cannot overlap: 20 by 10 with radius
    // 30 is drawn with 5.
    float r = static_cast<float>(std::clamp(radius, 0, std::min(width, height) / 2));
    std::string name = "shape-rounded-" + std::to_string(width) + "x" + std::to_string(height) + "-" +
                       std::to_string(radius);
    float hw = width / 2.0f, hh = height / 2.0f;
    return Draw(name, width, height,
                [=](float x, float y) { return Coverage(RoundedDistance(x, y, hw, hh, hw, hh, r)); });
}

platform::SpritePtr ShapeSprites::Box(int size, bool filled) {
    std::string name = "shape-box-" + std::to_string(size) + (filled ? "-filled" : "");
    // At size 64 the outline is 6.4 pixels thick and the inner square, inset by 16 on each side,
    // is 32 wide.
    float h = size / 2.0f, line = size * 0.1f, inset = size * 0.25f;
    return Draw(name, size, size, [=](float x, float y) {
        float outer = Coverage(RoundedDistance(x, y, h, h, h, h, size * 0.16f));
        float inner = Coverage(RoundedDistance(x, y, h, h, h - line, h - line, size * 0.08f));
        float a = outer - inner;
        if (filled)
            a += Coverage(RoundedDistance(x, y, h, h, h - inset, h - inset, size * 0.05f));
        return std::clamp(a, 0.0f, 1.0f);
    });
}

platform::SpritePtr ShapeSprites::Circle(int size, bool filled) {
    std::string name = "shape-circle-" + std::to_string(size) + (filled ? "-filled" : "");
    float h = size / 2.0f, line = size * 0.1f;
    return Draw(name, size, size, [=](float x, float y) {
        float d = std::hypot(x - h, y - h);
        // The outer disc minus a smaller one leaves the ring: at size 64 it runs from radius 25.6
        // to 32, and the dot has radius 16.
        float a = Coverage(d - h) - Coverage(d - (h - line));
        if (filled)
            a += Coverage(d - h * 0.5f);
        return std::clamp(a, 0.0f, 1.0f);
    });
}

platform::SpritePtr ShapeSprites::Plain() {
    return Draw("shape-plain", 4, 4, [](float, float) { return 1.0f; });
}

} // namespace Quorvela
