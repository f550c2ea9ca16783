#include "platform/engine/Task.h"

#include "platform/engine/TaskScheduler.h"
#include "platform/engine/Time.h"

namespace platform {

std::coroutine_handle<>
Task::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> self) noexcept {
    auto& promise = self.promise();
    if (promise.parent) {
        if (promise.runner)
            promise.runner->active = promise.parent;
        return promise.parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Task::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto& promise = child.GetHandle().promise();
    promise.parent = parent;
    promise.runner = parent.promise().runner;
    parent.promise().wait = std::monostate{};
    if (promise.runner)
        promise.runner->active = child.GetHandle();
    return child.GetHandle();
}

void NextFrame::await_suspend(Task::Handle h) const noexcept {
    h.promise().wait = Task::WaitFrame{Time::FrameCount()};
}

void EndOfFrame::await_suspend(Task::Handle h) const noexcept {
    h.promise().wait = Task::WaitEndOfFrame{Time::FrameCount()};
}

void Seconds::await_suspend(Task::Handle h) const noexcept {
    h.promise().wait = Task::WaitGameTime{Time::TimeSinceStart() + seconds};
}

// Counted from the start of the frame, as game-time waits are: counted from the call, the work done in
// the frame before it would push the end past the start of the frame it falls in and cost a whole frame.
void RealSeconds::await_suspend(Task::Handle h) const noexcept {
    h.promise().wait = Task::WaitRealTime{Time::RealTimeAtFrameStart() + seconds};
}

void Until::await_suspend(Task::Handle h) const {
    h.promise().wait = Task::WaitUntil{ready};
}

void While::await_suspend(Task::Handle h) const {
    auto busyNow = busy;
    h.promise().wait = Task::WaitUntil{[busyNow] { return !busyNow(); }};
}

bool TaskHandle::IsRunning() const {
    return id_ != 0 && TaskScheduler::Instance().IsRunning(id_);
}

void TaskHandle::Stop() const {
    if (id_ != 0)
        TaskScheduler::Instance().Stop(id_);
}

} // namespace platform
