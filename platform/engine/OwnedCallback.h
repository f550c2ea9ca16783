#pragma once
#include "platform/engine/Weak.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

// The one way to bind a callback to its owner (a screen, a component, a manager). It runs only while
// its owner lives, so the body may capture `this` and needs no liveness check of its own: objects are
// destroyed only at the end of a frame, so an owner alive when the call starts stays alive through it.
// A callback made without an owner (a free function) always runs.
// Use: replies, button handlers and event handlers that may outlive the object that made them.
template <class... Args> class OwnedCallback {
public:
    OwnedCallback() = default;
    OwnedCallback(std::nullptr_t) {}

    // A free callback.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, OwnedCallback> &&
             !std::is_same_v<std::decay_t<F>, std::nullptr_t> && std::is_invocable_v<F&, Args...>)
        OwnedCallback(F callback)
        : callback_(std::move(callback)) {}

    // A callback that belongs to the owner.
    template <class T, class F>
    OwnedCallback(const Weak<T>& owner, F callback)
        : callback_(std::move(callback)), owner_(std::shared_ptr<const void>(owner.Lock())), owned_(true) {}
    template <class T, class F>
    OwnedCallback(const std::weak_ptr<T>& owner, F callback)
        : callback_(std::move(callback)), owner_(std::shared_ptr<const void>(owner.lock())), owned_(true) {}
    template <class T, class F>
    OwnedCallback(const std::shared_ptr<T>& owner, F callback)
        : callback_(std::move(callback)), owner_(std::shared_ptr<const void>(owner)), owned_(true) {}

    // A callback is set (it may still belong to an owner that is gone).
    explicit operator bool() const { return static_cast<bool>(callback_); }
    bool HasOwner() const { return owned_; }
    // Belongs to an owner that no longer exists.
    bool OwnerGone() const { return owned_ && owner_.expired(); }

    // Calls it when it is set and its owner (if any) exists; answers whether it was called.
    bool operator()(Args... args) const {
        if (!callback_ || OwnerGone())
            return false;
        callback_(std::forward<Args>(args)...);
        return true;
    }

private:
    std::function<void(Args...)> callback_;
    std::weak_ptr<const void> owner_;
    bool owned_ = false;
};

} // namespace platform
