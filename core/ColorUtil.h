#pragma once
#include "core/Color32.h"

#include <array>
#include <cstdint>

namespace Quorvela {

// Conversions of 8-bit colours: to and from a packed 0xAARRGGBB integer, and to and from hue, saturation
// and value (each 0 to 1, hue as a fraction of the circle). The HSV arithmetic is single precision.
class ColorUtil {
public:
    static std::uint32_t ToUint(Color32 colour);
    static Color32 FromUint(std::uint32_t packed);
    // {h, s, v}; alpha is ignored.
    static std::array<float, 3> ToHSV(Color32 colour);
    // Alpha 255. Each channel is its value times 255, truncated, keeping the lowest 8 bits.
    static Color32 FromHSV(float h, float s, float v);
};

} // namespace Quorvela
