#pragma once
#include "platform/engine/Math.h"
#include "platform/ui/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace testing_support {

// Whether some pixel of a screenshot's box (x from the left, y from the bottom, ends excluded, every
// second pixel looked at) has the colour, each channel within `tolerance` of 255. For screenshot tests
// that check a colour in a region.
inline bool BoxHas(const platform::Texture& shot, int x0, int y0, int x1, int y1, platform::Color colour,
                   long tolerance = 3) {
    const long want[3] = {std::lround(colour.r * 255), std::lround(colour.g * 255),
                          std::lround(colour.b * 255)};
    for (int y = std::max(0, y0); y < std::min(y1, shot.Height()); y += 2)
        for (int x = std::max(0, x0); x < std::min(x1, shot.Width()); x += 2) {
            const auto c = shot.GetPixel(x, shot.Height() - 1 - y);
            const long got[3] = {std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255)};
            if (std::abs(got[0] - want[0]) <= tolerance && std::abs(got[1] - want[1]) <= tolerance &&
                std::abs(got[2] - want[2]) <= tolerance)
                return true;
        }
    return false;
}

// A screenshot's pixel, y from the bottom.
inline platform::Color At(const platform::Texture& shot, int x, int y) {
    return shot.GetPixel(x, shot.Height() - 1 - y);
}

// Whether two colours match within `tolerance` on each channel (0 to 1).
inline bool Near(platform::Color drawn, platform::Color expected, float tolerance = 0.04f) {
    return std::abs(drawn.r - expected.r) < tolerance && std::abs(drawn.g - expected.g) < tolerance &&
           std::abs(drawn.b - expected.b) < tolerance;
}

// Whether any pixel of the box (x from the left, y from the bottom, ends included, every pixel looked
// at) is near the colour. For thin strokes that a sampled look could miss.
inline bool BoxHasNear(const platform::Texture& shot, int x0, int y0, int x1, int y1,
                       platform::Color colour) {
    for (int y = std::max(0, y0); y <= std::min(y1, shot.Height() - 1); ++y)
        for (int x = std::max(0, x0); x <= std::min(x1, shot.Width() - 1); ++x)
            if (Near(shot.GetPixel(x, shot.Height() - 1 - y), colour))
                return true;
    return false;
}

// How many looked-at pixels (every second one) of a rect transform's screen box, `inset` pixels in from
// its edges, are not near the colour. For screenshot tests that find drawn content (a robot's portrait)
// over a plain face.
template <class Rect>
int DrawnInBox(const platform::Texture& shot, const Rect& rect, platform::Color background, int inset = 4,
               float tolerance = 0.06f) {
    const auto corners = rect.WorldCorners();
    const int x0 = static_cast<int>(std::min(corners[0].x, corners[2].x)) + inset;
    const int x1 = static_cast<int>(std::max(corners[0].x, corners[2].x)) - inset;
    const int y0 = static_cast<int>(std::min(corners[0].y, corners[2].y)) + inset;
    const int y1 = static_cast<int>(std::max(corners[0].y, corners[2].y)) - inset;
    int count = 0;
    for (int y = std::max(0, y0); y < std::min(y1, shot.Height()); y += 2)
        for (int x = std::max(0, x0); x < std::min(x1, shot.Width()); x += 2)
            if (!Near(At(shot, x, y), background, tolerance))
                ++count;
    return count;
}

} // namespace testing_support
