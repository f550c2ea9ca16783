#pragma once
#include "platform/engine/Singleton.h"

#include <memory>
#include <utility>

namespace platform {

// Where the program keeps the one instance of an outside service: the program installs the device's
// implementation, tests a fake. Until something is installed, the local implementation (the service as
// a machine without it behaves) answers. Emptied again when the singletons are reset.
template <class Service, class Local> class ServiceSlot {
public:
    static Service& Installed() {
        auto& slot = Slot();
        if (!slot)
            slot = std::make_shared<Local>();
        return *slot;
    }
    // Null goes back to the local implementation.
    static void Install(std::shared_ptr<Service> service) { Slot() = std::move(service); }

private:
    static std::shared_ptr<Service>& Slot() {
        return Singleton<std::shared_ptr<Service>>([](std::shared_ptr<Service>& slot) { slot.reset(); });
    }
};

} // namespace platform
