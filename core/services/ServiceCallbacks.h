#pragma once
#include "platform/engine/GuardedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Quorvela {

// Runs one step of a service wrapper. A failure in it is logged under the wrapper's name and goes no
// further, so no failure of an outside service reaches the player or stops start-up.
template <class F> void RunGuarded(std::string_view wrapper, std::string_view step, F&& run) {
    platform::GuardedCall(std::string(wrapper) + ": " + std::string(step), std::forward<F>(run));
}

// A question to a service wrapper's service: the answer, or the fallback (logged like RunGuarded) when
// asking failed.
template <class T, class F>
T AskGuarded(std::string_view wrapper, std::string_view step, T fallback, F&& ask) {
    RunGuarded(wrapper, step, [&] { fallback = ask(); });
    return fallback;
}

// A completion for a service that may call back on any thread: its arguments are copied and the work
// runs on the main thread, and only while the owner still exists.
template <class F> auto OnMainThread(std::weak_ptr<const void> owner, F work) {
    return [owner = std::move(owner), work = std::move(work)](auto&&... args) {
        platform::MainThreadQueue::Instance().Post(
            [owner, work, values = std::make_tuple(std::decay_t<decltype(args)>(args)...)]() mutable {
                if (!owner.expired())
                    std::apply(work, values);
            });
    };
}

} // namespace Quorvela
