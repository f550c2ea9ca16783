#pragma once
#include "platform/engine/Math.h"

namespace platform {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent. Rotation is kept as Euler
// angles in degrees; only the rotation about z takes part in composing world positions (the interface
// is flat; 3D objects compose their own matrices).
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    // A change is counted by the owner's ancestors (SceneObject::ChangesBelow).
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    // World rotation about z in degrees and world scale, composed through the parents.
    float WorldRotationZ() const;
    Vec3 LossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    SceneObject& Owner() const { return owner_; }

private:
    SceneObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
};

} // namespace platform
