#pragma once
#include "platform/engine/Math.h"

namespace platform {

class RectTransform;

// A ray from a screen point into the world.
struct ScreenRay {
    Vec3 origin;
    Vec3 direction;
};

// The camera that took a press, seen from the interface: how a screen point becomes a ray. Interface
// canvases are drawn without a camera (screen space), so for them the press camera is null and the ray
// goes straight into the screen.
class PressCamera {
public:
    virtual ~PressCamera() = default;
    virtual ScreenRay ScreenPointToRay(Vec2 screen) const = 0;
};

// Where the ray of a screen point through the press camera (null: straight into the screen) meets the
// plane of the rectangle, in world space. False, and `world` untouched, when the ray runs along the plane
// or meets it behind the camera. Used to move a dragged object under the finger.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen, const PressCamera* camera,
                                        Vec3& world);

} // namespace platform
