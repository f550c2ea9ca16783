/*
 * Converts positions between an object's local space and the world by walking up its parents. Only
 * the z angle turns points; the x and y angles are stored but not applied. Nothing is cached, so
 * each query reads the current values of the whole parent chain, and the setters report real
 * changes to the owner.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/SceneObject.h"

#include <cmath>

namespace platform {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vec3 RotateZ(Vec3 v, float degrees) {
    if (degrees == 0)
        return v;
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Sets a part of the transform; a change is counted by the owner's ancestors.
void Assign(SceneObject& owner, Vec3& part, Vec3 value) {
    // Compared before the assignment, since part refers to the stored value that is about to be
    // overwritten.
    const bool changed = !(part == value);
    part = value;
    if (changed)
        owner.NoteChange();
}
} // namespace

void Transform::SetLocalPosition(Vec3 p) {
    Assign(owner_, localPosition_, p);
}
void Transform::SetLocalEulerAngles(Vec3 e) {
    Assign(owner_, localEuler_, e);
}
void Transform::SetLocalScale(Vec3 s) {
    Assign(owner_, localScale_, s);
}

float Transform::WorldRotationZ() const {
    float z = localEuler_.z;
    for (auto* p = owner_.Parent(); p; p = p->Parent())
        z += p->GetTransform().localEuler_.z;
    return z;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    for (auto* p = owner_.Parent(); p; p = p->Parent()) {
        auto ps = p->GetTransform().localScale_;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    // Scale, then rotation, then offset: with scale 2, angle 90 and position (5, 0, 0), the point
    // (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
    Vec3 inParent = RotateZ(scaled, localEuler_.z) + localPosition_;
    auto* parent = owner_.Parent();
    return parent ? parent->GetTransform().TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    auto* parent = owner_.Parent();
    // Undoes TransformPoint in reverse order, so the outermost parent is taken off first.
    Vec3 inParent = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
    Vec3 v = RotateZ(inParent - localPosition_, -localEuler_.z);
    // An axis scaled to 0 has no inverse; it yields 0 instead of infinity or NaN.
    auto safe = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safe(v.x, localScale_.x), safe(v.y, localScale_.y), safe(v.z, localScale_.z)};
}

Vec3 Transform::Position() const {
    auto* parent = owner_.Parent();
    return parent ? parent->GetTransform().TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    auto* parent = owner_.Parent();
    SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(world) : world);
}

} // namespace platform
