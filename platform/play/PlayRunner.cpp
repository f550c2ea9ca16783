/*
 * Plays a parsed script against the running game as a coroutine on the engine's frame loop. Run
 * takes the steps in order, and RunStep either feeds touches, keys and text into Input or polls a
 * condition once a frame. A failing step leaves its report in stepFailure_, which Run checks after
 * each step and which ends the run. Log lines and request addresses are collected from the
 * constructor on under a lock in Watched, and SeenLog and SeenRequest read them through cursors
 * that only move forward.
 */
#include "platform/play/PlayRunner.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/play/PlayTargets.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"

#include <cstdio>

namespace platform {

// What other threads and the request watcher write into; read on the main thread.
struct PlayRunner::Watched {
    // Guards everything below. The log sink and the request watcher share ownership of this
    // struct, so either may still write into it after the runner is gone.
    std::mutex mutex;
    std::vector<std::string> requests; // addresses, in the order sent
    std::vector<std::string> lines;    // log lines, in the order written
    Log::Sink previous;                // where the lines go on to
};

namespace {

constexpr int kGestureFrames = 8; // a drag's moves, one a frame, as a finger's would come
// A drag rests on its target before it moves, as a finger that picks something up does (lists that
// carry a row away take a hold to tell it from a scroll); a swipe moves at once.
constexpr double kPickUpSeconds = 0.4;
constexpr double kPointingSeconds = 1.5;

// Passes each call on to the wrapped client and reports the address of every request sent through
// it. Polling and completions stay with the inner client.
class RequestWatcher : public HttpClient {
public:
    RequestWatcher(std::shared_ptr<HttpClient> inner, std::function<void(const std::string&)> seen)
        : inner_(std::move(inner)), seen_(std::move(seen)) {}
    HttpRequestId Send(HttpRequest request, HttpCallback callback) override {
        // Must come before the forwarding, which moves the request away and its url with it.
        seen_(request.url);
        return inner_->Send(std::move(request), std::move(callback));
    }
    void Cancel(HttpRequestId id) override { inner_->Cancel(id); }
    void Poll() override { inner_->Poll(); }
    std::size_t InFlight() const override { return inner_->InFlight(); }

private:
    std::shared_ptr<HttpClient> inner_;
    std::function<void(const std::string&)> seen_;
};

bool FocusedField() {
    SceneObject* selected = EventSystem::Selected();
    auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
    // A selected field is not enough: it must also be in editing and on an active object.
    return field && field->IsFocused() && selected->ActiveInHierarchy();
}

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test comes first, because a start position that wrapped below zero would make
    // substr throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string SecondsText(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", s);
    return text;
}

} // namespace

// Puts a log sink in place that records each line and hands it on. The lambda holds watched_ and
// not this, so a line logged from another thread during destruction does not touch the runner.
PlayRunner::PlayRunner(PlayScript script, PlayHooks hooks)
    : script_(std::move(script)), hooks_(std::move(hooks)), watched_(std::make_shared<Watched>()) {
    // The sink passes every line on to the one it replaced (the default when there was none).
    previousSink_ = Log::SetSink([watched = watched_](LogLevel level, std::string_view text) {
        // Copied under the lock but called after it is released, so a previous sink that logs
        // something itself does not lock the mutex twice.
        Log::Sink previous;
        {
            std::lock_guard lock(watched->mutex);
            watched->lines.emplace_back(text);
            previous = watched->previous;
        }
        if (previous)
            previous(level, text);
        else
            Log::WriteDefault(level, text);
    });
    // The previous sink is known only once SetSink has returned. A line logged before this point
    // finds it empty and goes to the default output.
    std::lock_guard lock(watched_->mutex);
    watched_->previous = previousSink_;
}

PlayRunner::~PlayRunner() {
    // The coroutine works on this runner's members, so it is stopped before they are destroyed.
    task_.Stop();
    // Sinks must be undone in reverse order: one set after this runner was built and still in use
    // would be displaced here.
    Log::SetSink(previousSink_);
}

