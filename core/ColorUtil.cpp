/*
 * Packs colours into integers by shifting and converts them to and from hue, saturation and value.
 * FromHSV splits the colour circle into six sectors and picks the channels by sector. Its results
 * pass through Channel, which relies on Truncate to make odd floats harmless to convert.
 */
#include "core/ColorUtil.h"

#include <algorithm>
#include <cmath>

namespace Quorvela {
namespace {
// Truncates toward zero; values outside the 64-bit range (and NaN) are pinned, so no input is undefined.
std::int64_t Truncate(float value) {
    if (std::isnan(value))
        return 0;
    // 9.2e18 lies just inside the 64-bit limit of about 9.223e18, so the cast below only sees
    // values that fit.
    if (value >= 9.2e18f)
        return INT64_MAX;
    if (value <= -9.2e18f)
        return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

// 0.5 gives 127 (127.5 cut off); 2.0 gives 510, which wraps to 254.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(Truncate(value * 255.0f));
}
} // namespace

// Opaque {255, 128, 0} packs to 0xFFFF8000.
std::uint32_t ColorUtil::ToUint(Color32 c) {
    return static_cast<std::uint32_t>(c.a) << 24 | static_cast<std::uint32_t>(c.r) << 16 |
           static_cast<std::uint32_t>(c.g) << 8 | static_cast<std::uint32_t>(c.b);
}

Color32 ColorUtil::FromUint(std::uint32_t packed) {
    return {static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
            static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 24)};
}

std::array<float, 3> ColorUtil::ToHSV(Color32 c) {
    const float r = c.r / 255.0f;
    const float g = c.g / 255.0f;
    const float b = c.b / 255.0f;
    const float min = std::min({r, g, b});
    const float max = std::max({r, g, b});
    const float delta = max - min;
    const float v = max;
    // Greys leave here, black included, so neither delta nor max is zero in the divisions below.
    if (delta == 0.0f)
        return {0.0f, 0.0f, v};

    const float s = delta / max;
    const float dR = ((max - r) / 6.0f + delta / 2.0f) / delta;
    const float dG = ((max - g) / 6.0f + delta / 2.0f) / delta;
    const float dB = ((max - b) / 6.0f + delta / 2.0f) / delta;
    float h;
    if (r == max)
        h = dB - dG;
    else if (g == max)
        h = 1.0f / 3.0f + dR - dB;
    else
        h = 2.0f / 3.0f + dG - dR;
    // Reds leaning to blue come out negative: {255, 0, 128} gives about -0.08, which becomes 0.92.
    if (h < 0.0f)
        h += 1.0f;
    if (h > 1.0f)
        h -= 1.0f;
    return {h, s, v};
}

Color32 ColorUtil::FromHSV(float h, float s, float v) {
    if (s == 0.0f) {
        const auto grey = Channel(v);
        return {grey, grey, grey, 255};
    }
    // Hue 1 is the same red as hue 0, but 1 * 6 would land in the default case. Example: h 0.25, s
    // 1, v 1 gives h6 1.5, sector 1, f 0.5, q 0.5 and so {127, 255, 0}.
    const float h6 = h == 1.0f ? 0.0f : h * 6.0f;
    const std::int64_t i = Truncate(h6);
    const float f = h6 - static_cast<float>(i);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    float r, g, b;
    switch (i) {
    case 0:
        r = v, g = t, b = p;
        break;
    case 1:
        r = q, g = v, b = p;
        break;
    case 2:
        r = p, g = v, b = t;
        break;
    case 3:
        r = p, g = q, b = v;
        break;
    case 4:
        r = t, g = p, b = v;
        break;
    case 5:
        r = v, g = p, b = q;
        break;
    default:
        r = v, g = v, b = v;
        break;
    }
    return {Channel(r), Channel(g), Channel(b), 255};
}

} // namespace Quorvela
