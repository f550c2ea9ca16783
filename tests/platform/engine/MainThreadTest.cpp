/*
 * Checks how calls made off the main thread are reported. Both tests call Check from a second
 * thread and join it before judging the outcome: the first through what an installed handler
 * collected, the second through the world's log when no handler is set.
 */
#include "platform/engine/MainThread.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace platform;
using testing_support::TestWorld;

TEST(MainThreadTest, OnlyCallsFromAnotherThreadReachTheHandler) {
    TestWorld world;
    std::vector<std::string> reported;
    MainThread::SetHandler([&](std::string_view entry) { reported.emplace_back(entry); });
    MainThread::Check("on the main thread");
    std::thread other([] {
        EXPECT_FALSE(MainThread::IsCurrent());
        MainThread::Check("Settings::SetInt");
    });
    // Once joined, the other thread can no longer touch the vector, and the handler that refers to
    // this local is taken out before the test returns.
    other.join();
    MainThread::SetHandler(nullptr);
    EXPECT_TRUE(MainThread::IsCurrent());
    EXPECT_EQ(reported, (std::vector<std::string>{"Settings::SetInt"}));
}

TEST(MainThreadTest, WithoutAHandlerEachEntryPointIsLoggedOnce) {
    TestWorld world;
    MainThread::SetHandler(nullptr);
    std::thread other([] {
        MainThread::Check("APICallManager::Send (log test)");
        MainThread::Check("APICallManager::Send (log test)");
        MainThread::Check("Settings::SetString (log test)");
    });
    other.join();
    int lines = 0;
    for (const auto& line : world.Logs())
        if (line.text.find("(log test) called from a thread other than the main thread") != std::string::npos)
            ++lines;
    // Three calls carry two distinct names, and the repeated one adds no line: 1 + 1 = 2.
    EXPECT_EQ(lines, 2);
    world.ClearLogs();
}
