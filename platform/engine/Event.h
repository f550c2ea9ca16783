#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Handle of one subscription; zero means none.
using EventHandle = std::uint64_t;

class ScopedSubscription;

// A multicast event. Handlers added or removed while the event is raised take effect on the next raise;
// a handler removed during a raise is not called afterwards. Raising an event with no handlers does nothing.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventHandle Add(Handler handler) {
        if (!handler)
            return 0;
        auto entry = std::make_shared<Entry>(Entry{++lastHandle_, std::move(handler), true});
        entries_.push_back(entry);
        return entry->handle;
    }
    EventHandle operator+=(Handler handler) { return Add(std::move(handler)); }
    // Adds the handler for as long as the returned subscription lives (kept as a member: what starts in
    // OnEnable is reset in OnDisable, what starts in Awake goes with the component). The event must
    // outlive the subscription.
    [[nodiscard]] ScopedSubscription Subscribe(Handler handler);

    void Remove(EventHandle handle) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [handle](const auto& e) { return e->handle == handle; });
        if (it == entries_.end())
            return;
        (*it)->alive = false;
        entries_.erase(it);
    }
    void Clear() {
        for (auto& e : entries_)
            e->alive = false;
        entries_.clear();
    }
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    void Invoke(Args... args) const {
        if (entries_.empty())
            return;
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e->alive)
                e->handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        EventHandle handle;
        Handler handler;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    EventHandle lastHandle_ = 0;
};

// Removes its subscription when it is destroyed or reset. Made by Event::Subscribe.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    template <class... Args>
    ScopedSubscription(Event<Args...>& event, EventHandle handle)
        : remove_([&event, handle] { event.Remove(handle); }) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept : remove_(std::exchange(other.remove_, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            remove_ = std::exchange(other.remove_, {});
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }
    void Reset() {
        if (remove_)
            std::exchange(remove_, {})();
    }
    // Holds a subscription (Reset lets it go).
    bool Active() const { return static_cast<bool>(remove_); }

private:
    std::function<void()> remove_;
};

template <class... Args> ScopedSubscription Event<Args...>::Subscribe(Handler handler) {
    const EventHandle handle = Add(std::move(handler));
    if (handle == 0)
        return {};
    return ScopedSubscription(*this, handle);
}

} // namespace platform
