#pragma once
#include "platform/engine/Singleton.h"

#include <memory>
#include <utility>

namespace Quorvela {

// The slot of a hook that a later subsystem fills in: the hook type's own default (which only logs or
// does nothing) until something is installed. Tests install fakes; the slot is emptied again when the
// singletons are reset.
template <class Hook> class InstalledHook {
public:
    // The installed hook, or the default one.
    static std::shared_ptr<Hook> Current() {
        auto& slot = Slot();
        if (!slot)
            slot = std::make_shared<Hook>();
        return slot;
    }
    // Null goes back to the default.
    static void Install(std::shared_ptr<Hook> hook) { Slot() = std::move(hook); }

private:
    static std::shared_ptr<Hook>& Slot() {
        return platform::Singleton<std::shared_ptr<Hook>>([](std::shared_ptr<Hook>& slot) { slot.reset(); });
    }
};

} // namespace Quorvela
