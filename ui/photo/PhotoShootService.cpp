/*
 * Stores a finder function rather than a studio: each lookup calls it afresh, and the result is
 * null when the finder is empty or itself returns null.
 */
#include "ui/photo/PhotoShootService.h"

#include "platform/engine/Singleton.h"

namespace Quorvela {
namespace {

std::function<PhotoShootService*()>& Finder() {
    return platform::Singleton<std::function<PhotoShootService*()>>(
        [](std::function<PhotoShootService*()>& finder) { finder = nullptr; });
}

} // namespace

PhotoShootService* PhotoShootService::Instance() {
    const auto& finder = Finder();
    return finder ? finder() : nullptr;
}

void PhotoShootService::Install(std::function<PhotoShootService*()> instance) {
    Finder() = std::move(instance);
}

} // namespace Quorvela
