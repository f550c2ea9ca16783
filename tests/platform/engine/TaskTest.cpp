/*
 * Checks coroutine tasks driven by the engine's frames. A task runs at once up to its first wait,
 * then a later frame resumes it when that wait is over; its handle, its owner or a lifetime object
 * can end it before that. The tests step the world a known number of frames and compare counters,
 * traces or frame numbers. Those are locals passed to the tasks by reference, so they have to
 * outlive the last step that resumes the task.
 */
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {
class Host : public Component {};

struct TaskTest : ::testing::Test {
    testing_support::TestWorld world;
    // Declared after the world because creating the object needs the world to be set up first.
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
};

// Never finishes by itself, so the counter reads 1 for the start plus 1 for each frame that
// resumed it, and stands still once the task is stopped.
Task CountFrames(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame();
    }
}
} // namespace

TEST_F(TaskTest, RunsToTheFirstWaitAtOnceThenOncePerFrame) {
    int steps = 0;
    host->StartTask(CountFrames(steps));
    EXPECT_EQ(steps, 1);
    world.Step(3);
    EXPECT_EQ(steps, 4);
}

TEST_F(TaskTest, AnEndOfFrameWaitResumesLaterInTheSameFrameAfterTheLateUpdates) {
    struct Late : Component {
        std::vector<std::string>* seen = nullptr;
        void LateUpdate() override { seen->push_back("late update " + std::to_string(Time::FrameCount())); }
    };
    std::vector<std::string> seen;
    // The pointer is set before the first frame because LateUpdate uses it unchecked.
    host->GetSceneObject().AddComponent<Late>()->seen = &seen;
    world.Step();
    seen.clear();
    auto task = [](std::vector<std::string>& seen) -> Task {
        for (int i = 0; i < 2; ++i) {
            co_await NextFrame();
            seen.push_back("frame step " + std::to_string(Time::FrameCount()));
            co_await EndOfFrame();
            seen.push_back("end of frame " + std::to_string(Time::FrameCount()));
        }
    };
    host->StartTask(task(seen));
    world.Step(3);
    // The count now stands at the last of the three frames, so f is the first. The two rounds of
    // the loop take f and f + 1, which leaves only the late update in f + 2.
    const long f = Time::FrameCount() - 2;
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "frame step " + std::to_string(f), "late update " + std::to_string(f),
                        "end of frame " + std::to_string(f), "frame step " + std::to_string(f + 1),
                        "late update " + std::to_string(f + 1), "end of frame " + std::to_string(f + 1),
                        "late update " + std::to_string(f + 2)}));
}

TEST_F(TaskTest, StopsWhenTheOwnerIsDisabledOrDestroyed) {
    int steps = 0;
    auto handle = host->StartTask(CountFrames(steps));
    world.Step();
    host->SetEnabled(false);
    EXPECT_FALSE(handle.IsRunning());
    world.Step(3);
    // One step at the start and one in the first frame; the three frames after the switch-off add
    // none.
    EXPECT_EQ(steps, 2);

    host->SetEnabled(true);
    int other = 0;
    handle = host->StartTask(CountFrames(other));
    host->GetSceneObject().Destroy();
    world.Step(3);
    EXPECT_FALSE(handle.IsRunning());
    // Destroyed before a frame passed, so only the step made at the start counts: the task is not
    // resumed even in the frame that removes its owner.
    EXPECT_EQ(other, 1);
}

TEST_F(TaskTest, StopByHandle) {
    int steps = 0;
    auto handle = host->StartTask(CountFrames(steps));
    handle.Stop();
    world.Step(2);
    EXPECT_EQ(steps, 1);
    handle.Stop(); // stopping twice is harmless
    // A handle that was never given a task accepts Stop as well.
    TaskHandle{}.Stop();
}

TEST_F(TaskTest, GameTimeWaitsFreezeAtTimeScaleZeroButRealTimeWaitsDoNot) {
    bool game = false, real = false;
    // This lambda is a temporary that ends with the statement, so it captures nothing: the
    // reference goes in as a parameter, which the coroutine's frame keeps across its waits.
    host->StartTask([](bool& done) -> Task {
        co_await Seconds(1.0);
        done = true;
    }(game));
    host->StartTask([](bool& done) -> Task {
        co_await RealSeconds(1.0);
        done = true;
    }(real));
    Time::SetTimeScale(0);
    world.Advance(2.0);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1);
    // The two seconds at scale 0 counted for nothing, so the game wait still needs its whole
    // second.
    world.Advance(1.0);
    EXPECT_TRUE(game);
}

