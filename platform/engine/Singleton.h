#pragma once
#include "platform/engine/Singletons.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

// The one shape of something that lives for the whole run (an instance slot, a loaded table, a token,
// a module's state): made on first use, and put back by `reset` when the tests reset every singleton
// (Singletons::ResetAll). Each call site gets its own value, because each reset lambda has its own type;
// the reset therefore captures nothing and is handed the value.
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

// The same for the static fields of a type (its flags and hooks), which live outside any function: at
// namespace scope, registered as soon as the program holds the code, so a test that sets a field first
// still starts the next test clean.
// Use: [[maybe_unused]] const bool kFieldsReset = ResetBetweenTests([] { LoginState::isConnected = nullptr;
// });
inline bool ResetBetweenTests(std::function<void()> reset) {
    Singletons::Register(std::move(reset));
    return true;
}

} // namespace platform
