/*
 * Computes world poses by walking from an object up through its parents, and turns world poses
 * back into the local values the object stores. No matrix is cached, so a read reflects the
 * parents' current state and costs a walk to the root. Setters for world values take out the
 * parent's share first, so a parent moved afterwards carries the object along.
 */
#include "platform/scene3d/Transform3D.h"

#include "platform/engine/SceneObject.h"

namespace platform {

Quaternion Transform3D::LocalRotation() const {
    return Quaternion::Euler(object_.GetTransform().LocalEulerAngles());
}

void Transform3D::SetLocalRotation(Quaternion rotation) {
    object_.GetTransform().SetLocalEulerAngles(rotation.EulerAngles());
}

Quaternion Transform3D::Rotation() const {
    Quaternion q = LocalRotation();
    // Each parent goes on the left: for root A, child B and this object C the result is A * B * C.
    for (auto* p = object_.Parent(); p; p = p->Parent())
        q = Quaternion::Euler(p->GetTransform().LocalEulerAngles()) * q;
    return q;
}

void Transform3D::SetRotation(Quaternion world) {
    auto* parent = object_.Parent();
    // Solves parent * local = world for local.
    SetLocalRotation(parent ? Transform3D(*parent).Rotation().Inverse() * world : world);
}

Vec3 Transform3D::Position() const {
    auto* parent = object_.Parent();
    Vec3 local = object_.GetTransform().LocalPosition();
    return parent ? Transform3D(*parent).TransformPoint(local) : local;
}

void Transform3D::SetPosition(Vec3 world) {
    auto* parent = object_.Parent();
    object_.GetTransform().SetLocalPosition(parent ? Transform3D(*parent).InverseTransformPoint(world)
                                                   : world);
}

Vec3 Transform3D::LossyScale() const {
    return object_.GetTransform().LossyScale();
}

Matrix4 Transform3D::LocalMatrix() const {
    const auto& t = object_.GetTransform();
    return Matrix4::TRS(t.LocalPosition(), Quaternion::Euler(t.LocalEulerAngles()), t.LocalScale());
}

Matrix4 Transform3D::LocalToWorld() const {
    Matrix4 m = LocalMatrix();
    for (auto* p = object_.Parent(); p; p = p->Parent())
        m = Transform3D(*p).LocalMatrix() * m;
    return m;
}

void Transform3D::Rotate(Vec3 axis, float degrees, Space space) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // A turn on the right acts in the object's own axes, one on the left in the world's.
    if (space == Space::Self)
        SetLocalRotation(LocalRotation() * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform3D::Rotate(Vec3 euler, Space space) {
    Quaternion turn = Quaternion::Euler(euler);
    if (space == Space::Self)
        SetLocalRotation(LocalRotation() * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform3D::LookAt(Vec3 target, Vec3 up) {
    Vec3 forward = target - Position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (forward.Length() < 1e-6f)
        return;
    SetRotation(Quaternion::LookRotation(forward, up));
}

void Transform3D::SetParentKeepingWorldPose(SceneObject* parent) {
    // Position and rotation are computed through the current parent, so they must be read before
    // it changes.
    Vec3 position = Position();
    Quaternion rotation = Rotation();
    Vec3 scale = LossyScale();
    object_.SetParent(parent, false);
    SetPosition(position);
    SetRotation(rotation);
    Vec3 parentScale = parent ? parent->GetTransform().LossyScale() : Vec3{1, 1, 1};
    // World scale 3 under a parent of scale 2 gives 1.5; a zero parent axis takes the world value
    // undivided.
    auto safe = [](float a, float b) { return b == 0 ? a : a / b; };
    object_.GetTransform().SetLocalScale(
        {safe(scale.x, parentScale.x), safe(scale.y, parentScale.y), safe(scale.z, parentScale.z)});
}

} // namespace platform
