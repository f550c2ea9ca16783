#pragma once
#include "platform/engine/Clock.h"
#include "platform/engine/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Component;

// Points in the frame where other parts of the platform plug their per-frame work.
enum class FramePhase {
    Events,  // window and device events, taken in before anything reads input
    Input,   // pointer and touch routing
    Network, // HTTP completions
    Physics, // after each fixed step's FixedUpdate calls: contacts of the step
    Replies, // HTTP completions of replies back during the updates, so waiting tasks go on this frame
    Tween,   // tweens and delayed calls
    Layout,  // interface layout, after the late updates
    Render,  // drawing
};

// The frame loop. One frame: time, device events, input, the main-thread queue, network completions,
// the fixed steps the frame's game time owes (each: FixedUpdate, then physics), component updates (Start
// first for new components), network completions again, task steps, tweens, late updates, layout,
// end-of-frame task steps, deferred destruction, saving of changed settings, rendering. Exceptions out of
// any of these are logged and the loop goes on.
class Engine {
public:
    // Installs the clock (default: the system clock) and becomes the current engine.
    explicit Engine(std::shared_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 30; }
    double FrameInterval() const { return 1.0 / targetFrameRate_; }

    // Runs one frame at the clock's current time.
    void RunFrame();
    // Runs frames in real time at the target rate until Quit() or, when maxSeconds > 0, that many
    // seconds of frames. Sends application quit at the end, after lastFrame (if any) has looked at the
    // last frame as it was: a picture of the run's end, before quitting lets anything go.
    void Run(double maxSeconds = 0, const std::function<void()>& lastFrame = {});
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    using HookId = std::uint64_t;
    HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(HookId id);

    // A task with no component owner; it stops when done, by handle, or when lifetime expires.
    TaskHandle StartTask(Task task, std::weak_ptr<void> lifetime = {});

    // Application events, sent to every active and enabled component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    Clock& GetClock() const { return *clock_; }
    // Tells engines apart even when one is made where an earlier one was (per-engine registrations).
    std::uint64_t Generation() const { return generation_; }

private:
    void RunHooks(FramePhase phase);
    void UpdateComponents(bool late);
    void RunFixedSteps();

    std::shared_ptr<Clock> clock_;
    std::uint64_t generation_ = 0;
    int targetFrameRate_ = 30;
    bool quitRequested_ = false;
    bool quitSent_ = false;
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> run;
    };
    std::vector<Hook> hooks_;
    HookId lastHook_ = 0;
    // The shown components for one walk of the frame's updates: the collection kept by the walk before
    // when nothing changed in the scenes since, otherwise a new one. Only the fixed steps keep theirs,
    // for the next step and the update after them (a frame collects two to four times).
    std::vector<std::shared_ptr<Component>> TakeComponents();
    void GiveBackComponents(std::vector<std::shared_ptr<Component>> components, bool keep);
    std::vector<std::shared_ptr<Component>> scratch_;
    bool scratchKept_ = false;
    std::uint64_t scratchCollectedAt_ = 0;
};

} // namespace platform
