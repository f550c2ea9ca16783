#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Quorvela {

// A multicast event whose handlers answer a bool: every handler is called, in the order they were
// added, and the last one's answer counts. Adding or removing handlers during a raise takes effect on
// the next raise, except that a handler removed during the raise is not called afterwards.
template <class... Args> class ResultEvent {
public:
    using Handler = std::function<bool(Args...)>;
    using Handle = std::uint64_t;

    Handle Add(Handler handler) {
        if (!handler)
            return 0;
        auto entry = std::make_shared<Entry>(Entry{++lastHandle_, std::move(handler), true});
        entries_.push_back(entry);
        return entry->handle;
    }
    void Remove(Handle handle) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [handle](const auto& e) { return e->handle == handle; });
        if (it == entries_.end())
            return;
        (*it)->alive = false;
        entries_.erase(it);
    }
    void Clear() {
        for (auto& entry : entries_)
            entry->alive = false;
        entries_.clear();
    }
    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

    // The last handler's answer; nothing when no handler ran.
    std::optional<bool> Invoke(Args... args) const {
        std::optional<bool> result;
        auto snapshot = entries_;
        for (auto& entry : snapshot)
            if (entry->alive)
                result = entry->handler(args...);
        return result;
    }

private:
    struct Entry {
        Handle handle;
        Handler handler;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    Handle lastHandle_ = 0;
};

} // namespace Quorvela
