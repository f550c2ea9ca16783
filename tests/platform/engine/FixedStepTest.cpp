#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/TestWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {
struct StepRecorder : Component {
    std::vector<std::string>* seen = nullptr;
    std::vector<float> stepDeltas;
    std::vector<double> physicsClock;
    void FixedUpdate() override {
        seen->push_back("fixed");
        stepDeltas.push_back(Time::DeltaTime());
        physicsClock.push_back(Time::FixedTime());
    }
    void Update() override { seen->push_back("update"); }
};

struct FixedStepTest : ::testing::Test {
    testing_support::TestWorld world;
    std::vector<std::string> seen;
    StepRecorder* recorder = [this] {
        auto* r = SceneObject::Create("StepRecorder")->AddComponent<StepRecorder>();
        r->seen = &seen;
        return r;
    }();
    int FixedCalls() const { return static_cast<int>(recorder->stepDeltas.size()); }
};
} // namespace

TEST_F(FixedStepTest, TheStepIsTheProjectSettingAndRunsFromTheAccumulatedGameTime) {
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    world.Step(); // starts the recorder
    recorder->stepDeltas.clear();
    // One 30 fps frame is 1.67 steps of 0.02 s: frames run 1 or 2 steps, 50 steps a second in all.
    world.Advance(1.0);
    EXPECT_NEAR(FixedCalls(), 50, 1);
    for (float d : recorder->stepDeltas)
        EXPECT_FLOAT_EQ(d, 0.02f);
    // The physics clock counts steps, not frames.
    EXPECT_NEAR(recorder->physicsClock.back(), FixedCalls() * 0.02, 0.021);
    // Outside the step the frame's own delta is back.
    EXPECT_NEAR(Time::DeltaTime(), 1.0 / 30, 1e-5);
}

TEST_F(FixedStepTest, StepsRunBeforeTheUpdatesOfTheirFrame) {
    world.Step();
    seen.clear();
    world.Step();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "fixed");
    EXPECT_EQ(seen.back(), "update");
}

TEST_F(FixedStepTest, AStallRunsAtMostTheCapAndDropsTheRest) {
    world.Step();
    recorder->stepDeltas.clear();
    world.Clock().Advance(5.0); // the frame is told a third of a second at most
    world.Engine().RunFrame();
    EXPECT_EQ(FixedCalls(), Time::MaximumFixedStepsPerFrame);
    recorder->stepDeltas.clear();
    world.Step();
    EXPECT_LE(FixedCalls(), 2); // no backlog carried into the next frame
}

TEST_F(FixedStepTest, TimeScaleSlowsTheStepsAndZeroFreezesThem) {
    world.Step();
    recorder->stepDeltas.clear();
    Time::SetTimeScale(0);
    world.Advance(1.0);
    EXPECT_EQ(FixedCalls(), 0);
    Time::SetTimeScale(0.5f);
    world.Advance(1.0);
    EXPECT_NEAR(FixedCalls(), 25, 1);
}

TEST_F(FixedStepTest, ARefusedLengthKeepsTheOldOne) {
    Time::SetFixedDeltaTime(0.01f);
    Time::SetFixedDeltaTime(0);
    Time::SetFixedDeltaTime(-1);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.01f);
    world.Step();
    recorder->stepDeltas.clear();
    world.Advance(1.0);
    EXPECT_NEAR(FixedCalls(), 100, 1);
}

TEST_F(FixedStepTest, DisabledComponentsAndOnesNotStartedGetNoStep) {
    recorder->SetEnabled(false);
    world.Advance(0.5);
    EXPECT_EQ(FixedCalls(), 0);
}

namespace {
// Changes the scene in its first fixed step, as a physics reply might.
struct SceneChanger : Component {
    std::function<void()> change;
    void FixedUpdate() override {
        if (auto run = std::exchange(change, nullptr))
            run();
    }
};
struct UpdateCounter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};
} // namespace

// The fixed steps' collection of components is taken again by the frame's update only while nothing
// changed: what a step adds, shows or takes back is updated in the same frame.
TEST_F(FixedStepTest, WhatAStepShowsIsUpdatedInTheSameFrame) {
    struct Case {
        const char* name;
        std::function<UpdateCounter*(SceneObject& holder)> prepare; // the counter, not updated yet
        std::function<void(SceneObject& holder, UpdateCounter& counter)> change;
    };
    const std::vector<Case> cases = {
        {"switched on",
         [](SceneObject& holder) {
             auto* object = SceneObject::Create("Shown", &holder);
             object->SetActive(false);
             return object->AddComponent<UpdateCounter>();
         },
         [](SceneObject&, UpdateCounter& counter) { counter.GetSceneObject().SetActive(true); }},
        {"taken out of the cull",
         [](SceneObject& holder) {
             auto* object = SceneObject::Create("Culled", &holder);
             object->SetCulled(true);
             return object->AddComponent<UpdateCounter>();
         },
         [](SceneObject&, UpdateCounter& counter) { counter.GetSceneObject().SetCulled(false); }},
        {"enabled",
         [](SceneObject& holder) {
             auto* counter = SceneObject::Create("Enabled", &holder)->AddComponent<UpdateCounter>();
             counter->SetEnabled(false);
             return counter;
         },
         [](SceneObject&, UpdateCounter& counter) { counter.SetEnabled(true); }},
        {"shown in its parent's range",
         [](SceneObject& holder) {
             auto* counter = SceneObject::Create("Second", &holder)->AddComponent<UpdateCounter>();
             holder.SetShownChildren(0, 0);
             return counter;
         },
         [](SceneObject& holder, UpdateCounter&) { holder.SetShownChildren(0, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* holder = SceneObject::Create(std::string("Holder ") + c.name);
        auto* counter = c.prepare(*holder);
        auto* changer = holder->AddComponent<SceneChanger>();
        world.Step(2); // the changer started; the counter still passed by
        ASSERT_EQ(counter->updates, 0);
        changer->change = [&] { c.change(*holder, *counter); };
        // A 30 fps frame runs one or two fixed steps: the counter starts and updates in its update.
        world.Step();
        EXPECT_EQ(counter->updates, 1);
        holder->Destroy();
        world.Step();
    }
}
