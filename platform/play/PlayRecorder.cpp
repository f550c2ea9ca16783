/*
 * Watches the frame's input and turns it into script steps. Observe runs once a frame, follows
 * finger 0 from touch to release and decides at the release whether it was a drag, a press or a
 * tap. Typed characters gather in typed_ until another gesture, the back key or destruction
 * flushes them, which keeps them ahead of the step that follows. Every step passes through Write,
 * which puts the wait before it.
 */
#include "platform/play/PlayRecorder.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/play/PlayScript.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerEventData.h"

#include <cmath>
#include <cstdio>

namespace platform {
namespace {

constexpr double kLongPressSeconds = 0.5; // held longer than this, a tap is a press
constexpr double kShortestWait = 0.1;     // pauses below this are left out

// One decimal at most, with a trailing ".0" dropped: 2.0 gives "2" and 1.26 gives "1.3".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string s = text;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0)
        s.resize(s.size() - 2);
    return s;
}

} // namespace

std::unique_ptr<PlayRecorder> PlayRecorder::Open(const std::filesystem::path& file, std::string& error) {
    // An existing file of that name is emptied here.
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        error = file.string() + ": cannot be written";
        return nullptr;
    }
    out << "# recorded play script\n";
    out.flush();
    return std::unique_ptr<PlayRecorder>(new PlayRecorder(std::move(out)));
}

PlayRecorder::~PlayRecorder() {
    FlushTyped();
    // The hook captures this, so it must be gone before the recorder is. engine_ is used only
    // while it is still the current engine, as it may have been destroyed earlier.
    if (engine_ && Engine::HasCurrent() && &Engine::Current() == engine_)
        engine_->RemoveFrameHook(hook_);
}

void PlayRecorder::AttachTo(Engine& engine) {
    engine_ = &engine;
    // After the interface has taken in and routed this frame's input.
    hook_ = engine.AddFrameHook(FramePhase::Layout, [this] { Observe(); });
}

std::string PlayRecorder::TargetOf(SceneObject* hit) {
    if (!hit)
        return "";
    // The handler that would react is recorded, not the graphic that was hit: a label inside a
    // button yields the button. Click handlers win over drag handlers, and those over pointer-down
    // handlers.
    SceneObject* target = EventSystem::GetEventHandler<PointerClickHandler>(hit);
    if (!target)
        target = EventSystem::GetEventHandler<DragHandler>(hit);
    if (!target)
        target = EventSystem::GetEventHandler<PointerDownHandler>(hit);
    if (!target)
        target = hit;
    // A path segment that a script could not hold as one word matches by '*' instead.
    std::string path;
    for (SceneObject* o = target; o; o = o->Parent()) {
        std::string name = o->Name();
        if (name.empty() || name.find_first_of(" \t\"#/") != std::string::npos)
            name = "*";
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

void PlayRecorder::Write(const std::string& step) {
    const double now = Time::UnscaledTimeSinceStart();
    // Before the first step lastStep_ is negative, and the pause counts from the start of the
    // game's time. With the last step at 3.0 and now at 4.26, the script gets "wait 1.3".
    const double since = lastStep_ < 0 ? now : now - lastStep_;
    if (since >= kShortestWait)
        out_ << "wait " << Number(since) << "\n";
    out_ << step << "\n";
    out_.flush();
    // Typed text flushed just before another step in the same frame takes the whole wait, since
    // the second Write then sees a pause of 0.
    lastStep_ = now;
}

void PlayRecorder::FlushTyped() {
    if (typed_.empty())
        return;
    std::string text = std::move(typed_);
    // A moved-from string has no guaranteed content, so it is cleared before new characters are
    // added.
    typed_.clear();
    Write("type " + PlayScript::Quote(text));
}

void PlayRecorder::Observe() {
    if (const std::string& typed = Input::InputString(); !typed.empty())
        typed_ += typed;
    if (Input::GetKeyDown(Key::Escape)) {
        FlushTyped();
        Write("key back");
    }
    if (Vec2 wheel = Input::MouseScrollDelta(); wheel.y != 0) {
        if (auto target = TargetOf(EventSystem::Raycast(Input::MousePosition())); !target.empty()) {
            FlushTyped();
            Write("scroll " + target + " " + Number(wheel.y));
        }
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId != 0)
            continue;
        if (touch.phase == TouchPhase::Began) {
            FlushTyped();
            down_ = true;
            pressAt_ = lastAt_ = touch.position;
            pressTime_ = Time::UnscaledTimeSinceStart();
            // The target is taken at the touch, since the interface may have changed under the
            // finger by the time it lifts.
            pressTarget_ = TargetOf(EventSystem::Raycast(touch.position));
        } else if (down_ && (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary)) {
            lastAt_ = touch.position;
        } else if (down_ && (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)) {
            down_ = false;
            lastAt_ = touch.position;
            // A cancelled touch, or one that began on nothing, leaves no step.
            if (touch.phase == TouchPhase::Canceled || pressTarget_.empty())
                continue;
            const Vec2 moved = lastAt_ - pressAt_;
            const float threshold = EventSystem::DragThreshold();
            const double held = Time::UnscaledTimeSinceStart() - pressTime_;
            // Distance is tested before time, so a slow drag stays a drag. Only start and end
            // count: with a threshold of 10, a move of (6, 8) is 100 against 100 and becomes a
            // drag, while a finger that returns to its start is a tap or press.
            if (moved.x * moved.x + moved.y * moved.y >= threshold * threshold)
                Write("drag " + pressTarget_ + " " + Number(std::round(moved.x)) + " " +
                      Number(std::round(moved.y)));
            else if (held > kLongPressSeconds)
                Write("press " + pressTarget_ + " " + Number(held));
            else
                Write("tap " + pressTarget_);
        }
    }
}

} // namespace platform
