#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class SceneObject;

// Named render layers (0 to 31), as cameras select them by mask. "Default" is 0, "UI" 5; any other name
// gets the next free layer from 8 on the first time it is asked for, and keeps it for the run.
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int UI = 5;

    // The layer of the name; -1 when all 32 are taken.
    static int NameToLayer(std::string_view name);
    // The name of the layer; empty when it has none.
    static std::string LayerToName(int layer);
    static std::uint32_t Mask(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
    static std::uint32_t Everything() { return 0xffffffffu; }
    // The object and every descendant on the layer.
    static void SetLayerRecursively(SceneObject& object, int layer);
};

} // namespace platform
