/*
 * Checks who gets called when an Event is raised while handlers are added, removed or held by a
 * ScopedSubscription, and when work given to MainThreadQueue runs. Handlers go either by the
 * handle from Add or when their subscription resets, is replaced or is destroyed. Posted work
 * waits for the world's next step.
 */
#include "platform/engine/Event.h"
#include "platform/engine/MainThreadQueue.h"
#include "tests/support/TestWorld.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace platform;

TEST(EventTest, AddRemoveAndRaise) {
    Event<int> event;
    event.Invoke(1); // no handlers: nothing happens
    int sum = 0;
    auto a = event.Add([&](int v) { sum += v; });
    event += [&](int v) { sum += 10 * v; };
    event(2);
    // 2 from the first handler plus 10 * 2 from the second; after the removal, raising 1 adds just
    // 10.
    EXPECT_EQ(sum, 22);
    event.Remove(a);
    event(1);
    EXPECT_EQ(sum, 32);
    // A null handler is not registered, and 0 stands for no handle.
    EXPECT_EQ(event.Add(nullptr), 0u);
}

TEST(EventTest, HandlerRemovedDuringARaiseIsNotCalled) {
    Event<> event;
    EventHandle second = 0;
    int calls = 0;
    event.Add([&] {
        ++calls;
        // The lambda holds second by reference, so it sees the handle assigned below, not the
        // initial 0.
        event.Remove(second);
    });
    second = event.Add([&] { calls += 100; });
    event();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, ScopedSubscriptionRemovesItself) {
    Event<> event;
    int calls = 0;
    {
        ScopedSubscription sub(event, event.Add([&] { ++calls; }));
        event();
    }
    event();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, SubscribeLetsGoOnResetAndOnDestruction) {
    Event<int> event;
    int sum = 0;
    {
        ScopedSubscription kept = event.Subscribe([&](int v) { sum += v; });
        ScopedSubscription reset = event.Subscribe([&](int v) { sum += 10 * v; });
        EXPECT_TRUE(reset.Active());
        event(1);
        reset.Reset();
        EXPECT_FALSE(reset.Active());
        EXPECT_EQ(event.Count(), 1u);
        event(2);
    }
    EXPECT_TRUE(event.Empty());
    event(100);
    // 1 + 10 from the first raise and 2 from the second; the last one finds no handlers.
    EXPECT_EQ(sum, 13);
}

TEST(EventTest, MovedSubscriptionKeepsTheHandlerUntilItsNewHolderLetsGo) {
    Event<> event;
    int calls = 0;
    ScopedSubscription member;
    {
        auto local = event.Subscribe([&] { ++calls; });
        // The moved-from local ends with the block and must not take the handler with it.
        member = std::move(local);
    }
    event();
    member = event.Subscribe([&] { calls += 100; }); // replacing a subscription lets the old one go
    event();
    EXPECT_EQ(event.Count(), 1u);
    member.Reset();
    event();
    // 1 from the first handler, then 100 from its replacement, and nothing after the reset.
    EXPECT_EQ(calls, 101);
    EXPECT_FALSE(event.Subscribe(nullptr).Active());
}

TEST(MainThreadQueueTest, WorkFromOtherThreadsRunsOnTheFrame) {
    testing_support::TestWorld world;
    std::atomic<int> posted{0};
    int ran = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) {
                // A plain int is enough for ran, as the jobs run on the thread that steps the
                // world.
                MainThreadQueue::Instance().Post([&ran] { ++ran; });
                ++posted;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(ran, 0);
    world.Step();
    EXPECT_EQ(ran, 1000);
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsAFrame) {
    testing_support::TestWorld world;
    int stage = 0;
    MainThreadQueue::Instance().Post([&] {
        stage = 1;
        // If a drain also took new work, a job that posts itself again would keep the frame from
        // ending.
        MainThreadQueue::Instance().Post([&] { stage = 2; });
    });
    world.Step();
    EXPECT_EQ(stage, 1);
    world.Step();
    EXPECT_EQ(stage, 2);
}
