#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace platform {

class TaskRunner;

// Step-wise work as a coroutine. A task is started on a component (Component::StartTask) or on the
// engine; it runs at once up to its first wait and is then resumed by the frame loop once the wait is
// over. Waits: co_await NextFrame(), EndOfFrame() (later in the same frame, once its updates, tweens
// and layout are done, before it is drawn), Seconds(s) (game time), RealSeconds(s) (both counted from the
// start of the current frame), Until(predicate), While(predicate), or another Task (which starts at once; the
// caller goes on when it ends, and an exception thrown in it comes out of the co_await).
class Task {
public:
    struct WaitFrame {
        long afterFrame;
    };
    struct WaitGameTime {
        double until;
    };
    struct WaitRealTime {
        double until;
    };
    struct WaitUntil {
        std::function<bool()> ready;
    };
    struct WaitEndOfFrame {
        long frame;
    };
    using Wait =
        std::variant<std::monostate, WaitFrame, WaitGameTime, WaitRealTime, WaitUntil, WaitEndOfFrame>;

    struct promise_type {
        Wait wait;
        std::exception_ptr error;
        std::coroutine_handle<promise_type> parent;
        TaskRunner* runner = nullptr;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle GetHandle() const { return handle_; }
    void Reset() {
        if (handle_)
            std::exchange(handle_, {}).destroy();
    }

    // Awaiting a task runs it as a child of the awaiting task.
    struct ChildAwaiter;
    friend ChildAwaiter operator co_await(Task&& task);

private:
    Handle handle_;
};

struct Task::ChildAwaiter {
    Task child;
    bool await_ready() const noexcept { return !child.Valid(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() {
        if (child.Valid() && child.GetHandle().promise().error)
            std::rethrow_exception(child.GetHandle().promise().error);
    }
};
inline Task::ChildAwaiter operator co_await(Task&& task) {
    return Task::ChildAwaiter{std::move(task)};
}

// The awaitable waits. Each one stores its condition in the waiting coroutine's promise.
// With GCC 12, a lambda with captures written inside a co_await expression (co_await Until([p] {...}))
// is destroyed twice when the task is stopped while it waits there: name the awaitable first
// (Until ready([p] {...}); co_await ready;) whenever the lambda captures something with a destructor.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct RealSeconds {
    double seconds;
    explicit RealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct Until {
    std::function<bool()> ready;
    explicit Until(std::function<bool()> predicate) : ready(std::move(predicate)) {}
    bool await_ready() const { return !ready || ready(); }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};
struct While {
    std::function<bool()> busy;
    explicit While(std::function<bool()> predicate) : busy(std::move(predicate)) {}
    bool await_ready() const { return !busy || !busy(); }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

// Names one started task. Stopping a task that has ended, or an empty handle, does nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t Id() const { return id_; }
    bool IsRunning() const;
    void Stop() const;
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(TaskHandle, TaskHandle) = default;

private:
    std::uint64_t id_ = 0;
};

} // namespace platform
