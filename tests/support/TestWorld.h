#pragma once
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// A whole engine for one test: fake clock, no renderer, a fresh temporary data folder with its own
// settings store, seeded random numbers, and a record of every log line. Time moves only through
// Step and Advance. Singletons are reset when the world goes away.
//
// It is strict about trouble: an error or warning line fails the test when the world goes away,
// unless the test expected it, by finding it with Logged() or by declaring it with ExpectLog()
// (before or after the line comes). ClearLogs() drops the lines so far, checked or not.
class TestWorld {
public:
    explicit TestWorld(unsigned seed = 12345);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    platform::Engine& Engine() { return *engine_; }
    platform::FakeClock& Clock() { return *clock_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    // Runs frames, each one frame interval (1 / target rate) after the last.
    void Step(int frames = 1);
    // Runs frames until at least this many seconds of clock time have passed.
    void Advance(double seconds);

    struct LogLine {
        platform::LogLevel level;
        std::string text;
        bool expected = false;
    };
    // Every line so far. Reading them expects nothing: an error line a test means to see goes
    // through Logged() or ExpectLog().
    const std::vector<LogLine>& Logs() const { return *logs_; }
    // Whether a line of this level holds the part; the lines it finds count as expected.
    bool Logged(const std::string& part, platform::LogLevel level = platform::LogLevel::Error) const;
    // Lines of this level holding the part are expected, whenever they come.
    void ExpectLog(std::string part, platform::LogLevel level = platform::LogLevel::Error);
    void ClearLogs() { logs_->clear(); }

private:
    void FailOnUnexpectedLogs() const;

    std::shared_ptr<platform::FakeClock> clock_;
    std::unique_ptr<platform::Engine> engine_;
    std::filesystem::path dataFolder_;
    std::shared_ptr<std::vector<LogLine>> logs_;
    std::vector<std::pair<platform::LogLevel, std::string>> expectedLogs_;
    platform::Log::Sink previousSink_;
};

} // namespace testing_support
