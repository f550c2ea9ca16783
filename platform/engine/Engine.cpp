/*
 * Runs the program's frames: Run paces RunFrame by the engine's clock, and RunFrame passes control
 * through hooks, components and the shared scheduler, queue and scene manager in a fixed order.
 * Component walks share one scratch vector, borrowed with TakeComponents and handed back with
 * GiveBackComponents. The newest engine is the current one, and its destructor empties the shared
 * services it drove.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/Component.h"
#include "platform/engine/GuardedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/TaskScheduler.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace platform {
namespace {
Engine* current = nullptr;
// Never set back, so a later engine gets a new number even at a reused address.
std::uint64_t lastGeneration = 0;
} // namespace

Engine::Engine(std::shared_ptr<Clock> clock) {
    if (clock)
        Clock::SetCurrent(clock);
    // Without a clock of its own the engine points at the current one through a deleter that does
    // nothing, since it must not free what it does not own.
    clock_ = clock ? std::move(clock) : std::shared_ptr<Clock>(&Clock::Current(), [](Clock*) {});
    current = this;
    generation_ = ++lastGeneration;
    MainThread::Adopt();
    Time::Reset();
}

Engine::~Engine() {
    SceneManager::Instance().Clear();
    TaskScheduler::Instance().Clear();
    MainThreadQueue::Instance().Clear();
    Settings::Save();
    // A newer engine may have taken over as current; destroying an older one must not unregister
    // it.
    if (current == this)
        current = nullptr;
}

Engine& Engine::Current() {
    if (!current)
        throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

Engine::HookId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({++lastHook_, phase, std::move(hook)});
    return lastHook_;
}

void Engine::RemoveFrameHook(HookId id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](auto& h) { return h.id == id; }),
                 hooks_.end());
}

void Engine::RunHooks(FramePhase phase) {
    // Hooks may add or remove hooks while they run, which would invalidate iteration over the
    // member. With the copy, one added now waits for the next run of its phase, and one removed
    // now may still be called in this pass.
    auto hooks = hooks_;
    for (auto& h : hooks)
        if (h.phase == phase)
            GuardedCall("frame hook", h.run);
}

std::vector<std::shared_ptr<Component>> Engine::TakeComponents() {
    // Taken out of the member: a hook that runs a frame of its own finds it empty and collects anew.
    auto components = std::move(scratch_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    scratch_.clear();
    const bool still = scratchKept_ && scratchCollectedAt_ == SceneObject::ChangesAnywhere();
    scratchKept_ = false;
    if (still)
        return components;
    components.clear();
    SceneManager::Instance().CollectActiveComponents(components);
    // Read after collecting, so the stored count matches the list just made; a later change makes
    // the next walk collect again.
    scratchCollectedAt_ = SceneObject::ChangesAnywhere();
    return components;
}

void Engine::GiveBackComponents(std::vector<std::shared_ptr<Component>> components, bool keep) {
    if (!keep)
        components.clear(); // the capacity stays, the components are not held past the walk
    scratch_ = std::move(components);
    scratchKept_ = keep;
}

// Start runs for the whole list before the first Update, so an Update can rely on the other listed
// components that were enabled by then having started.
void Engine::UpdateComponents(bool late) {
    auto components = TakeComponents();
    if (!late)
        for (auto& c : components)
            if (!c->Started() && c->IsActiveAndEnabled())
                c->RunStart();
    for (auto& c : components) {
        // A hook earlier in this frame may have disabled or destroyed it.
        if (!c->IsActiveAndEnabled() || c->GetSceneObject().DestroyPending())
            continue;
        if (late)
            c->RunLateUpdate();
        else if (c->Started())
            c->RunUpdate();
    }
    GiveBackComponents(std::move(components), false);
}

void Engine::RunFixedSteps() {
    const int steps = Time::TakeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        Time::BeginFixedStep();
        auto components = TakeComponents();
        // Start comes in UpdateComponents, after the fixed steps, so a new component gets no
        // FixedUpdate before its Start.
        for (auto& c : components)
            if (c->Started() && c->IsActiveAndEnabled() && !c->GetSceneObject().DestroyPending())
                c->RunFixedUpdate();
        // Kept for reuse: three steps without a scene change collect once, and the update that
        // follows takes the same list.
        GiveBackComponents(std::move(components), true);
        RunHooks(FramePhase::Physics);
        Time::EndFixedStep();
    }
}

void Engine::RunFrame() {
    Time::BeginFrame(clock_->MonotonicSeconds());
    RunHooks(FramePhase::Events);
    RunHooks(FramePhase::Input);
    GuardedCall("scene load", [] { SceneManager::Instance().ProcessPendingLoads(); });
    MainThreadQueue::Instance().Drain();
    RunHooks(FramePhase::Network);
    RunFixedSteps();
    UpdateComponents(false);
    RunHooks(FramePhase::Replies);
    GuardedCall("tasks", [] { TaskScheduler::Instance().Step(); });
    RunHooks(FramePhase::Tween);
    UpdateComponents(true);
    RunHooks(FramePhase::Layout);
    GuardedCall("end-of-frame tasks", [] { TaskScheduler::Instance().StepEndOfFrame(); });
    // Objects marked during the frame stay in memory until here, so earlier walks can still ask
    // for DestroyPending; Render then runs without them.
    GuardedCall("destruction", [] { SceneManager::Instance().FlushDestroyed(); });
    if (Settings::Dirty())
        Settings::SaveChanges();
    RunHooks(FramePhase::Render);
}

// The time limit is checked after a frame, so the last one may overrun it. At 30 frames a second,
// a 10 ms frame sleeps about 23 ms; a 50 ms frame misses its 33 ms mark, sleeps not at all and
// counts the next interval from 50 ms.
void Engine::Run(double maxSeconds, const std::function<void()>& lastFrame) {
    double start = clock_->MonotonicSeconds();
    double next = start;
    while (!quitRequested_) {
        RunFrame();
        double now = clock_->MonotonicSeconds();
        if (maxSeconds > 0 && now - start >= maxSeconds)
            break;
        next += FrameInterval();
        if (next < now)
            next = now; // fell behind: do not race to catch up
        std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
    }
    if (lastFrame)
        lastFrame();
    SendApplicationQuit();
}

TaskHandle Engine::StartTask(Task task, std::weak_ptr<void> lifetime) {
    // The default empty weak_ptr counts as expired and leaves the alive check empty. Otherwise the
    // check holds only a weak reference, so the task does not prolong its owner's life.
    bool owned = !lifetime.expired();
    std::function<bool()> alive;
    if (owned)
        alive = [lifetime] { return !lifetime.expired(); };
    return TaskScheduler::Instance().Start(std::move(task), std::move(alive));
}

namespace {
// Uses a list of its own rather than the frame's scratch, and checks each component again because
// an earlier handler may have disabled it.
template <class F> void ForEachActive(F&& f) {
    std::vector<std::shared_ptr<Component>> components;
    SceneManager::Instance().CollectActiveComponents(components, true);
    for (auto& c : components)
        if (c->IsActiveAndEnabled())
            f(*c);
}
} // namespace

void Engine::SendApplicationPause(bool paused) {
    ForEachActive([paused](Component& c) { c.RunApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachActive([focused](Component& c) { c.RunApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    if (quitSent_)
        return;
    // Set before the handlers run, so a handler that asks for quit again returns at once instead
    // of recursing. Saving comes last to include settings the handlers change.
    quitSent_ = true;
    ForEachActive([](Component& c) { c.RunApplicationQuit(); });
    Settings::Save();
}

} // namespace platform
