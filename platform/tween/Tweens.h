#pragma once
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class SceneObject;
using TweenId = std::uint64_t;

enum class LoopType { Restart, PingPong };

// A running tween, returned by the Tweens factories for chained settings:
//   Tweens::Scale(obj, {1, 1, 1}, 0.2f).SetEase(Ease::OutBounce).OnComplete([] { ... });
// Settings made in the same call chain apply from the first update. Values animated towards a target
// ("to" tweens) take their starting value when the tween starts, after its delay.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}

    TweenId Id() const { return id_; }
    bool IsActive() const;
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // count is the number of passes (1: once); -1 repeats for ever. A ping-pong pass goes one way.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs on real time instead of game time (menus while the game is paused).
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    // Ties the tween to an object: cancelled with CancelAll(object), dropped when the object is gone.
    TweenHandle& SetTarget(SceneObject* target);
    // Ties the tween to an owner: once the owner is gone the tween is dropped, and neither its steps
    // nor OnStart, OnUpdate or OnComplete run again (nor does a completing Cancel). Objects die only at
    // the end of a frame, so all of them may capture the owner's `this` without a check of their own.
    TweenHandle& SetOwner(Weak<void> owner);
    TweenHandle& OnStart(std::function<void()> callback);
    // Called after every applied step with the eased fraction.
    TweenHandle& OnUpdate(std::function<void(float)> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    void Cancel(bool callComplete = false) const;

private:
    TweenId id_ = 0;
};

// The tween engine. It installs itself into the current frame loop on first use and advances every
// tween once per frame in the tween phase. A tween of 0 seconds or less jumps to its end value on its
// first step (after its delay) and completes there.
class Tweens {
public:
    // A value animated from one number to another; the setter receives every value.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> set);
    static TweenHandle Value(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set);
    static TweenHandle Value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set);
    static TweenHandle Value(Color from, Color to, float duration, std::function<void(Color)> set);
    // A value animated from what the getter says when the tween starts.
    static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to,
                          float duration);
    static TweenHandle To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
    static TweenHandle To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
    static TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color to,
                          float duration);

    // Transform tweens; each one targets its object.
    static TweenHandle MoveLocal(SceneObject* object, Vec3 to, float duration);
    static TweenHandle MoveLocalX(SceneObject* object, float to, float duration);
    static TweenHandle MoveLocalY(SceneObject* object, float to, float duration);
    static TweenHandle Move(SceneObject* object, Vec3 to, float duration);
    static TweenHandle MoveX(SceneObject* object, float to, float duration);
    static TweenHandle MoveY(SceneObject* object, float to, float duration);
    static TweenHandle Scale(SceneObject* object, Vec3 to, float duration);
    static TweenHandle Scale(SceneObject* object, float to, float duration) {
        return Scale(object, {to, to, to}, duration);
    }
    // Turns the local rotation about z to the given angle, the long way if need be: 720 turns twice.
    static TweenHandle RotateZ(SceneObject* object, float toDegrees, float duration);
    static TweenHandle RotateAroundZ(SceneObject* object, float byDegrees, float duration);

    // A call after a delay (game time unless told otherwise). With an owner it runs only while the owner
    // lives (as SetOwner), so it may capture the owner's `this`. Without an owner it always runs, and so
    // does a call whose owner is already gone when it is made: make it from the owner's own code.
    static TweenHandle DelayedCall(float seconds, std::function<void()> call, Weak<void> owner = {});

    static void Cancel(TweenId id, bool callComplete = false);
    // Cancels every tween that targets the object. Returns how many were cancelled.
    static int CancelAll(SceneObject* object, bool callComplete = false);
    static bool IsTweening(TweenId id);
    static bool IsTweening(SceneObject* object);
    static std::size_t Count();
    static void Clear();

    // One step of every tween; the frame loop calls it.
    static void Update();
};

} // namespace platform
