#pragma once
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

// Work handed to the main thread from other threads (WebSocket events, service completions).
// Post may be called from any thread; the engine drains the queue once per frame on the main thread.
class MainThreadQueue {
public:
    static MainThreadQueue& Instance();

    void Post(std::function<void()> work);
    // Runs everything posted before the call; work posted while draining waits for the next drain.
    // Returns how many items ran.
    std::size_t Drain();
    std::size_t Pending() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> items_;
};

} // namespace platform
