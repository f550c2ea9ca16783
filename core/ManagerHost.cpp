/*
 * Holds one weak reference to the scene object that carries the managers: Object refills it when
 * nothing usable is left behind it, and Install overwrites it.
 */
#include "core/ManagerHost.h"

#include "platform/engine/Singleton.h"

namespace Quorvela {
namespace {
platform::Weak<platform::SceneObject>& Host() {
    return platform::Singleton<platform::Weak<platform::SceneObject>>(
        [](platform::Weak<platform::SceneObject>& host) { host.Reset(); });
}
} // namespace

platform::SceneObject& ManagerHost::Object() {
    auto& host = Host();
    // An object already being destroyed counts as gone, so no new manager is added to a dying
    // host.
    if (auto* object = host.Get(); object && !object->BeingDestroyed())
        return *object;
    platform::SceneObject* object = platform::SceneObject::Create("PageManager");
    object->DontDestroyOnLoad();
    host = object->WeakThis();
    return *object;
}

void ManagerHost::Install(platform::SceneObject* object) {
    // A null leaves the current host in place.
    if (!object)
        return;
    object->DontDestroyOnLoad();
    Host() = object->WeakThis();
}

} // namespace Quorvela
