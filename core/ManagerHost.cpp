#include "core/ManagerHost.h"

#include "platform/engine/Singletons.h"

namespace Quorvela {
namespace {
platform::Weak<platform::SceneObject>& Host() {
    static platform::Weak<platform::SceneObject> host;
    static const bool registered = [] {
        platform::Singletons::Register([] { Host().Reset(); });
        return true;
    }();
    (void)registered;
    return host;
}
} // namespace

platform::SceneObject& ManagerHost::Object() {
    auto& host = Host();
    if (auto* object = host.Get(); object && !object->BeingDestroyed())
        return *object;
    platform::SceneObject* object = platform::SceneObject::Create("PageManager");
    object->DontDestroyOnLoad();
    host = object->WeakThis();
    return *object;
}

void ManagerHost::Install(platform::SceneObject* object) {
    if (!object)
        return;
    object->DontDestroyOnLoad();
    Host() = object->WeakThis();
}

} // namespace Quorvela
