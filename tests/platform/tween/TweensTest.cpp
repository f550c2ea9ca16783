/*
 * Starts tweens, lets a test world run for a given number of steps or seconds, and checks the
 * values written and the callbacks made by then. The chained calls after a tween is created set
 * its easing, delay, loops, owner and callbacks. The durations passed to Advance mostly go a
 * little beyond the tween's own end, so the checks do not hang on the exact step that finishes it.
 * Much of the code is about endings: completing, being cancelled, and losing the object or owner.
 */
#include "platform/tween/Tweens.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    const Ease eases[] = {
        Ease::Linear,     Ease::InQuad,  Ease::OutQuad,  Ease::InOutQuad,  Ease::InCubic, Ease::OutCubic,
        Ease::InOutCubic, Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, Ease::InExpo,  Ease::OutExpo,
        Ease::InOutExpo,  Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InCirc,  Ease::OutCirc,
        Ease::InOutCirc,  Ease::InBack,  Ease::OutBack,  Ease::OutBounce,  Ease::InBounce, Ease::OutElastic};
    for (Ease e : eases) {
        EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-5) << static_cast<int>(e);
        EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-5) << static_cast<int>(e);
    }
    // Punch swings out and returns to where it began, so it ends at 0 and cannot be in the table
    // above.
    EXPECT_NEAR(ApplyEase(Ease::Punch, 0), 0, 1e-6);
    EXPECT_NEAR(ApplyEase(Ease::Punch, 1), 0, 1e-6);
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1.0f); // overshoots
    EXPECT_GT(ApplyEase(Ease::OutElastic, 0.2f), 1.0f);
    EXPECT_LT(ApplyEase(Ease::InBack, 0.3f), 0.0f);  // pulls back first
    // At half time the usual quadratic curves stand at 0.25 for ease-in, 0.5 for in-out and 0.75
    // for ease-out.
    EXPECT_NEAR(ApplyEase(Ease::InOutQuad, 0.5f), 0.5f, 1e-6);
    EXPECT_LT(ApplyEase(Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(ApplyEase(Ease::OutQuad, 0.5f), 0.5f);
    // In-bounce mirrors out-bounce: its small hops come first.
    EXPECT_NEAR(ApplyEase(Ease::InBounce, 0.3f), 1 - ApplyEase(Ease::OutBounce, 0.7f), 1e-6);
    EXPECT_LT(ApplyEase(Ease::InBounce, 0.5f), 0.5f);
}

namespace {
// Members are initialised in order, so the world is there before the object is created in it.
struct TweensTest : ::testing::Test {
    testing_support::TestWorld world;
    SceneObject* object = SceneObject::Create("Thing");
};
} // namespace

TEST_F(TweensTest, ScaleReachesItsEndAndCompletesOnce) {
    int completed = 0;
    Tweens::Scale(object, 2.0f, 0.5f).SetEase(Ease::OutQuad).OnComplete([&] { ++completed; });
    EXPECT_TRUE(Tweens::IsTweening(object));
    // Half of the 0.5 seconds: ease-out has covered about 0.75 of the way from 1 to 2, so the
    // scale is near 1.75.
    world.Advance(0.25);
    float mid = object->GetTransform().LocalScale().x;
    EXPECT_GT(mid, 1.5f); // ease-out is past half way at half time
    EXPECT_LT(mid, 2.0f);
    world.Advance(0.3);
    // Compared exactly: the last step has to land on the target, not close to it.
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tweens::IsTweening(object));
}

TEST_F(TweensTest, DelayPutsOffTheStartAndTheStartingValueIsTakenThen) {
    bool started = false;
    Tweens::MoveLocalX(object, 100, 1.0f).SetDelay(0.5f).OnStart([&] { started = true; });
    world.Advance(0.2);
    // Moved during the delay. The tween has to start from this 50, not from the 0 that x had when
    // it was created.
    object->GetTransform().SetLocalPosition({50, 7, 0});
    world.Advance(0.2);
    EXPECT_FALSE(started);
    // One second in all: 0.5 of delay and about half of the move, so x lies between 50 and 100.
    // The y of 7 stays, since only x is written.
    world.Advance(0.6);
    EXPECT_TRUE(started);
    auto p = object->GetTransform().LocalPosition();
    EXPECT_GT(p.x, 50);
    EXPECT_EQ(p.y, 7);
    world.Advance(1.0);
    // The target is an absolute position: 100, not 50 + 100.
    EXPECT_EQ(object->GetTransform().LocalPosition().x, 100);
}

