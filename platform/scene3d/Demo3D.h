#pragma once

namespace platform {

class SceneObject;

// A figure of primitives: parts capsules under one root, each with a lit material of its own, about two
// units tall standing on the root's origin. 40 parts make about 6,000 triangles.
SceneObject* BuildPrimitiveFigure(SceneObject* parent, int parts = 40);

// What the 3D layer draws, shown on the screen: a lit figure turning, a looping particle burst and a
// turned world-space card, seen by a camera into a render texture that a raw image shows at the bottom
// of the screen. The objects are named "Demo3D/Figure", "Demo3D/Burst", "Demo3D/Card", "Demo3DView".
SceneObject* BuildDemoScene();

} // namespace platform
