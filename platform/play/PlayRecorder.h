#pragma once
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace platform {

class SceneObject;

// Writes what a person taps, presses, drags, scrolls, types and the back key as a play script, each
// target by its object path, with the pauses between them as waits, so a new script starts from a real
// session. A line is written (and flushed) as each gesture ends, so a session that is stopped keeps
// what it did. Reads the input the frame loop took in, after the interface has routed it.
class PlayRecorder {
public:
    // Null with the reason in error when the file cannot be written.
    static std::unique_ptr<PlayRecorder> Open(const std::filesystem::path& file, std::string& error);
    ~PlayRecorder();

    void AttachTo(Engine& engine);
    // What a gesture on this object would be recorded as: the control it belongs to, by path.
    static std::string TargetOf(SceneObject* hit);

private:
    explicit PlayRecorder(std::ofstream out) : out_(std::move(out)) {}
    void Observe();
    void Write(const std::string& step);
    void FlushTyped();

    std::ofstream out_;
    Engine* engine_ = nullptr;
    Engine::HookId hook_ = 0;
    double lastStep_ = -1; // when the last gesture ended (unscaled game time)
    bool down_ = false;
    Vec2 pressAt_, lastAt_;
    double pressTime_ = 0;
    std::string pressTarget_;
    std::string typed_;
};

} // namespace platform
