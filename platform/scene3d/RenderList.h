#pragma once
#include "platform/engine/Math.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Math3D.h"
#include "platform/scene3d/Mesh.h"

#include <memory>
#include <vector>

namespace platform {

// One sub-mesh to draw with one material.
struct RenderItem {
    std::shared_ptr<const Mesh> mesh;
    std::size_t subMesh = 0;
    MaterialPtr material;
    Matrix4 model;
    float viewDepth = 0;    // distance along the view, for sorting
    int order = 0;          // collection order: keeps a canvas's drawing order among equal depths
    bool transient = false; // made for this frame only (particles, canvas quads, skinned poses)
};

struct RenderLight {
    Vec3 direction; // the way the light travels, unit length
    Color color;    // already multiplied by the intensity
};

// What a camera sees, ready for a backend: matrices, clear, lights and items in drawing order.
struct RenderList {
    Matrix4 view;
    Matrix4 projection;
    Rect viewport{0, 0, 1, 1}; // fractions of the target
    bool clearColor = true;
    bool clearDepth = true;
    Color background{0, 0, 0, 0};
    Color ambient{0.2f, 0.2f, 0.2f, 1};
    std::vector<RenderLight> lights; // at most four
    std::vector<RenderItem> items;
};

} // namespace platform
