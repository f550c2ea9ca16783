/*
 * Keeps the one shared picture service in a slot with its own reset; lookups return a plain
 * pointer that carries no ownership.
 */
#include "ui/photo/PhotoShoot.h"

#include "platform/engine/Singleton.h"

namespace Quorvela {
namespace {

std::shared_ptr<PhotoShoot>& Slot() {
    return platform::Singleton<std::shared_ptr<PhotoShoot>>(
        [](std::shared_ptr<PhotoShoot>& slot) { slot.reset(); });
}

} // namespace

PhotoShoot* PhotoShoot::Instance() {
    return Slot().get();
}

void PhotoShoot::Install(std::shared_ptr<PhotoShoot> service) {
    Slot() = std::move(service);
}

} // namespace Quorvela
