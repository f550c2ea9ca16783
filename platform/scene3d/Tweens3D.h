#pragma once
#include "platform/engine/Math.h"
#include "platform/scene3d/AnimationCurve.h"
#include "platform/tween/Tweens.h"

#include <functional>

namespace platform {

class SceneObject;

// An ease as a function from the linear fraction to the eased one.
using EaseFunction = std::function<float(float)>;

// Eases beyond the tween library's own, and a keyframed curve used as an ease.
struct Eases3D {
    // One of the tween library's eases as a function, for the rotation tweens below.
    static EaseFunction Of(Ease ease);
    static float OutElastic(float t);
    static float InBounce(float t);
    // Out and past the start once, ending at the start (0 at both ends).
    static float Shake(float t);
    static EaseFunction Curve(AnimationCurve curve);
};

// Rotation tweens of 3D objects, on top of the tween library: they target their object, so
// Tweens::CancelAll(object) stops them, and take the ease as a function (linear when empty).
class Tweens3D {
public:
    // Turns the local Euler angles to the target, each angle the way the numbers go (720 turns twice).
    static TweenHandle RotateLocal(SceneObject* object, Vec3 toEuler, float duration, EaseFunction ease = {});
    // Turns by degrees about an axis in the object's own space.
    static TweenHandle RotateAround(SceneObject* object, Vec3 axis, float degrees, float duration,
                                    EaseFunction ease = {});
    // Turns the yaw (about the world's vertical axis) to the value, keeping the other angles.
    static TweenHandle WorldYaw(SceneObject* object, float toDegrees, float duration, EaseFunction ease = {});
};

} // namespace platform
