/*
 * Runs started coroutines and resumes them frame by frame once their waits are over. Start runs a
 * task to its first wait; Step and StepEndOfFrame then go through the runners in start order and
 * drop those whose owner is gone. A coroutine writes its next wait into its promise, and awaiting
 * a child moves the runner's active handle, so a step checks the innermost coroutine. runners_
 * owns the tasks, order_ keeps their sequence, and Remove changes both together.
 */
#include "platform/engine/TaskScheduler.h"

#include "platform/engine/GuardedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace platform {
namespace {
// A little slack so a wait of exactly n frames is not pushed to n + 1 by rounding.
constexpr double kTimeSlack = 1e-6;
} // namespace

TaskScheduler& TaskScheduler::Instance() {
    static TaskScheduler scheduler;
    return scheduler;
}

TaskHandle TaskScheduler::Start(Task task, std::function<bool()> ownerAlive, const void* ownerKey,
                                std::string ownerName) {
    if (!task.Valid() || task.Done())
        return {};
    auto runner = std::make_unique<TaskRunner>();
    // Ids start at 1, because 0 means an empty TaskHandle.
    runner->id = ++lastId_;
    runner->root = std::move(task);
    runner->active = runner->root.GetHandle();
    // Needed before the first resume: a child awaited there takes the runner from this promise and
    // becomes its active coroutine.
    runner->active.promise().runner = runner.get();
    runner->ownerAlive = std::move(ownerAlive);
    runner->ownerKey = ownerKey;
    runner->ownerName = std::move(ownerName);
    auto id = runner->id;
    auto* raw = runner.get();
    runners_.emplace(id, std::move(runner));
    order_.push_back(id);
    if (!Resume(*raw))
        return TaskHandle(id);
    return TaskHandle(id);
}

bool TaskScheduler::Resume(TaskRunner& runner) {
    // While this is set, Remove only marks the runner, so a task that stops itself is not
    // destroyed in the middle of its own call.
    runner.running = true;
    runner.active.resume();
    runner.running = false;
    auto& rootPromise = runner.root.GetHandle().promise();
    if (runner.stopRequested || runner.root.Done()) {
        // Looking at the root is enough: a child's exception is rethrown in its parent and climbs
        // to the root unless caught on the way.
        if (!runner.stopRequested && rootPromise.error)
            GuardedCall("task of " +
                            (runner.ownerName.empty() ? std::string("(no owner)") : runner.ownerName),
                        [&] { std::rethrow_exception(rootPromise.error); });
        Remove(runner.id);
        return false;
    }
    return true;
}

bool TaskScheduler::Ready(const Task::Wait& wait) const {
    if (std::holds_alternative<std::monostate>(wait))
        return true;
    if (auto* f = std::get_if<Task::WaitFrame>(&wait))
        return Time::FrameCount() > f->afterFrame;
    if (auto* g = std::get_if<Task::WaitGameTime>(&wait))
        return Time::TimeSinceStart() + kTimeSlack >= g->until;
    if (auto* r = std::get_if<Task::WaitRealTime>(&wait))
        return Time::RealTimeSinceStart() + kTimeSlack >= r->until;
    if (std::holds_alternative<Task::WaitEndOfFrame>(wait))
        return false; // only StepEndOfFrame resumes these
    auto& u = std::get<Task::WaitUntil>(wait);
    return !u.ready || u.ready();
}

void TaskScheduler::Step() {
    StepRunners(false);
}

void TaskScheduler::StepEndOfFrame() {
    StepRunners(true);
}

void TaskScheduler::StepRunners(bool endOfFrame) {
    // Tasks started during this step already ran to their first wait; they are stepped next time.
    auto ids = order_;
    for (auto id : ids) {
        // Looked up afresh, since a task resumed earlier in this pass may have stopped this one.
        auto it = runners_.find(id);
        if (it == runners_.end())
            continue;
        TaskRunner& runner = *it->second;
        if (runner.ownerAlive && !runner.ownerAlive()) {
            Remove(id);
            continue;
        }
        bool ready = false;
        const auto& wait = runner.active.promise().wait;
        const auto* end = std::get_if<Task::WaitEndOfFrame>(&wait);
        if (endOfFrame != (end != nullptr))
            continue;
        try {
            // An end-of-frame wait set in frame 10 is over in that frame's own end step (10 <=
            // 10). If the task then waits for the end of frame again, it goes on in the next end
            // step, as the pass holds each id once.
            ready = end ? end->frame <= Time::FrameCount() : Ready(wait);
        } catch (const std::exception& e) {
            Log::Error("task wait of " + runner.ownerName + " failed: " + e.what());
            Remove(id);
            continue;
        }
        if (ready)
            Resume(runner);
    }
}

void TaskScheduler::Remove(std::uint64_t id) {
    auto it = runners_.find(id);
    if (it == runners_.end())
        return;
    if (it->second->running) {
        // Destroying a coroutine while it runs is not allowed: it ends when it next waits.
        it->second->stopRequested = true;
        return;
    }
    auto runner = std::move(it->second);
    // Both tables forget the task before its coroutine is destroyed, so a destructor in it that
    // calls the scheduler finds them in agreement.
    runners_.erase(it);
    order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
    runner->root.Reset();
}

void TaskScheduler::Stop(std::uint64_t id) {
    Remove(id);
}

void TaskScheduler::StopOwnedBy(const void* ownerKey) {
    if (!ownerKey)
        return;
    // Collected first, because Remove edits order_.
    std::vector<std::uint64_t> owned;
    for (auto id : order_)
        if (runners_[id]->ownerKey == ownerKey)
            owned.push_back(id);
    for (auto id : owned)
        Remove(id);
}

bool TaskScheduler::IsRunning(std::uint64_t id) const {
    auto it = runners_.find(id);
    return it != runners_.end() && !it->second->stopRequested;
}

void TaskScheduler::Clear() {
    auto ids = order_;
    for (auto id : ids)
        Remove(id);
    runners_.clear();
    order_.clear();
}

} // namespace platform