// Only requests sent through the returned client are seen, so that is the one to install.
std::shared_ptr<HttpClient> PlayRunner::WatchRequests(std::shared_ptr<HttpClient> inner) {
    return std::make_shared<RequestWatcher>(std::move(inner), [watched = watched_](const std::string& url) {
        std::lock_guard lock(watched->mutex);
        watched->requests.push_back(url);
    });
}

void PlayRunner::Start(Engine& engine) {
    task_ = engine.StartTask(Run(), watched_);
}

// Looks on from where the last search stopped and uses up what it passes. After "a/login",
// "a/shop", "a/login", a wait for "shop" leaves the cursor at 2 and a following wait for "login"
// takes the third. A request sent before the wait began counts too, if not yet passed.
bool PlayRunner::SeenRequest(const std::string& endpoint) {
    std::lock_guard lock(watched_->mutex);
    for (; requestCursor_ < watched_->requests.size(); ++requestCursor_) {
        const std::string& url = watched_->requests[requestCursor_];
        // The slash keeps "shop" from matching "api/workshop".
        if (url == endpoint || EndsWith(url, "/" + endpoint)) {
            ++requestCursor_; // each wait takes the next such request, in order
            return true;
        }
    }
    return false;
}

// Searches like SeenRequest but with its own cursor, and the text may stand anywhere in the line.
bool PlayRunner::SeenLog(const std::string& text) {
    std::lock_guard lock(watched_->mutex);
    for (; logCursor_ < watched_->lines.size(); ++logCursor_)
        if (watched_->lines[logCursor_].find(text) != std::string::npos) {
            ++logCursor_;
            return true;
        }
    return false;
}

// Builds a one-line report with the state of the screen, so a failure can be understood from the
// log alone. It only stores the report: the caller has to leave the step itself. Absent hooks show
// as page "?" and modals "none".
void PlayRunner::Fail(const PlayStep& step, const std::string& why) {
    std::string line = "play: line " + std::to_string(step.line) + ": " + step.source + ": " + why;
    line += "; page " + (hooks_.page ? hooks_.page() : std::string("?"));
    std::string modals;
    if (hooks_.modals)
        for (const auto& m : hooks_.modals())
            modals += (modals.empty() ? "" : ", ") + m;
    line += "; modals: " + (modals.empty() ? std::string("none") : modals);
    std::string tappable;
    for (const auto& t : PlayTargets::TappableInView())
        tappable += (tappable.empty() ? "" : ", ") + t;
    line += "; tappable: " + (tappable.empty() ? std::string("nothing") : tappable);
    stepFailure_ = std::move(line);
}

// current_ is not reset at the end, so after a finished run this still names the last step
// started.
std::string PlayRunner::Unfinished() const {
    if (!current_)
        return "before the first step";
    return "line " + std::to_string(current_->line) + ": " + current_->source;
}

Task PlayRunner::Frames(int count) {
    for (int i = 0; i < count; ++i)
        co_await NextFrame();
}

// Down at `from`, held, moved to `to` over a few frames, up there: as a finger does it.
Task PlayRunner::Gesture(Vec2 from, Vec2 to, double holdSeconds) {
    // The touch gets a frame of its own, so the press is taken in before any move or release.
    Input::TouchDown(from);
    co_await NextFrame();
    if (holdSeconds > 0) {
        // Unscaled time, so a paused or slowed game does not stretch the hold.
        const double until = Time::UnscaledTimeSinceStart() + holdSeconds;
        Until held([until] { return Time::UnscaledTimeSinceStart() >= until; });
        co_await held;
    }
    if (from.x != to.x || from.y != to.y)
        for (int i = 1; i <= kGestureFrames; ++i) {
            // From x 100 to x 180 the first move lands on 110 and the eighth, where f is 1,
            // exactly on 180.
            const float f = static_cast<float>(i) / kGestureFrames;
            Input::TouchMove(from + (to - from) * f);
            co_await NextFrame();
        }
    Input::TouchUp(to);
    // Gives the release time to take effect before the next step looks at the screen.
    co_await Frames(2);
}

