/*
 * Sets up the engine's global services for one test and takes them down again. The constructor
 * redirects logging first, so that lines from the later steps are recorded, then opens the data
 * folder and settings before the engine is made. Recorded lines are judged only in the destructor,
 * against the marks left by Logged and the pairs stored by ExpectLog.
 */
#include "tests/support/TestWorld.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Singletons.h"
#include "platform/engine/Time.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testing_support {
namespace {
fs::path MakeTempFolder() {
    // mkdtemp replaces the six X characters in place, so the string has to be writable.
    std::string pattern = (fs::temp_directory_path() / "quorvela-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

bool IsTrouble(platform::LogLevel level) {
    return level == platform::LogLevel::Error || level == platform::LogLevel::Warning;
}
} // namespace

TestWorld::TestWorld(unsigned seed)
    : clock_(std::make_shared<platform::FakeClock>()), dataFolder_(MakeTempFolder()),
      logs_(std::make_shared<std::vector<LogLine>>()) {
    // The sink holds its own share of the line list, so it does not depend on this object's
    // address.
    auto logs = logs_;
    previousSink_ = platform::Log::SetSink([logs](platform::LogLevel level, std::string_view text) {
        logs->push_back({level, std::string(text), false});
        if (IsTrouble(level))
            std::fprintf(stderr, "[log] %.*s\n", static_cast<int>(text.size()), text.data());
    });
    platform::DataFolder::SetRoot(dataFolder_);
    platform::Settings::Open(dataFolder_ / "settings.json");
    platform::Random::InitState(seed);
    platform::DeviceInfo::Reset();
    platform::MainThreadQueue::Instance().Clear();
    engine_ = std::make_unique<platform::Engine>(clock_);
    platform::MainThread::SetHandler([](std::string_view entry) {
        ADD_FAILURE() << entry << " was called from a thread other than the main thread";
    });
}

TestWorld::~TestWorld() {
    // Singletons go while the engine still exists, and the engine goes before the settings and the
    // clock it may use are taken away.
    platform::Singletons::ResetAll();
    platform::MainThread::SetHandler(nullptr);
    engine_.reset();
    // A template one test registers must not make the next test in the same process find a service.
    platform::Resources::ClearTemplates();
    platform::Settings::Close();
    platform::Time::SetTimeScale(1);
    platform::Clock::SetCurrent(nullptr);
    // Checked after the engine is gone, so lines logged while the scene is torn down count too.
    FailOnUnexpectedLogs();
    platform::Log::SetSink(previousSink_);
    // With an error code, a failed removal is ignored rather than thrown out of the destructor.
    std::error_code ec;
    fs::remove_all(dataFolder_, ec);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame already sees the new time.
        clock_->Advance(engine_->FrameInterval());
        engine_->RunFrame();
    }
}

void TestWorld::Advance(double seconds) {
    // The small allowance absorbs rounding: ten steps of 0.1 add up to just under 1.0 in doubles,
    // and without it an eleventh frame would run.
    double end = clock_->MonotonicSeconds() + seconds - 1e-9;
    while (clock_->MonotonicSeconds() < end)
        Step(1);
}

bool TestWorld::Logged(const std::string& part, platform::LogLevel level) const {
    bool found = false;
    // Goes on after the first match, so one call marks every matching line so far.
    for (auto& line : *logs_)
        if (line.level == level && line.text.find(part) != std::string::npos) {
            line.expected = true;
            found = true;
        }
    return found;
}

void TestWorld::ExpectLog(std::string part, platform::LogLevel level) {
    expectedLogs_.emplace_back(level, std::move(part));
}

void TestWorld::FailOnUnexpectedLogs() const {
    for (const auto& line : *logs_) {
        if (line.expected || !IsTrouble(line.level))
            continue;
        bool declared = false;
        // Level and text both have to match; a declared warning does not excuse an error with the
        // same words.
        for (const auto& [level, part] : expectedLogs_)
            declared = declared || (level == line.level && line.text.find(part) != std::string::npos);
        if (!declared)
            ADD_FAILURE() << "unexpected " << (line.level == platform::LogLevel::Error ? "error" : "warning")
                          << " line: " << line.text;
    }
}

} // namespace testing_support
