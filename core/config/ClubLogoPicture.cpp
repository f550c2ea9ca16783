#include "core/config/ClubLogoPicture.h"

#include "platform/engine/Singleton.h"
#include "platform/ui/Texture.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Quorvela {
namespace {

struct Colours {
    std::uint8_t main[3];
    std::uint8_t trim[3];
};

// Pairs that read apart on the dark panels the logos sit on.
constexpr std::array<Colours, 8> kPalette{{
    {{200, 30, 45}, {250, 250, 250}},
    {{20, 70, 160}, {245, 200, 40}},
    {{15, 120, 70}, {240, 240, 240}},
    {{110, 40, 150}, {250, 190, 60}},
    {{230, 120, 20}, {30, 30, 40}},
    {{25, 150, 190}, {250, 250, 250}},
    {{40, 40, 50}, {220, 60, 60}},
    {{180, 150, 30}, {20, 60, 130}},
}};

enum class Shape { Shield, Circle, Diamond, Hexagon };

// Whether the point (from -1 to 1 both ways, y down) lies inside the shape.
bool Inside(Shape shape, float x, float y, float scale) {
    x /= scale;
    y /= scale;
    switch (shape) {
    case Shape::Circle:
        return x * x + y * y <= 1;
    case Shape::Diamond:
        return std::fabs(x) + std::fabs(y) <= 1;
    case Shape::Hexagon:
        return std::fabs(y) <= 0.87f && std::fabs(x) * 0.87f + std::fabs(y) * 0.5f <= 0.87f;
    case Shape::Shield:
        if (y < -0.85f || std::fabs(x) > 0.85f)
            return false;
        if (y <= 0.1f)
            return true;
        // The lower half narrows to a point at the bottom.
        return std::fabs(x) <= 0.85f * std::sqrt(std::max(0.0f, 1 - (y - 0.1f) / 0.9f));
    }
    return false;
}

std::vector<std::uint8_t> Draw(int franchiseId) {
    const unsigned id = static_cast<unsigned>(franchiseId);
    const Colours& c = kPalette[id % kPalette.size()];
    const Shape shape = static_cast<Shape>((id / kPalette.size() + id) % 4);
    const int n = ClubLogoPicture::SIZE;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(n) * n * 4, 0);
    constexpr int kSamples = 3; // per side, for smooth edges
    for (int py = 0; py < n; ++py)
        for (int px = 0; px < n; ++px) {
            float cover = 0, trim = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = ((px + (sx + 0.5f) / kSamples) / n) * 2 - 1;
                    const float y = ((py + (sy + 0.5f) / kSamples) / n) * 2 - 1;
                    if (!Inside(shape, x, y, 0.96f))
                        continue;
                    cover += 1;
                    // A rim of the trim colour, and a band across the middle.
                    if (!Inside(shape, x, y, 0.80f) || std::fabs(y) < 0.14f)
                        trim += 1;
                }
            if (cover == 0)
                continue;
            const float t = trim / cover;
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(py) * n + px) * 4];
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<std::uint8_t>(std::lround(c.main[k] * (1 - t) + c.trim[k] * t));
            p[3] = static_cast<std::uint8_t>(std::lround(255 * cover / (kSamples * kSamples)));
        }
    return pixels;
}

} // namespace

platform::SpritePtr ClubLogoPicture::For(int franchiseId) {
    auto& made = platform::Singleton<std::map<int, platform::SpritePtr>>([](auto& logos) { logos.clear(); });
    auto& logo = made[franchiseId];
    if (!logo)
        logo = platform::Sprite::FromTexture(platform::Texture::Deferred(
                                                 SIZE, SIZE, [franchiseId] { return Draw(franchiseId); },
                                                 "club logo " + std::to_string(franchiseId)),
                                             "club logo " + std::to_string(franchiseId));
    return logo;
}

} // namespace Quorvela
