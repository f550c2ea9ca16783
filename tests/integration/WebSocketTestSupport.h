/*
 * Records WebSocket events as they arrive on the socket's thread so that a test thread can wait
 * for them and inspect them. The handlers append entries under a mutex and signal a condition
 * variable, the waits re-check a predicate on each signal, and readers get copies.
 */
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/WebSocketClient.h"

namespace integration {

// Collects a socket's events from its thread; tests wait on it with a deadline.
class SocketEvents {
public:
    struct Entry {
        std::string kind; // "open", "message", "error", "close"
        std::string text; // message or error text, close reason
        int code = 0;
    };

    // The handlers are given by position: open, message, error, close. They capture this recorder,
    // so it must outlive the socket that holds them.
    platform::WebSocketHandlers Handlers() {
        return {[this] {
                    Add({"open", {}, 0});
                },
                [this](const std::string& text) {
                    Add({"message", text, 0});
                },
                [this](const std::string& text) {
                    Add({"error", text, 0});
                },
                [this](int code, const std::string& reason) {
                    Add({"close", reason, code});
                }};
    }

    // Waits until the predicate over all entries so far holds.
    bool WaitFor(const std::function<bool(const std::vector<Entry>&)>& done,
                 std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
        std::unique_lock lock(mutex_);
        // The predicate is tested before sleeping, so events that came earlier count. It runs with
        // the mutex held and must not call methods that lock it, such as Snapshot. The result is
        // false if it still fails at the timeout.
        return changed_.wait_for(lock, timeout, [&] { return done(entries_); });
    }
    bool WaitForCount(const std::string& kind, std::size_t count,
                      std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
        // More events may arrive before the waiter wakes, so reaching or passing the count is
        // enough. Counting starts at the last Clear.
        return WaitFor([&](const std::vector<Entry>& entries) { return Count(entries, kind) >= count; },
                       timeout);
    }

    std::vector<Entry> Snapshot() {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& e : Snapshot())
            if (e.kind == "message")
                texts.push_back(e.text);
        return texts;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

    // Takes no lock, which lets it run inside a wait's predicate as well as on a snapshot.
    static std::size_t Count(const std::vector<Entry>& entries, const std::string& kind) {
        std::size_t n = 0;
        for (const auto& e : entries)
            n += e.kind == kind ? 1 : 0;
        return n;
    }

private:
    void Add(Entry entry) {
        {
            std::lock_guard lock(mutex_);
            entries_.push_back(std::move(entry));
        }
        // Signalled after the lock is released, so a woken waiter can take the mutex straight
        // away.
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Entry> entries_;
};

} // namespace integration
