#pragma once
#include "platform/engine/Log.h"
#include "platform/engine/Task.h"
#include "platform/play/PlayScript.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class Engine;
class HttpClient;

// What the runner asks of the program it drives: the names it knows and the pictures it can take.
struct PlayHooks {
    std::function<std::string()> page;                // the page shown now
    std::function<std::vector<std::string>()> modals; // the modals open now
    // Takes a picture under the name; false when no picture can be taken (no screenshot folder).
    std::function<bool(const std::string& name)> screenshot;
};

// Runs a play script beside the frame loop: each step acts through the injected input a finger would
// give (at its target's centre, only when a finger would reach it there) or waits for what the player
// would see. The first failed step ends the run with status 3 and one line naming the script's line,
// the step, the page, the open modals and the controls a tap reaches; the end of the script ends it
// with status 0. Requests are seen through the client WatchRequests wraps, log lines through the log
// sink it chains into while it lives. Waits count unscaled game time, so a paused game does not stop
// a time-out. For the program's --play; tests drive it on their clock.
class PlayRunner {
public:
    static constexpr int kFailed = 3;

    PlayRunner(PlayScript script, PlayHooks hooks);
    ~PlayRunner();
    PlayRunner(const PlayRunner&) = delete;
    PlayRunner& operator=(const PlayRunner&) = delete;

    // Passes everything to `inner` and notes each request's address for "wait-for request".
    std::shared_ptr<HttpClient> WatchRequests(std::shared_ptr<HttpClient> inner);
    // Starts the steps on the engine, at once up to the first wait.
    void Start(Engine& engine);

    bool Finished() const { return finished_; }
    int Status() const { return status_; }
    // The failure line; empty while running or after a whole run.
    const std::string& Failure() const { return failure_; }
    // "line N: STEP" of the step under way, for a run stopped before the script's end.
    std::string Unfinished() const;
    // Called once when the run ends, with its status.
    std::function<void(int status)> onFinished;

private:
    struct Watched;
    Task Run();
    Task RunStep(const PlayStep& step);
    Task Gesture(Vec2 from, Vec2 to, double holdSeconds);
    Task Frames(int count);
    void Fail(const PlayStep& step, const std::string& why);
    bool SeenRequest(const std::string& endpoint);
    bool SeenLog(const std::string& text);

    PlayScript script_;
    PlayHooks hooks_;
    std::shared_ptr<Watched> watched_; // shared with the log sink and the request watcher
    Log::Sink previousSink_;
    std::size_t requestCursor_ = 0, logCursor_ = 0;
    std::string stepFailure_;
    const PlayStep* current_ = nullptr;
    bool finished_ = false;
    int status_ = 0;
    std::string failure_;
    TaskHandle task_;
};

} // namespace platform
