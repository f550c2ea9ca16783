/*
 * Builds rotation tweens from one linear 0-to-1 tween whose callback eases the fraction and writes
 * a rotation computed from a remembered start. The start sits in a shared optional that the first
 * step fills, so copies of the callback agree on it. Later steps work from that start and not from
 * the previous step, so rounding does not build up over a long tween.
 */
#include "platform/scene3d/Tweens3D.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Transform3D.h"

#include <cmath>
#include <memory>
#include <optional>

namespace platform {
namespace {
constexpr float kPi = 3.14159265358979f;

// Runs a linear 0-to-1 tween on the object and hands the eased fraction to apply.
TweenHandle Drive(SceneObject* object, float duration, EaseFunction ease, std::function<void(float)> apply) {
    auto weak = object ? object->WeakThis() : Weak<SceneObject>();
    auto handle = Tweens::Value(0.0f, 1.0f, duration,
                                [weak, ease = std::move(ease), apply = std::move(apply)](float t) {
                                    // The callbacks passed in use the raw object pointer, so they
                                    // must run only behind this check. An empty ease would throw
                                    // when called, hence the linear fallback.
                                    if (weak.Alive())
                                        apply(ease ? ease(t) : t);
                                });
    if (object)
        handle.SetTarget(object);
    return handle;
}
} // namespace

EaseFunction Eases3D::Of(Ease ease) {
    return [ease](float t) { return ApplyEase(ease, t); };
}

float Eases3D::OutElastic(float t) {
    return ApplyEase(Ease::OutElastic, t);
}

float Eases3D::InBounce(float t) {
    return 1 - ApplyEase(Ease::OutBounce, 1 - t);
}

float Eases3D::Shake(float t) {
    if (t <= 0 || t >= 1)
        return 0;
    // Gives 0.75 at a quarter, 0 at half and -0.25 at three quarters: the swing back is weaker.
    return std::sin(2 * kPi * t) * (1 - t);
}

EaseFunction Eases3D::Curve(AnimationCurve curve) {
    return [curve = std::move(curve)](float t) { return curve.Evaluate(t); };
}

TweenHandle Tweens3D::RotateLocal(SceneObject* object, Vec3 to, float duration, EaseFunction ease) {
    // The start is read when the tween first steps, after any delay.
    auto from = std::make_shared<std::optional<Vec3>>();
    return Drive(object, duration, std::move(ease), [object, to, from](float t) {
        auto& transform = object->GetTransform();
        if (!*from)
            *from = transform.LocalEulerAngles();
        // The plain numbers are blended, so 350 to 10 passes 180 at the midpoint.
        transform.SetLocalEulerAngles(Lerp(**from, to, t));
    });
}

TweenHandle Tweens3D::RotateAround(SceneObject* object, Vec3 axis, float degrees, float duration,
                                   EaseFunction ease) {
    auto from = std::make_shared<std::optional<Quaternion>>();
    return Drive(object, duration, std::move(ease), [object, axis, degrees, from](float t) {
        Transform3D transform(*object);
        if (!*from)
            *from = transform.LocalRotation();
        // Multiplying on the right turns about the object's own axis as it stood at the start.
        transform.SetLocalRotation(**from * Quaternion::AngleAxis(degrees * t, axis));
    });
}

TweenHandle Tweens3D::WorldYaw(SceneObject* object, float to, float duration, EaseFunction ease) {
    auto from = std::make_shared<std::optional<Vec3>>();
    return Drive(object, duration, std::move(ease), [object, to, from](float t) {
        Transform3D transform(*object);
        if (!*from)
            *from = transform.Rotation().EulerAngles();
        // From 350 to 10, delta is 20 and the yaw ends at 370, the same heading.
        Vec3 e = **from;
        // The nearer way round to the target yaw.
        float delta = std::remainder(to - e.y, 360.0f);
        transform.SetRotation(Quaternion::Euler({e.x, e.y + delta * t, e.z}));
    });
}

} // namespace platform
