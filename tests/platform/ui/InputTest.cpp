/*
 * Checks how queued input becomes the state that Input shows frame by frame. Calls such as
 * TouchDown only add to a queue; each world.Step takes in the next part of it, and the getters
 * then describe that one frame. One finger's press, move and release therefore need a frame each,
 * while mouse moves and typed text can share one. A touch that ended or was cancelled stays listed
 * for that frame and is gone in the next.
 */
#include "platform/ui/Input.h"
#include "platform/engine/Time.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
struct InputTest : ::testing::Test {
    testing_support::TestWorld world;
};
} // namespace

TEST_F(InputTest, ATouchGoesThroughItsPhasesOneFrameAtATime) {
    Input::TouchDown({100, 200});
    Input::TouchMove({130, 190});
    Input::TouchUp({130, 190});
    EXPECT_EQ(Input::TouchCount(), 0); // nothing until the next frame takes it in

    world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 200}));

    world.Step();
    Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    // Counted from the previous position: 130 - 100 and 190 - 200.
    EXPECT_EQ(moved.deltaPosition, (Vec2{30, -10}));
    EXPECT_NEAR(moved.deltaTime, Time::UnscaledDeltaTime(), 1e-6);

    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The finger was lifted where it last was, so the final phase carries no movement.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, 0}));

    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AStillTouchIsStationaryAndItsTimeStepGrows) {
    Input::TouchDown({10, 10});
    // The press is taken in by the first of these frames; the other two see no change, which makes
    // the touch stationary.
    world.Step(3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::TouchMove({20, 10});
    world.Step();
    // Three frames since the press.
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 3 * world.Engine().FrameInterval(), 1e-5);
}

TEST_F(InputTest, FingersAreCountedApart) {
    Input::TouchDown({10, 10}, 0);
    Input::TouchDown({500, 10}, 1);
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::TouchCancel(0);
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // The cancelled touch drops out and the other moves up to index 0. An index is therefore not a
    // finger: tell fingers apart by fingerId.
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0); // out of range gives a default touch
}

TEST_F(InputTest, TheBackButtonIsDownForOneFrame) {
    Input::PressKey(Key::Escape);
    world.Step();
    EXPECT_TRUE(Input::BackButtonPressed());
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    world.Step();
    EXPECT_FALSE(Input::BackButtonPressed());
    // One PressKey covers press and release: held in the first frame, up in the second, nothing in
    // the third.
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    world.Step();
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
}

TEST_F(InputTest, TheMouseShowsAsTouchZeroWhileHeld) {
    Input::MouseMove({5, 5});
    world.Step();
    // A mouse that only hovers is no touch.
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::MouseMove({6, 5});
    Input::MouseMove({7, 5}); // mouse moves in a row merge into one frame
    Input::MouseDown({8, 5});
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The press shares the frame with the moves queued before it, and the touch begins at the
    // press, not at the last move.
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{8, 5}));
    Input::MouseMove({18, 5});
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, 0}));
    Input::MouseUp({18, 5});
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TypedTextAndWheelLastOneFrame) {
    Input::TypeText("ab");
    Input::TypeText("ç");
    Input::Scroll({1, 1}, {0, 2});
    world.Step();
    // Both pieces of text were waiting, so one frame joins them in the order typed.
    EXPECT_EQ(Input::InputString(), "abç");
    EXPECT_EQ(Input::MouseScrollDelta(), (Vec2{0, 2}));
    world.Step();
    EXPECT_EQ(Input::InputString(), "");
    EXPECT_EQ(Input::MouseScrollDelta(), (Vec2{0, 0}));
}
