#pragma once
#include "platform/engine/Math.h"

#include <vector>

namespace platform {

class Canvas;
class Graphic;
class RawImage;
class SceneObject;

// One graphic to draw or hit, with what its ancestors make of it.
struct DrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr; // the canvas of the pass it belongs to
    float alpha = 1;          // product of the fade groups above
    bool clipped = false;
    Rect clip;               // screen rectangle it is clipped to, when clipped
    bool blocksInput = true; // no fade group above lets input through
    bool draw = true;        // false for a mask's own graphic that is not shown
};

// Every active, enabled graphic of every canvas pass, in drawing order (the last one is on top). Hit
// tests walk it backwards; renderers walk it forwards.
class DrawList {
public:
    static void Collect(std::vector<DrawItem>& out);
    // The topmost raycast target under the screen point that input reaches; null when there is none.
    static SceneObject* Raycast(const std::vector<DrawItem>& items, Vec2 screen);
    // Every raycast target under the point, topmost first (of a scene picture, its nearest hit only).
    static std::vector<SceneObject*> RaycastAll(const std::vector<DrawItem>& items, Vec2 screen);

    // What a picture that a camera draws shows under a screen point: the nearest object of that camera's
    // scene that takes input, or null. A picture's scene is hit before the picture itself (a picture
    // that is no raycast target is looked through where its scene has nothing), so whatever lies above
    // the picture on the screen still wins. The 3D layer installs it; without it pictures are flat.
    using ScenePictureRaycast = SceneObject* (*)(const RawImage& picture, Vec2 screen);
    static void SetScenePictureRaycast(ScenePictureRaycast raycast);
};

} // namespace platform
