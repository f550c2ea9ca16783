/*
 * Keeps one instance alive across scene changes and ends the process when that instance is
 * destroyed on Android.
 */
#include "client/startup/IapApplicationQuitTempFix.h"

#include "platform/engine/ComponentSlot.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"

#include <cstdlib>

namespace Quorvela {
namespace {
platform::ComponentSlot<IapApplicationQuitTempFix>& Slot() {
    return platform::Singleton<platform::ComponentSlot<IapApplicationQuitTempFix>>([](auto& slot) { slot.Reset(); });
}
} // namespace

IapApplicationQuitTempFix* IapApplicationQuitTempFix::Instance() {
    return Slot().Get();
}

void IapApplicationQuitTempFix::Awake() {
    if (Slot().Claim(*this, platform::SlotTaken::RemoveObject))
        GetSceneObject().DontDestroyOnLoad();
}

void IapApplicationQuitTempFix::OnDestroy() {
    // Release comes first, so the slot is freed on each platform. A duplicate that is removed does
    // not hold the slot and so must not end the process.
    if (Slot().Release(*this) && EndsProcessOn(platform::DeviceInfo::RuntimePlatformName()))
        std::exit(0);
}

} // namespace Quorvela
