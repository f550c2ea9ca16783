#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Math3D.h"

#include <vector>

namespace platform {

class Graphic;
class RawImage;
class SceneObject;

// Marks an interface tree that lives in the 3D scene: every active, enabled image, raw image and text
// below it is drawn as flat quads placed by its own object's 3D matrix (so a card side turned by
// (-45, 90, -45) is seen turned, in perspective), by the cameras whose mask has its layer, in the tree's
// order. Texts need glyph pictures from the installed text measures; the fixed approximation has none.
// Pointers reach it through the picture of a camera that sees it (RaycastPicture, installed into the
// screen's hit tests): they go along that camera's ray to the nearest raycast target, skipping graphics
// below fade groups that let input through. Give its object no Canvas: the screen's canvases leave it
// alone.
class WorldCanvas : public Component {
public:
    struct Item {
        Graphic* graphic = nullptr;
        Matrix4 world;           // the graphic's object's space into the world
        Rect rect;               // the graphic's rect in that space
        float alpha = 1;         // from the fade groups above it within the canvas
        bool blocksInput = true; // no fade group above it within the canvas lets input through
    };
    // Drawing order: the last item is on top.
    void CollectItems(std::vector<Item>& out) const;
    // The raycast target nearest along the ray; null when none is hit.
    SceneObject* Raycast(const Ray& ray, float* distance = nullptr) const;
    // The nearest hit of every world canvas the camera sees, at a point of its viewport in pixels.
    static SceneObject* RaycastAll(const Camera& camera, Vec2 viewportPixel, float* distance = nullptr);
    // The nearest hit behind a screen point over a picture of a camera's drawing: its screen picture, or
    // a raw image showing its target texture (through the image's uv rect). Null when the picture is no
    // camera's or nothing is hit.
    static SceneObject* RaycastPicture(const RawImage& picture, Vec2 screen);
};

} // namespace platform
