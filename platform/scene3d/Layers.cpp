/*
 * Keeps one table of 32 layer names for the whole process, which lookups by name fill on demand.
 */
#include "platform/scene3d/Layers.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

#include <array>

namespace platform {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[i] == name)
            return i;
    // Slots 3, 6 and 7 have no name but are passed over: the first unknown name gets 8, the next
    // 9, up to 31.
    for (int i = 8; i < 32; ++i)
        if (names[i].empty()) {
            // A lookup claims the slot and nothing here frees it, so a misspelt name uses one up
            // too.
            names[i] = std::string(name);
            return i;
        }
    Log::Error("no free render layer for \"" + std::string(name) + "\"");
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

void Layers::SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (auto& child : object.Children())
        SetLayerRecursively(*child, layer);
}

} // namespace platform