// The step is held by reference across frames, which works because Run passes elements of
// script_.steps and awaits each step to its end.
Task PlayRunner::RunStep(const PlayStep& step) {
    // Gives the screen point to act on, or records the failure and gives none, so callers simply
    // skip their action.
    auto reach = [&](const PlayTarget& target, Reach kind,
                     std::optional<Vec2> point = std::nullopt) -> std::optional<Vec2> {
        Located at = PlayTargets::Locate(target, kind, point);
        if (at.Reachable())
            return at.screen;
        Fail(step, target.Written() + " " + at.problem);
        return std::nullopt;
    };
    // A coroutine lambda reads its captures from the closure object, so waitFor must stay a named
    // local for as long as it is awaited. Its parameters are taken by value for the same reason.
    auto waitFor = [&](std::function<bool()> ready, double seconds, std::string what) -> Task {
        const double until = Time::UnscaledTimeSinceStart() + seconds;
        // The condition is tested before the clock: one that already holds costs no frame, and a
        // wait of 0 seconds still checks once.
        while (!ready()) {
            if (Time::UnscaledTimeSinceStart() >= until) {
                Fail(step, "timed out after " + SecondsText(seconds) + " waiting for " + what);
                co_return;
            }
            co_await NextFrame();
        }
    };
    const Vec2 screen{static_cast<float>(DeviceInfo::ScreenWidth()),
                      static_cast<float>(DeviceInfo::ScreenHeight())};
    switch (step.action) {
    case PlayAction::Tap:
        if (auto p = reach(step.target, Reach::Tap, step.point)) {
            Input::Tap(*p);
            co_await Frames(3);
        }
        break;
    case PlayAction::Press:
        // Start and end are the same point, so Gesture sends no moves and the finger just rests.
        if (auto p = reach(step.target, Reach::Tap, step.point))
            co_await Gesture(*p, *p, step.seconds);
        break;
    case PlayAction::Drag:
        if (auto p = reach(step.target, Reach::Drag))
            co_await Gesture(*p, *p + step.delta, kPickUpSeconds);
        break;
    case PlayAction::DragTo:
        if (auto p = reach(step.target, Reach::Drag)) {
            Located to = PlayTargets::Locate(step.target2, Reach::Tap);
            // The drop target only needs a point on the screen; unlike the object picked up, it is
            // not tested with Reachable().
            if (!to.screen) {
                Fail(step, step.target2.Written() + " " + to.problem);
                break;
            }
            co_await Gesture(*p, *to.screen, kPickUpSeconds);
        }
        break;
    case PlayAction::Swipe: {
        const Vec2 centre = screen * 0.5f;
        Vec2 d{0, 0};
        // On a 1000 by 2000 screen "left" runs from x 700 to x 300 at mid height, and "down" from
        // y 1300 to y 700. Any word other than left, right and down swipes towards larger y.
        if (step.word == "left" || step.word == "right")
            d.x = (step.word == "left" ? -0.4f : 0.4f) * screen.x;
        else
            d.y = (step.word == "down" ? -0.3f : 0.3f) * screen.y;
        co_await Gesture(centre - d * 0.5f, centre + d * 0.5f, 0);
        break;
    }
    case PlayAction::Scroll:
        if (auto p = reach(step.target, Reach::Scroll)) {
            Input::Scroll(*p, step.delta);
            co_await Frames(2);
        }
        break;
    case PlayAction::Type:
        // A keyboard shows only for a field being edited: text typed without one would go nowhere.
        if (!FocusedField()) {
            Fail(step, "no text field has the focus (tap one first)");
            break;
        }
        Input::TypeText(step.text);
        co_await Frames(2);
        break;
    case PlayAction::KeyBack:
        Input::PressKey(Key::Escape);
        co_await Frames(3);
        break;
    case PlayAction::Wait: {
        const double until = Time::UnscaledTimeSinceStart() + step.seconds;
        Until over([until] { return Time::UnscaledTimeSinceStart() >= until; });
        co_await over;
        break;
    }
    case PlayAction::WaitForPage:
        // Without a page hook the condition cannot hold, and the step times out.
        co_await waitFor([&] { return hooks_.page && hooks_.page() == step.word; }, step.seconds,
                         "page " + step.word);
        break;
    case PlayAction::WaitForShown:
        co_await waitFor([&] { return PlayTargets::Shown(step.target); }, step.seconds,
                         step.target.Written() + " to be shown");
        break;
    case PlayAction::WaitForGone:
        // A target that was never shown counts as gone, so this passes at once if it runs before
        // the target appears.
        co_await waitFor([&] { return !PlayTargets::Shown(step.target); }, step.seconds,
                         step.target.Written() + " to go");
        break;
    case PlayAction::WaitForLog:
        co_await waitFor([&] { return SeenLog(step.text); }, step.seconds, "the log line");
        break;
    case PlayAction::WaitForRequest:
        co_await waitFor([&] { return SeenRequest(step.text); }, step.seconds, "a request to " + step.text);
        break;
    case PlayAction::ExpectShown:
        if (!PlayTargets::Shown(step.target))
            Fail(step, step.target.Written() + " is not shown");
        break;
    case PlayAction::ExpectText: {
        std::string seen;
        bool found = false;
        // One active match with exactly this text is enough. Otherwise the report quotes the last
        // active one looked at: matches showing "5" and "7" against an expected "6" report "7",
        // and no active match reports an empty text.
        for (auto* object : PlayTargets::FindAll(step.target)) {
            if (!object->ActiveInHierarchy())
                continue;
            seen = PlayTargets::TextOf(*object);
            if (seen == step.text) {
                found = true;
                break;
            }
        }
        if (!found)
            Fail(step, step.target.Written() + " shows " + PlayScript::Quote(seen));
        break;
    }
    case PlayAction::ExpectPointing: {
        // A pointer bobs: its point is looked at over a little more than a bob there and back.
        const double until = Time::UnscaledTimeSinceStart() + kPointingSeconds;
        // An empty answer means the pointer is on its target. The first such frame passes the
        // step, and after the time limit the latest reason is reported.
        std::string why = PlayTargets::Pointing(step.target, step.target2);
        while (!why.empty() && Time::UnscaledTimeSinceStart() < until) {
            co_await NextFrame();
            why = PlayTargets::Pointing(step.target, step.target2);
        }
        if (!why.empty())
            Fail(step, why);
        break;
    }
    case PlayAction::ExpectPage:
        // Checked once, without waiting. A missing hook counts as an empty page name.
        if (std::string page = hooks_.page ? hooks_.page() : ""; page != step.word)
            Fail(step, "the page is not " + step.word);
        break;
    case PlayAction::Screenshot:
        // A picture that could not be taken is only logged; the run goes on.
        if (!hooks_.screenshot || !hooks_.screenshot(step.text))
            Log::Info("play: line " + std::to_string(step.line) + ": no screenshot folder, no picture taken");
        break;
    }
}

Task PlayRunner::Run() {
    for (const PlayStep& step : script_.steps) {
        // Points into script_.steps, so the script must not change while it plays.
        current_ = &step;
        co_await RunStep(step);
        // An empty stepFailure_ is the sign of success. The first failure ends the run, and later
        // steps are not tried.
        if (!stepFailure_.empty()) {
            failure_ = stepFailure_;
            status_ = kFailed;
            break;
        }
    }
    // Set before the callback, so that code called from there already sees the run as finished.
    // Both happen after a failure as well.
    finished_ = true;
    if (onFinished)
        onFinished(status_);
}

} // namespace platform