TEST_F(TaskTest, SecondsWaitEndsOnTheFrameThatReachesIt) {
    long doneFrame = -1;
    long startFrame = Time::FrameCount();
    host->StartTask([](long& frame) -> Task {
        co_await Seconds(1.0);
        frame = Time::FrameCount();
    }(doneFrame));
    // Steps are a thirtieth of a second each: 29 of them fall short of one second and the 30th
    // reaches it.
    world.Step(29);
    EXPECT_EQ(doneFrame, -1);
    world.Step(1);
    EXPECT_EQ(doneFrame, startFrame + 30);
}

// Half a second at 30 frames a second is 15 frames, also when the wait starts after work that took part
// of its frame: counted from the call, the end would fall just after the 15th frame's start.
TEST_F(TaskTest, ARealTimeWaitCountsFromTheStartOfItsFrameLikeAGameTimeWait) {
    struct Busy : Component {
        FakeClock* clock = nullptr;
        long* doneFrame = nullptr;
        long startFrame = -1;
        void Update() override {
            // Only the first Update starts a task; later ones would move the clock again and spoil
            // the count.
            if (startFrame >= 0)
                return;
            startFrame = Time::FrameCount();
            clock->Advance(0.004); // the frame's work so far
            StartTask([](long& frame) -> Task {
                co_await RealSeconds(0.5);
                frame = Time::FrameCount();
            }(*doneFrame));
        }
    };
    long doneFrame = -1;
    auto* busy = host->GetSceneObject().AddComponent<Busy>();
    busy->clock = &world.Clock();
    busy->doneFrame = &doneFrame;
    world.Step(1);
    ASSERT_GE(busy->startFrame, 0);
    // The frame loop keeps to its beat: the next frame starts one interval after this one started.
    world.Clock().Advance(world.Engine().FrameInterval() - 0.004);
    // The clock has just been moved by hand, 4 ms in Update and the rest of the interval above, so
    // the frame is run without Step. It is frame 1 after the start, the 13 below make 14, and the
    // last one makes 15.
    world.Engine().RunFrame();
    world.Step(13);
    EXPECT_EQ(doneFrame, -1);
    world.Step(1);
    EXPECT_EQ(doneFrame, busy->startFrame + 15);
}

TEST_F(TaskTest, UntilWhileAndChildTasks) {
    bool flag = false;
    std::vector<std::string> trace;
    auto child = [](std::vector<std::string>& t) -> Task {
        t.push_back("child start");
        co_await NextFrame();
        t.push_back("child end");
    };
    // The child lambda is taken by value so that the copy lives in this task's own frame.
    host->StartTask([](bool& f, std::vector<std::string>& t, auto child) -> Task {
        co_await Until([&f] { return f; });
        t.push_back("flag");
        // An awaited child starts at once, so "flag" and "child start" share a frame. The parent
        // goes on in the frame in which the child ends, with no extra frame between them.
        co_await child(t);
        t.push_back("after child");
        co_await While([&f] { return f; });
        t.push_back("cleared");
    }(flag, trace, child));
    world.Step(2);
    EXPECT_TRUE(trace.empty());
    flag = true;
    world.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"flag", "child start"}));
    world.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"flag", "child start", "child end", "after child"}));
    flag = false;
    world.Step();
    EXPECT_EQ(trace.back(), "cleared");
}

TEST_F(TaskTest, ExceptionInAChildReachesTheParentAndAnUncaughtOneIsLogged) {
    std::string caught;
    auto failing = []() -> Task {
        co_await NextFrame();
        throw std::runtime_error("child failed");
    };
    host->StartTask([](std::string& c, auto failing) -> Task {
        try {
            // The child throws after its wait, in a later frame, and the exception comes out of
            // this co_await, where an ordinary catch takes it.
            co_await failing();
        } catch (const std::exception& e) {
            c = e.what();
        }
        // Nothing awaits this task, so its exception has no one to reach and ends up in the log.
        throw std::runtime_error("parent failed");
    }(caught, failing));
    world.Step(2);
    EXPECT_EQ(caught, "child failed");
    EXPECT_TRUE(world.Logged("parent failed"));
}

TEST_F(TaskTest, ATaskMayDisableItsOwnOwner) {
    int after = 0;
    host->StartTask([](Host* h, int& a) -> Task {
        co_await NextFrame();
        h->SetEnabled(false);
        ++a; // runs on until the next wait
        co_await NextFrame();
        ++a;
    }(host, after));
    world.Step(3);
    // The first increment follows the switch-off directly; the second lies behind a wait that a
    // disabled owner's task does not come back from.
    EXPECT_EQ(after, 1);
}

TEST_F(TaskTest, EngineTaskWithLifetime) {
    auto lifetime = std::make_shared<int>(0);
    int steps = 0;
    // No component owns this task; the shared pointer stands in for one. Resetting it below has to
    // stop the task, so the engine must not keep it alive: 1 + 1 steps, then none.
    auto handle = world.Engine().StartTask(CountFrames(steps), lifetime);
    world.Step();
    lifetime.reset();
    world.Step(2);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(handle.IsRunning());
}
