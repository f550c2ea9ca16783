#pragma once
#include "platform/engine/Singletons.h"

#include <memory>
#include <utility>

namespace platform {

// Where the program keeps the one instance of an outside service: the program installs the device's
// implementation, tests a fake. Until something is installed, the local implementation (the service as
// a machine without it behaves) answers. Emptied again when the singletons are reset.
template <class Service, class Local> class ServiceSlot {
public:
    static Service& Installed() {
        RegisterReset();
        auto& slot = Slot();
        if (!slot)
            slot = std::make_shared<Local>();
        return *slot;
    }
    // Null goes back to the local implementation.
    static void Install(std::shared_ptr<Service> service) {
        RegisterReset();
        Slot() = std::move(service);
    }

private:
    static std::shared_ptr<Service>& Slot() {
        static std::shared_ptr<Service> slot;
        return slot;
    }
    static void RegisterReset() {
        static const bool registered = [] {
            Singletons::Register([] { Slot().reset(); });
            return true;
        }();
        (void)registered;
    }
};

} // namespace platform
