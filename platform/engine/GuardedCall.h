#pragma once
#include "platform/engine/Log.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Runs work whose failure must not stop its caller: a throw is logged as "<name> failed: <reason>" at
// the given level and the caller goes on. Answers whether the work ran to its end.
// Use: one step of a frame, a hook or a service call that is logged and skipped when it throws.
template <class F> bool GuardedCall(std::string_view name, F&& work, LogLevel level = LogLevel::Error) {
    try {
        std::forward<F>(work)();
        return true;
    } catch (const std::exception& e) {
        Log::Write(level, std::string(name) + " failed: " + e.what());
    } catch (...) {
        Log::Write(level, std::string(name) + " failed with an unknown exception");
    }
    return false;
}

} // namespace platform
