/*
 * Routes store lookup and installation to one shared slot, which creates a LocalSandboxStore when
 * a lookup finds it empty.
 */
#include "platform/services/StoreService.h"

#include "platform/services/LocalSandboxStore.h"
#include "platform/services/ServiceSlot.h"

namespace platform {

using StoreSlot = ServiceSlot<StoreService, LocalSandboxStore>;

StoreService& StoreService::Installed() {
    return StoreSlot::Installed();
}
void StoreService::Install(std::shared_ptr<StoreService> service) {
    StoreSlot::Install(std::move(service));
}

} // namespace platform
