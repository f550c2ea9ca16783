#pragma once
#include "platform/engine/SceneObject.h"
#include "platform/engine/Weak.h"

#include <string>

namespace platform {

// What a manager component that finds its slot taken does: it removes its whole object when the manager
// owns its object, or only itself where the object carries other managers too; a device service's extra
// one stays, unreached.
enum class SlotTaken { RemoveObject, RemoveComponent, Stay };

// The one live component of a manager type, which the type's static accessors reach. The component
// claims the slot in Awake and lets go of it in OnDestroy. Keep it in a Singleton, so it empties between
// tests:  ComponentSlot<PoolManager>& Slot() { return Singleton<ComponentSlot<PoolManager>>(
//                                                  [](auto& slot) { slot.Reset(); }); }
template <class T> class ComponentSlot {
public:
    T* Get() const { return instance_.Get(); }
    bool Alive() const { return instance_.Alive(); }
    bool Holds(const T& component) const { return instance_.Get() == &component; }

    // For Awake: true when the component is (now) the instance; otherwise it removes itself as told.
    bool Claim(T& component, SlotTaken taken) {
        if (instance_.Alive() && !Holds(component)) {
            if (taken == SlotTaken::RemoveObject)
                component.GetSceneObject().Destroy();
            else if (taken == SlotTaken::RemoveComponent)
                component.GetSceneObject().DestroyComponent(&component);
            return false;
        }
        instance_ = component.template WeakThis<T>();
        return true;
    }
    // For a manager that makes its own object on first use: the instance, made on a new object of this
    // name (kept across scene loads) when there is none.
    T& GetOrCreate(const std::string& objectName) {
        if (auto* existing = Get())
            return *existing;
        auto* object = SceneObject::Create(objectName);
        object->DontDestroyOnLoad();
        auto* created = object->template AddComponent<T>();
        if (!Alive())
            instance_ = created->template WeakThis<T>();
        return *created;
    }
    // For OnDestroy: true when the component was the instance.
    bool Release(const T& component) {
        if (!Holds(component))
            return false;
        instance_.Reset();
        return true;
    }
    void Reset() { instance_.Reset(); }

private:
    Weak<T> instance_;
};

} // namespace platform
