#include "platform/ui/ScreenProjection.h"

#include "platform/ui/RectTransform.h"

#include <cmath>

namespace platform {

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen, const PressCamera* camera,
                                        Vec3& world) {
    // Interface objects turn only about z, so the rectangle's plane is the one at its corners' depth.
    const float planeZ = rect.WorldCorners()[0].z;
    const ScreenRay ray =
        camera ? camera->ScreenPointToRay(screen) : ScreenRay{{screen.x, screen.y, planeZ - 1}, {0, 0, 1}};
    if (std::abs(ray.direction.z) < 1e-6f)
        return false;
    const float t = (planeZ - ray.origin.z) / ray.direction.z;
    if (t < 0)
        return false;
    world = ray.origin + ray.direction * t;
    world.z = planeZ;
    return true;
}

} // namespace platform
