#pragma once
#include "platform/engine/Singletons.h"

#include <type_traits>

namespace platform {

// The one shape of something that lives for the whole run (an instance slot, a loaded table, a token):
// made on first use, and put back by `reset` when the tests reset every singleton
// (Singletons::ResetAll). Each call site gets its own value, because each reset lambda has its own type;
// the reset therefore captures nothing.
// Use: Weak<PoolManager>& Slot() { return Singleton<Weak<PoolManager>>([](auto& slot) { slot.Reset(); }); }
template <class T, class Reset> T& Singleton(Reset) {
    static_assert(std::is_empty_v<Reset> && std::is_default_constructible_v<Reset>,
                  "the reset of a singleton captures nothing");
    static T value;
    static const bool registered = [] {
        Singletons::Register([] { Reset{}(value); });
        return true;
    }();
    (void)registered;
    return value;
}

} // namespace platform
