#include "ui/photo/PhotoShoot.h"

#include "platform/engine/Singletons.h"

namespace Quorvela {
namespace {

std::shared_ptr<PhotoShoot>& Slot() {
    static std::shared_ptr<PhotoShoot> service = [] {
        platform::Singletons::Register([] { Slot().reset(); });
        return std::shared_ptr<PhotoShoot>();
    }();
    return service;
}

} // namespace

PhotoShoot* PhotoShoot::Instance() {
    return Slot().get();
}

void PhotoShoot::Install(std::shared_ptr<PhotoShoot> service) {
    Slot() = std::move(service);
}

} // namespace Quorvela
