/*
 * Drives a component's hooks and keeps their exceptions from reaching the engine. The Run methods
 * for Awake, OnEnable, OnDisable, Start and OnDestroy consult flags and set them before calling
 * the hook, so a repeated or nested call does nothing. The per-frame and application ones check no
 * flags and leave that choice to the caller. Tasks are tied to the component and end when it is
 * disabled or destroyed.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GuardedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskScheduler.h"

#include <exception>

namespace platform {

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}
const std::string& Component::Name() const {
    return object_->Name();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->ActiveInHierarchy();
}

void Component::NoteChange() {
    if (object_)
        object_->NoteChange();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    NoteChange();
    // On an inactive object only the flag changes; no hook runs here.
    if (!object_ || !object_->ActiveInHierarchy() || destroyed_)
        return;
    if (enabled) {
        if (!awoken_)
            RunAwake();
        // RunEnable checks the flags again because Awake may have changed them: if Awake calls
        // SetEnabled(false), OnEnable is skipped.
        RunEnable();
    } else {
        RunDisable();
    }
}

TaskHandle Component::StartTask(Task task) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("task not started: " + (object_ ? object_->Path() : std::string("?")) + " is inactive");
        return {};
    }
    // The condition holds a weak handle, so a task outliving its component finds null instead of a
    // dangling pointer. The raw `this` is the owner key that StopAllTasks passes to the scheduler.
    Weak<Component> self = WeakThis();
    return TaskScheduler::Instance().Start(
        std::move(task),
        [self] {
            auto* c = self.Get();
            return c && c->IsActiveAndEnabled() && !c->GetSceneObject().BeingDestroyed();
        },
        this, object_->Path());
}

void Component::StopAllTasks() {
    TaskScheduler::Instance().StopOwnedBy(this);
}

template <class F> void Component::Guarded(const char* hook, F&& f) {
    // As GuardedCall, but the object's path is built only when the hook fails: hooks run for every
    // component of an object that is shown or hidden, many times a frame in a recycling list.
    auto name = [&] { return std::string(hook) + " of " + (object_ ? object_->Path() : std::string("?")); };
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        Log::Write(LogLevel::Error, name() + " failed: " + e.what());
    } catch (...) {
        Log::Write(LogLevel::Error, name() + " failed with an unknown exception");
    }
}

void Component::RunAwake() {
    if (awoken_ || destroyed_)
        return;
    // Set before the hook and left set if it throws, so a failed Awake is not tried again.
    awoken_ = true;
    Guarded("Awake", [this] { Awake(); });
}

void Component::RunEnable() {
    if (enableCalled_ || destroyed_ || !enabled_)
        return;
    enableCalled_ = true;
    Guarded("OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable() {
    // Pairs each OnDisable with an earlier OnEnable; a component that was never enabled gets
    // neither.
    if (!enableCalled_)
        return;
    enableCalled_ = false;
    StopAllTasks();
    Guarded("OnDisable", [this] { OnDisable(); });
}

void Component::RunStart() {
    if (started_ || destroyed_)
        return;
    started_ = true;
    Guarded("Start", [this] { Start(); });
}

void Component::RunFixedUpdate() {
    Guarded("FixedUpdate", [this] { FixedUpdate(); });
}

void Component::RunUpdate() {
    Guarded("Update", [this] { Update(); });
}

void Component::RunLateUpdate() {
    Guarded("LateUpdate", [this] { LateUpdate(); });
}

void Component::RunDestroy() {
    if (destroyed_)
        return;
    RunDisable();
    destroyed_ = true;
    // OnDisable may have started a task while the component still counted as active. With
    // destroyed_ now set, StartTask refuses new ones, so none is left after this second stop.
    StopAllTasks();
    // OnDestroy goes only to a component that had its Awake, so it may rely on what Awake set up.
    if (awoken_)
        Guarded("OnDestroy", [this] { OnDestroy(); });
}

void Component::RunApplicationPause(bool paused) {
    Guarded("OnApplicationPause", [&] { OnApplicationPause(paused); });
}
void Component::RunApplicationFocus(bool focused) {
    Guarded("OnApplicationFocus", [&] { OnApplicationFocus(focused); });
}
void Component::RunApplicationQuit() {
    Guarded("OnApplicationQuit", [this] { OnApplicationQuit(); });
}

} // namespace platform
