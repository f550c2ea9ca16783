#pragma once
#include "platform/scene3d/Math3D.h"

namespace platform {

class SceneObject;

enum class Space { Self, World };

// The 3D reading of a scene object's transform. The engine's Transform stays the one store of the pose
// (position, Euler degrees, scale), so the flat interface and tweens keep working on it; this view
// composes full 3D matrices through the parents and writes rotations back as Euler angles. It holds
// nothing, so make one wherever it is needed.
class Transform3D {
public:
    explicit Transform3D(SceneObject& object) : object_(object) {}

    Quaternion LocalRotation() const;
    void SetLocalRotation(Quaternion rotation);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 LossyScale() const;

    Matrix4 LocalMatrix() const;
    Matrix4 LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().MultiplyPoint(world); }

    Vec3 Forward() const { return Rotation().Rotate({0, 0, 1}); }
    Vec3 Up() const { return Rotation().Rotate({0, 1, 0}); }
    Vec3 Right() const { return Rotation().Rotate({1, 0, 0}); }

    // Turns by degrees about an axis given in the object's own space or in world space.
    void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    // Points +z at the world point, keeping y as near to the world up as it can.
    void LookAt(Vec3 target, Vec3 up = {0, 1, 0});
    // Moves under another parent (null: a root) keeping the world position, rotation and scale.
    void SetParentKeepingWorldPose(SceneObject* parent);

private:
    SceneObject& object_;
};

} // namespace platform
