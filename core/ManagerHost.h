#pragma once
#include "core/DebugLog.h"
#include "platform/engine/ComponentSlot.h"
#include "platform/engine/SceneObject.h"

#include <string>
#include <string_view>

namespace Quorvela {

// The scene object that carries the managers living for the whole run (the game-API client, the
// application object, ...): the page manager's object. Until the page manager installs its own, one named
// "PageManager" is made on first use. It is kept across scene loads.
class ManagerHost {
public:
    static platform::SceneObject& Object();
    // The page manager's object; the managers made after this live on it.
    static void Install(platform::SceneObject* object);

    // The run's one component of type T: added to the object, with its first-time line in the debug log,
    // when there is none.
    template <class T> static T& Instance(platform::ComponentSlot<T>& instance, std::string_view typeName) {
        if (auto* existing = instance.Get())
            return *existing;
        DebugLog::Log("<color=green>************************** This is the first time " +
                      std::string(typeName) + " is instantiated **************************</color>");
        auto* created = Object().AddComponent<T>();
        if (!instance.Alive())
            instance.Claim(*created, platform::SlotTaken::RemoveComponent);
        return *created;
    }
    // For the component's Awake: true when it is (now) the instance. An extra one removes only itself,
    // because the object also carries the other managers.
    template <class T> static bool Claim(platform::ComponentSlot<T>& instance, T& component) {
        return instance.Claim(component, platform::SlotTaken::RemoveComponent);
    }
};

} // namespace Quorvela
