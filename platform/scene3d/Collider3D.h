#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

#include <optional>

namespace platform {

// A 3D collision volume on a scene object. Volumes stand upright in world space: a box keeps the world's
// axes and a capsule stands along the world's y, whatever the object's rotation, so a turning runner
// keeps one footprint. Scale and the parents' scale size them. After every fixed step (the physics
// phase) each pair that starts overlapping, with at least one of them a trigger, raises `TriggerEntered`
// on both, once, and again only after they have been apart for a step; solid pairs only block rays.
// Disabled or inactive volumes take no part.
class Collider3D : public Component {
public:
    // The volume in world space, as the physics phase and rays see it.
    struct Shape {
        enum class Kind { Box, Capsule } kind = Kind::Box;
        Vec3 center;
        Vec3 halfExtents;      // box
        float radius = 0;      // capsule
        float halfSegment = 0; // capsule: half the distance between the centres of its end spheres
    };

    bool isTrigger = false;
    Vec3 center{}; // in the object's own space

    virtual Shape WorldShape() const = 0;

    // The other volume of the contact; valid for the call.
    Event<Collider3D&> TriggerEntered;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Vec3 WorldCenter() const;
    Vec3 WorldScale() const;
};

class BoxCollider3D : public Collider3D {
public:
    Vec3 size{1, 1, 1};
    Shape WorldShape() const override;
};

// A cylinder of `height` end to end with rounded ends of `radius`; the height is never below 2 radii.
class CapsuleCollider3D : public Collider3D {
public:
    float radius = 0.5f;
    float height = 2;
    Shape WorldShape() const override;
};

struct RaycastHit {
    Collider3D* collider = nullptr; // valid for the call
    float distance = 0;
    Vec3 point;
};

// The first volume a ray from origin along direction meets within length (triggers included). A volume
// that holds the origin is not met, so a caster's own volume never hides what lies ahead of it.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length);

// Whether two volumes overlap, touching surfaces included: the rule the physics phase uses.
bool ShapesOverlap(const Collider3D::Shape& a, const Collider3D::Shape& b);

} // namespace platform
