#pragma once
#include "platform/engine/Task.h"
#include "platform/engine/Weak.h"

#include <memory>
#include <string>

namespace platform {

class SceneObject;
class Transform;

// Behaviour attached to a scene object. Hooks, in order: Awake (once, when the object is first active),
// OnEnable, Start (before the first Update), FixedUpdate at every fixed step (none, one or several a
// frame, before Update), Update, LateUpdate every frame while active and enabled,
// OnDisable, OnDestroy; application pause, focus and quit. An exception out of a hook is logged with the
// object's name and the frame goes on.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& GetSceneObject() const { return *object_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool Awoken() const { return awoken_; }
    bool Started() const { return started_; }

    // Runs the task at once to its first wait; it stops when this component is disabled or destroyed.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    template <class T = Component> Weak<T> WeakThis() {
        return Weak<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

    // Called by the engine only.
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunDestroy();
    void RunApplicationPause(bool paused);
    void RunApplicationFocus(bool focused);
    void RunApplicationQuit();

protected:
    Component() = default;
    // Something about this component that its object's ancestors lay out or cull by changed (what it
    // asks a layout for, whether it takes part).
    void NoteChange();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    template <class F> void Guarded(const char* hook, F&& f);

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
};

} // namespace platform
