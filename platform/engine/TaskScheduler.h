#pragma once
#include "platform/engine/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// One started task: its root coroutine and the coroutine of the chain that is waiting now.
class TaskRunner {
public:
    std::uint64_t id = 0;
    Task root;
    Task::Handle active;
    std::function<bool()> ownerAlive; // empty: the task has no owner
    const void* ownerKey = nullptr;
    std::string ownerName;
    bool running = false;
    bool stopRequested = false;
};

// Resumes started tasks once per frame when their waits are over. Owned by the frame loop.
class TaskScheduler {
public:
    static TaskScheduler& Instance();

    // Runs the task at once up to its first wait. ownerAlive is asked before every step; the task stops
    // when it answers false. ownerKey lets StopOwnedBy find the owner's tasks.
    TaskHandle Start(Task task, std::function<bool()> ownerAlive = {}, const void* ownerKey = nullptr,
                     std::string ownerName = {});
    void Stop(std::uint64_t id);
    void StopOwnedBy(const void* ownerKey);
    bool IsRunning(std::uint64_t id) const;
    std::size_t Count() const { return runners_.size(); }
    void Step();
    // Frame-loop use, after the layout: resumes the tasks waiting for the end of this frame (or of an
    // earlier one, when a frame ran no such step).
    void StepEndOfFrame();
    void Clear();

private:
    // Resumes the runner's active coroutine; removes it when done or stopped. Returns false when removed.
    bool Resume(TaskRunner& runner);
    bool Ready(const Task::Wait& wait) const;
    // Both steps: resumes every runner whose wait is over; endOfFrame picks the end-of-frame waits only.
    void StepRunners(bool endOfFrame);
    void Remove(std::uint64_t id);

    std::unordered_map<std::uint64_t, std::unique_ptr<TaskRunner>> runners_;
    std::vector<std::uint64_t> order_;
    std::uint64_t lastId_ = 0;
};

} // namespace platform
