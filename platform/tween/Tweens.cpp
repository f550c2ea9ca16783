/*
 * Runs timed animations and delayed calls from one shared registry, stepped in the engine's Tween
 * frame phase. The factories end in Make, which hooks Update into the engine and stores a
 * TweenState under a new id; the handle's setters find the state again by that id. Update takes a
 * snapshot of the registry and passes each live tween to Advance, which waits out the delay, takes
 * the starting value and applies eased fractions until the passes are done. Cancelling sets a flag
 * as well as erasing the entry, because a running step still holds the state.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GuardedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <exception>
#include <map>

namespace platform {
namespace {

// Shared by the registry and the batch of a running Update, so a callback may cancel its own tween
// while Advance still works on it.
struct TweenState {
    TweenId id = 0;
    float duration = 0;
    float delay = 0;
    // Time within the current pass; each finished pass subtracts its duration.
    float elapsed = 0;
    Ease ease = Ease::Linear;
    // A negative count repeats until the tween is cancelled or its target or owner is gone.
    int loops = 1;
    int passesDone = 0;
    LoopType loopType = LoopType::Restart;
    bool reversed = false;
    bool ignoreTimeScale = false;
    bool started = false;
    bool cancelled = false;
    // Tells a tween that had no target from one whose target is gone; hasOwner does the same for
    // the owner.
    bool hasTarget = false;
    // Only compared by address, not dereferenced; liveness comes from target.
    SceneObject* targetKey = nullptr;
    Weak<SceneObject> target;
    bool hasOwner = false;
    Weak<void> owner;
    std::function<void()> begin;      // takes the starting value
    std::function<void(float)> apply; // applies an eased fraction
    std::function<void()> onStart;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
};

struct Registry {
    // Ordered by id, so tweens step in the order they were made.
    std::map<TweenId, std::shared_ptr<TweenState>> tweens;
    TweenId lastId = 0;
    std::uint64_t installedGeneration = 0;
};

Registry& R() {
    return Singleton<Registry>([](Registry&) { Tweens::Clear(); });
}

// Hooks Update in once per engine generation. Make calls this each time, so the first tween made
// under a new engine picks that engine up.
void Install() {
    auto& r = R();
    if (!Engine::HasCurrent())
        return;
    auto& engine = Engine::Current();
    if (r.installedGeneration == engine.Generation())
        return;
    r.installedGeneration = engine.Generation();
    r.tweens.clear(); // tweens of an earlier frame loop belong to a world that is gone
    engine.AddFrameHook(FramePhase::Tween, [] { Tweens::Update(); });
}

std::shared_ptr<TweenState> Find(TweenId id) {
    auto it = R().tweens.find(id);
    return it == R().tweens.end() ? nullptr : it->second;
}

template <class F> void Safely(const char* what, F&& f) {
    GuardedCall(std::string("tween ") + what, std::forward<F>(f));
}

// A tween with neither target nor owner counts as alive; with both, losing either one ends it.
bool Alive(const TweenState& t) {
    if (t.hasTarget && !t.target.Alive())
        return false;
    if (t.hasOwner && !t.owner.Alive())
        return false;
    return true;
}

void ApplyFraction(TweenState& t, float linear) {
    // Time is mirrored before easing, so the way back retraces the same curve: 0.25 into a
    // reversed pass eases 0.75.
    float fraction = t.reversed ? 1 - linear : linear;
    float eased = ApplyEase(t.ease, fraction);
    if (t.apply)
        Safely("step", [&] { t.apply(eased); });
    if (t.onUpdate)
        Safely("update callback", [&] { t.onUpdate(eased); });
}

// Advances one tween; returns false when it is finished.
bool Advance(TweenState& t, float dt) {
    if (!t.started) {
        // The frame that ends the delay hands its surplus to the first step: with a delay of 0.25
        // and frames of 0.1, the third leaves -0.05 and 0.05 is played. The small tolerance keeps
        // rounding from costing another frame.
        t.delay -= dt;
        if (t.delay > 1e-6f)
            return true;
        dt = std::max(0.0f, -t.delay);
        t.started = true;
        // The starting value is read after the delay, so changes made while waiting count. It must
        // come before the first apply, which interpolates from what was stored here.
        if (t.begin)
            Safely("start", t.begin);
        if (t.onStart)
            Safely("start callback", t.onStart);
        if (t.cancelled || !Alive(t))
            return false;
    }
    // Without a duration the end value is applied once and loops are ignored. Delayed calls take
    // this path.
    if (t.duration <= 0) {
        t.reversed = false;
        ApplyFraction(t, 1);
        if (t.onComplete && !t.cancelled)
            Safely("complete callback", t.onComplete);
        return false;
    }
    t.elapsed += dt;
    // A long frame can finish several passes: with duration 1, elapsed 2.3 applies the end of two
    // passes and goes on at 0.3, if the loop count allows. A reversed pass ends at the starting
    // value, since ApplyFraction turns 1 into 0.
    while (t.elapsed + 1e-6f >= t.duration) {
        ApplyFraction(t, 1);
        if (t.cancelled || !Alive(t))
            return false;
        ++t.passesDone;
        if (t.loops >= 0 && t.passesDone >= t.loops) {
            // The tween is still in the registry while this runs; Update erases it afterwards.
            if (t.onComplete)
                Safely("complete callback", t.onComplete);
            return false;
        }
        t.elapsed = std::max(0.0f, t.elapsed - t.duration);
        if (t.loopType == LoopType::PingPong)
            t.reversed = !t.reversed;
    }
    ApplyFraction(t, t.elapsed / t.duration);
    return !t.cancelled;
}

// Ids start at 1, which leaves 0 for a handle without a tween. Nothing is applied yet, so the
// caller can still chain setters before the first step.
TweenHandle Make(float duration, std::function<void()> begin, std::function<void(float)> apply) {
    Install();
    auto t = std::make_shared<TweenState>();
    t->id = ++R().lastId;
    t->duration = duration;
    t->begin = std::move(begin);
    t->apply = std::move(apply);
    R().tweens.emplace(t->id, t);
    return TweenHandle(t->id);
}

template <class T> TweenHandle MakeValue(T from, T to, float duration, std::function<void(T)> set) {
    return Make(duration, nullptr, [from, to, set = std::move(set)](float k) {
        if (set)
            set(Lerp(from, to, k));
    });
}

template <class T>
TweenHandle MakeTo(std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    auto from = std::make_shared<T>();
    return Make(
        duration, [from, get = std::move(get)] { *from = get ? get() : T{}; },
        [from, to, set = std::move(set)](float k) {
            if (set)
                set(Lerp(*from, to, k));
        });
}

// Tweens a property of a scene object through a weak reference. get reads the start when the tween
// begins and target derives the end from it, which allows fixed and relative ends alike. A null
// object gives an empty handle.
template <class T>
TweenHandle MakeOn(SceneObject* object, float duration, std::function<T(SceneObject&)> get,
                   std::function<void(SceneObject&, T)> set, std::function<T(T)> target) {
    if (!object)
        return {};
    Weak<SceneObject> weak = object->WeakThis();
    auto from = std::make_shared<T>();
    auto end = std::make_shared<T>();
    auto handle = Make(
        duration,
        [weak, from, end, get, target] {
            if (auto* o = weak.Get()) {
                *from = get(*o);
                *end = target(*from);
            }
        },
        [weak, from, end, set](float k) {
            if (auto* o = weak.Get())
                set(*o, Lerp(*from, *end, k));
        });
    return handle.SetTarget(object);
}

// target receives the start position in the chosen space, so a single-axis move can keep the other
// two coordinates.
TweenHandle MakeTransform(SceneObject* object, float duration, bool world, std::function<Vec3(Vec3)> target) {
    return MakeOn<Vec3>(
        object, duration,
        [world](SceneObject& o) {
            return world ? o.GetTransform().Position() : o.GetTransform().LocalPosition();
        },
        [world](SceneObject& o, Vec3 v) {
            if (world)
                o.GetTransform().SetPosition(v);
            else
                o.GetTransform().SetLocalPosition(v);
        },
        std::move(target));
}
} // namespace

bool TweenHandle::IsActive() const {
    return Tweens::IsTweening(id_);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    // A finished or cancelled id finds nothing, so this and the other setters then do nothing and
    // chaining still works.
    if (auto t = Find(id_))
        t->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto t = Find(id_); t && !t->started)
        t->delay = seconds;
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto t = Find(id_)) {
        // Any negative count becomes -1, and 0 becomes a single pass.
        t->loops = count < 0 ? -1 : std::max(1, count);
        t->loopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (auto t = Find(id_))
        t->ignoreTimeScale = ignore;
    return *this;
}
TweenHandle& TweenHandle::SetTarget(SceneObject* target) {
    // Changes what the tween's life depends on and what CancelAll matches, not the object its step
    // writes to.
    if (auto t = Find(id_); t && target) {
        t->hasTarget = true;
        t->targetKey = target;
        t->target = target->WeakThis();
    }
    return *this;
}
TweenHandle& TweenHandle::SetOwner(Weak<void> owner) {
    if (auto t = Find(id_)) {
        t->hasOwner = true;
        t->owner = std::move(owner);
    }
    return *this;
}
TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    if (auto t = Find(id_))
        t->onStart = std::move(callback);
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> callback) {
    if (auto t = Find(id_))
        t->onUpdate = std::move(callback);
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto t = Find(id_))
        t->onComplete = std::move(callback);
    return *this;
}
void TweenHandle::Cancel(bool callComplete) const {
    Tweens::Cancel(id_, callComplete);
}

TweenHandle Tweens::Value(float from, float to, float d, std::function<void(float)> set) {
    return MakeValue(from, to, d, std::move(set));
}
TweenHandle Tweens::Value(Vec2 from, Vec2 to, float d, std::function<void(Vec2)> set) {
    return MakeValue(from, to, d, std::move(set));
}
TweenHandle Tweens::Value(Vec3 from, Vec3 to, float d, std::function<void(Vec3)> set) {
    return MakeValue(from, to, d, std::move(set));
}
TweenHandle Tweens::Value(Color from, Color to, float d, std::function<void(Color)> set) {
    return MakeValue(from, to, d, std::move(set));
}
TweenHandle Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float d) {
    return MakeTo(std::move(get), std::move(set), to, d);
}
TweenHandle Tweens::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float d) {
    return MakeTo(std::move(get), std::move(set), to, d);
}
TweenHandle Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float d) {
    return MakeTo(std::move(get), std::move(set), to, d);
}
TweenHandle Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float d) {
    return MakeTo(std::move(get), std::move(set), to, d);
}

TweenHandle Tweens::MoveLocal(SceneObject* o, Vec3 to, float d) {
    return MakeTransform(o, d, false, [to](Vec3) { return to; });
}
TweenHandle Tweens::MoveLocalX(SceneObject* o, float to, float d) {
    return MakeTransform(o, d, false, [to](Vec3 f) { return Vec3{to, f.y, f.z}; });
}
TweenHandle Tweens::MoveLocalY(SceneObject* o, float to, float d) {
    return MakeTransform(o, d, false, [to](Vec3 f) { return Vec3{f.x, to, f.z}; });
}
TweenHandle Tweens::Move(SceneObject* o, Vec3 to, float d) {
    return MakeTransform(o, d, true, [to](Vec3) { return to; });
}
TweenHandle Tweens::MoveX(SceneObject* o, float to, float d) {
    return MakeTransform(o, d, true, [to](Vec3 f) { return Vec3{to, f.y, f.z}; });
}
TweenHandle Tweens::MoveY(SceneObject* o, float to, float d) {
    return MakeTransform(o, d, true, [to](Vec3 f) { return Vec3{f.x, to, f.z}; });
}
TweenHandle Tweens::Scale(SceneObject* o, Vec3 to, float d) {
    return MakeOn<Vec3>(
        o, d, [](SceneObject& s) { return s.GetTransform().LocalScale(); },
        [](SceneObject& s, Vec3 v) { s.GetTransform().SetLocalScale(v); }, [to](Vec3) { return to; });
}
namespace {
// Angles are plain numbers with no wrapping here: turning by 30 from 350 aims at 380. x and y are
// read again at each step, so only z is replaced.
TweenHandle MakeRotation(SceneObject* o, float d, std::function<float(float)> target) {
    return MakeOn<float>(
        o, d, [](SceneObject& s) { return s.GetTransform().LocalEulerAngles().z; },
        [](SceneObject& s, float z) {
            auto e = s.GetTransform().LocalEulerAngles();
            s.GetTransform().SetLocalEulerAngles({e.x, e.y, z});
        },
        std::move(target));
}
} // namespace

TweenHandle Tweens::RotateZ(SceneObject* o, float toDegrees, float d) {
    return MakeRotation(o, d, [toDegrees](float) { return toDegrees; });
}
TweenHandle Tweens::RotateAroundZ(SceneObject* o, float byDegrees, float d) {
    return MakeRotation(o, d, [byDegrees](float from) { return from + byDegrees; });
}

// The call is the complete callback of a tween with no duration, so even with 0 seconds it waits
// for an Update. It counts scaled time unless the handle is set to ignore the time scale.
TweenHandle Tweens::DelayedCall(float seconds, std::function<void()> call, Weak<void> owner) {
    // A call for an owner that is already gone never runs, as one whose owner goes later does not.
    if (!owner.Empty() && !owner.Alive())
        return {};
    const bool owned = !owner.Empty();
    auto handle = Make(0.0f, nullptr, nullptr);
    if (auto t = Find(handle.Id()))
        t->delay = seconds;
    handle.OnComplete(std::move(call));
    // Set only when an owner was given, because hasOwner makes the call depend on that owner being
    // alive.
    if (owned)
        handle.SetOwner(std::move(owner));
    return handle;
}

void Tweens::Cancel(TweenId id, bool callComplete) {
    auto t = Find(id);
    if (!t)
        return;
    // The flag stops a step that is still running, and erasing first means the callback sees the
    // tween as inactive. A gone target or owner suppresses the callback even when it was asked
    // for.
    t->cancelled = true;
    R().tweens.erase(id);
    if (callComplete && t->onComplete && Alive(*t))
        Safely("complete callback", t->onComplete);
}

int Tweens::CancelAll(SceneObject* object, bool callComplete) {
    if (!object)
        return 0;
    // Ids are gathered first because Cancel erases from the map and its callbacks may add or
    // remove tweens.
    std::vector<TweenId> ids;
    for (auto& [id, t] : R().tweens)
        if (t->hasTarget && t->targetKey == object)
            ids.push_back(id);
    for (auto id : ids)
        Cancel(id, callComplete);
    return static_cast<int>(ids.size());
}

bool Tweens::IsTweening(TweenId id) {
    return id != 0 && Find(id) != nullptr;
}

bool Tweens::IsTweening(SceneObject* object) {
    if (!object)
        return false;
    // The address alone is not enough: a tween can outlast its target until the next Update, and a
    // new object may get the same address.
    for (auto& [id, t] : R().tweens)
        if (t->hasTarget && t->targetKey == object && t->target.Alive())
            return true;
    return false;
}

std::size_t Tweens::Count() {
    return R().tweens.size();
}

void Tweens::Clear() {
    // When a tween callback calls Clear, the batch in Update still holds these states and skips
    // them by this flag. No complete callbacks run.
    for (auto& [id, t] : R().tweens)
        t->cancelled = true;
    R().tweens.clear();
}

void Tweens::Update() {
    auto& tweens = R().tweens;
    if (tweens.empty())
        return;
    // Tweens made during this step start on the next one.
    std::vector<std::shared_ptr<TweenState>> batch;
    batch.reserve(tweens.size());
    for (auto& [id, t] : tweens)
        batch.push_back(t);
    for (auto& t : batch) {
        if (t->cancelled)
            continue;
        bool keep =
            Alive(*t) && Advance(*t, t->ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        // Does nothing when a callback has already removed the entry.
        if (!keep)
            tweens.erase(t->id);
    }
}

} // namespace platform
