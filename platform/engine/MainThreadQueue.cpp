/*
 * Collects work under a mutex and runs it in posting order. Drain swaps the whole deque out under
 * the lock and runs the items after releasing it, so an item can Post again without deadlocking,
 * and what it posts lands in the next batch.
 */
#include "platform/engine/MainThreadQueue.h"

#include "platform/engine/GuardedCall.h"
#include "platform/engine/Log.h"

#include <exception>
#include <string>

namespace platform {

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work)
        return;
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(items_);
    }
    for (auto& work : batch)
        GuardedCall("main-thread work", work);
    return batch.size();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
}

} // namespace platform