TEST_F(TweensTest, LoopsRestartPingPongCountedAndEndless) {
    std::vector<float> seen;
    int done = 0;
    // Each direction counts as one loop: 0 to 1 in the first 0.1 seconds, back to 0 in the second,
    // and a single completion after both.
    Tweens::Value(0.0f, 1.0f, 0.1f, [&](float v) { seen.push_back(v); })
        .SetLoops(2, LoopType::PingPong)
        .OnComplete([&] { ++done; });
    world.Advance(0.1);
    EXPECT_NEAR(seen.back(), 1.0f, 1e-5);
    world.Advance(0.1);
    EXPECT_NEAR(seen.back(), 0.0f, 1e-5);
    EXPECT_EQ(done, 1);

    int endlessDone = 0;
    // A count of -1 repeats without end, so 5 seconds, or 50 rounds, bring no completion. A tween
    // may also have no value function.
    auto endless = Tweens::Value(0.0f, 1.0f, 0.1f, nullptr).SetLoops(-1).OnComplete([&] { ++endlessDone; });
    world.Advance(5);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_EQ(endlessDone, 0);
    endless.Cancel();
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweensTest, CancelByIdAndByObject) {
    int completed = 0;
    auto a = Tweens::Scale(object, 3.0f, 1.0f).OnComplete([&] { ++completed; });
    Tweens::MoveLocalY(object, 10, 1.0f);
    auto other = SceneObject::Create("Other");
    Tweens::Scale(other, 2.0f, 1.0f);
    // Passing true runs the completion callback but does not jump to the end value: the scale is
    // still 1 below, not 3.
    Tweens::Cancel(a.Id(), true);
    EXPECT_EQ(completed, 1);
    // Returns how many were cancelled: just the move, as the scale tween is already gone.
    EXPECT_EQ(Tweens::CancelAll(object), 1);
    EXPECT_FALSE(Tweens::IsTweening(object));
    EXPECT_TRUE(Tweens::IsTweening(other));
    world.Advance(2);
    EXPECT_EQ(object->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(other->GetTransform().LocalScale().x, 2);
}

TEST_F(TweensTest, TweenOfADestroyedObjectIsDropped) {
    int completed = 0;
    Tweens::Scale(object, 3.0f, 0.5f).OnComplete([&] { ++completed; });
    // Lets the tween get under way, so the object disappears in the middle of it.
    world.Step();
    object->Destroy();
    world.Advance(1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweensTest, ZeroDurationJumpsToTheEndOnItsFirstStep) {
    float value = 0;
    int completed = 0;
    Tweens::Value(0.0f, 5.0f, 0.0f, [&](float v) { value = v; }).OnComplete([&] { ++completed; });
    // One step is enough to write the end value and complete, with no time to divide by.
    world.Step();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, RotationGoesTheLongWay) {
    std::vector<float> angles;
    Tweens::RotateZ(object, 720, 1.0f).OnUpdate([&](float) {
        angles.push_back(object->GetTransform().LocalEulerAngles().z);
    });
    world.Advance(1.0);
    // Angles are not wrapped to a single turn. As an orientation 720 equals 0, so a shortest-way
    // rotation would not move at all.
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 720, 1e-3);
    EXPECT_TRUE(std::is_sorted(angles.begin(), angles.end()));
    // Keeps the sorted check from passing on an empty or very short list.
    EXPECT_GT(angles.size(), 20u);
}

TEST_F(TweensTest, TimeScaleZeroFreezesGameTimeTweensOnly) {
    float game = 0, real = 0;
    Tweens::Value(0.0f, 1.0f, 0.5f, [&](float v) { game = v; });
    Tweens::Value(0.0f, 1.0f, 0.5f, [&](float v) { real = v; }).SetIgnoreTimeScale();
    Time::SetTimeScale(0);
    world.Advance(1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
}

TEST_F(TweensTest, DelayedCallIsDroppedWhenItsOwnerIsGone) {
    auto owner = std::make_shared<int>(0);
    int calls = 0;
    // The three calls add 1, 10 and 100, so the final sum tells which of them ran: 10 means only
    // the one without an owner. The weak handle shares the count of `owner`, so the reset below
    // expires it before the 0.5 seconds are up.
    Tweens::DelayedCall(
        0.5f, [&] { ++calls; }, Weak<void>(std::shared_ptr<void>(owner)));
    Tweens::DelayedCall(0.5f, [&] { calls += 10; });
    world.Advance(0.2);
    owner.reset();
    // Given an owner that is already gone (through a handle of another type, as components pass theirs).
    auto gone = std::make_shared<int>(0);
    const Weak<int> goneHandle(gone);
    gone.reset();
    const auto late = Tweens::DelayedCall(0.1f, [&] { calls += 100; }, goneHandle);
    EXPECT_FALSE(late.IsActive());
    world.Advance(0.5);
    EXPECT_EQ(calls, 10);
}

TEST_F(TweensTest, NothingOfATweenRunsOnceItsOwnerIsGone) {
    // Callbacks of an owned tween capture the owner's `this` without a check: none may run late.
    struct Case {
        const char* name;
        double before; // seconds run while the owner lives
        bool cancelCompleting;
    };
    // With a delay of 0.1, the owner goes either at 0.05, before the start, or at 0.3, which is
    // 0.2 into the 0.5 second run. The last case asks for completion, which would run the callback
    // if the owner were alive.
    const Case cases[] = {
        {.name = "gone before the start", .before = 0.05, .cancelCompleting = false},
        {.name = "gone halfway", .before = 0.3, .cancelCompleting = false},
        {.name = "gone, then cancelled with completion", .before = 0.3, .cancelCompleting = true},
    };
    for (const auto& c : cases) {
        auto owner = std::make_shared<int>(0);
        int steps = 0, updates = 0, starts = 0, completes = 0;
        auto handle = Tweens::Value(0.0f, 1.0f, 0.5f, [&](float) { ++steps; })
                          .SetDelay(0.1f)
                          .SetOwner(Weak<void>(std::shared_ptr<void>(owner)))
                          .OnStart([&] { ++starts; })
                          .OnUpdate([&](float) { ++updates; })
                          .OnComplete([&] { ++completes; });
        world.Advance(c.before);
        // Calls made while the owner lived are legitimate, so the counts are compared with these
        // and not with zero.
        const int stepsBefore = steps, updatesBefore = updates, startsBefore = starts;
        owner.reset();
        if (c.cancelCompleting)
            handle.Cancel(true);
        world.Advance(1);
        EXPECT_EQ(steps, stepsBefore) << c.name;
        EXPECT_EQ(updates, updatesBefore) << c.name;
        EXPECT_EQ(starts, startsBefore) << c.name;
        EXPECT_EQ(completes, 0) << c.name;
        EXPECT_FALSE(handle.IsActive()) << c.name;
    }
}

TEST_F(TweensTest, ACallbackMayCancelOrStartTweens) {
    int second = 0;
    // The list of tweens changes while one of them is completing. CancelAll must not complete this
    // tween again, and the new one has to survive the step that it was created in. Scaling to 2
    // and back to 1 takes about 0.2 of the 0.5 seconds.
    Tweens::Scale(object, 2.0f, 0.1f).OnComplete([&] {
        Tweens::CancelAll(object);
        Tweens::Scale(object, 1.0f, 0.1f).OnComplete([&] { ++second; });
    });
    world.Advance(0.5);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(object->GetTransform().LocalScale().x, 1);
}
