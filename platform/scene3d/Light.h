#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <cstdint>

namespace platform {

// A directional light shining along its object's +z. Lit materials take up to four lights whose
// culling mask includes the drawn object's layer, plus the ambient colour.
class Light : public Component {
public:
    Color color{1, 1, 1, 1};
    float intensity = 1;
    std::uint32_t cullingMask = 0xffffffffu;

    static Color Ambient();
    static void SetAmbient(Color ambient);
};

} // namespace platform
