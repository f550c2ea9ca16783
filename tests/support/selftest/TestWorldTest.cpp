/*
 * Tests the test world itself by running short-lived worlds whose failures are caught instead of
 * reported. Each case logs, searches, declares or clears lines, and then the messages raised over
 * the world's whole life are compared with an expected list. An empty list means the world has to
 * go away without complaint.
 */
#include "tests/support/TestWorld.h"

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::Log;
using platform::LogLevel;
using testing_support::TestWorld;

namespace {

// The failures a test world reports over its whole life, with the test's own steps in between.
std::vector<std::string> FailuresOf(const std::function<void(TestWorld&)>& steps) {
    testing::TestPartResultArray results;
    {
        // Declared before the world, so it is destroyed after it and still catches the failures
        // raised in the world's destructor. A failed EXPECT inside the steps is caught here too
        // and shows up as an extra message. Only this thread's failures are caught.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        TestWorld world;
        steps(world);
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i) {
        std::string message = results.GetTestPartResult(i).message();
        // ADD_FAILURE puts "Failed" and a line break, 7 characters, before the text; removing them
        // leaves just the wording the cases list.
        if (message.starts_with("Failed\n"))
            message.erase(0, 7);
        messages.push_back(message);
    }
    return messages;
}

// Logs an error when it goes away, as a screen torn down with the scene might.
class LogsOnDestroy : public platform::Component {
protected:
    // Runs while the destructor takes the scene down, after the test's steps are over, and its
    // line has to be counted all the same.
    void OnDestroy() override { Log::Error("torn down badly"); }
};

TEST(TestWorldTest, OnlyErrorAndWarningLinesTheTestDidNotExpectFailIt) {
    struct Case {
        const char* name;
        std::function<void(TestWorld&)> steps;
        std::vector<std::string> failures;
    };
    const std::vector<Case> cases = {
        {"quiet",
         [](TestWorld&) {
             Log::Info("fine");
             Log::Debug("detail");
         },
         {}},
        {"unexpected error", [](TestWorld&) { Log::Error("boom"); }, {"unexpected error line: boom"}},
        {"unexpected warning",
         [](TestWorld&) { Log::Warning("careful"); },
         {"unexpected warning line: careful"}},
        {"found afterwards",
         [](TestWorld& w) {
             Log::Error("disk full: a.txt");
             EXPECT_TRUE(w.Logged("disk full"));
         },
         {}},
        // A search counts the lines so far only; the same line later is a new trouble.
        {"found before it came",
         [](TestWorld& w) {
             EXPECT_FALSE(w.Logged("disk full"));
             Log::Error("disk full");
         },
         {"unexpected error line: disk full"}},
        {"found at another level",
         [](TestWorld& w) {
             Log::Warning("slow");
             // The search looks for an error by default, so it neither finds nor marks the
             // warning, which still fails the world.
             EXPECT_FALSE(w.Logged("slow"));
         },
         {"unexpected warning line: slow"}},
        {"declared before and after",
         [](TestWorld& w) {
             w.ExpectLog("retry ");
             Log::Error("retry 1");
             Log::Warning("late 2");
             // Declared after its line came: declarations are compared only at the end, so the
             // order does not matter.
             w.ExpectLog("late", LogLevel::Warning);
         },
         {}},
        {"declared at another level",
         [](TestWorld& w) {
             w.ExpectLog("retry", LogLevel::Warning);
             Log::Error("retry 1");
         },
         {"unexpected error line: retry 1"}},
        {"cleared",
         [](TestWorld& w) {
             Log::Error("gone");
             // Drops the line itself, so nothing is left to judge at the end.
             w.ClearLogs();
         },
         {}},
        {"only read",
         [](TestWorld& w) {
             Log::Error("seen");
             // Reading the list marks nothing as expected, so the error is still reported.
             EXPECT_EQ(w.Logs().size(), 1u);
         },
         {"unexpected error line: seen"}},
        {"logged at teardown",
         [](TestWorld&) { platform::SceneObject::Create("Screen")->AddComponent<LogsOnDestroy>(); },
         {"unexpected error line: torn down badly"}},
    };
    // The whole lists are compared, so a missing, extra or reordered message fails the case, and
    // the name tells which one.
    for (const auto& c : cases)
        EXPECT_EQ(FailuresOf(c.steps), c.failures) << c.name;
}

} // namespace
