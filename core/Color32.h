#pragma once
#include <cstdint>

namespace Quorvela {

// A colour with four 8-bit channels.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(Color32, Color32) = default;
};

} // namespace Quorvela
