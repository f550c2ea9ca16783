// The bracket's start columns, its swipes on the fake clock (time limit, diagonal and vertical moves,
// the ends, bounces, a lift during a move) and the row spacing that lines the rounds up.
#include "tests/competitions/KnockOutScene.h"

#include "competitions/knockout/CupScheduleMatchCellView.h"
#include "ui/buttons/ButtonClickBehaviour.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

TEST(KnockOutScrollerStart, ShowsTheClubsRoundInTheMiddleWhereItCan) {
    struct Case {
        int columns, round, start;
    };
    const Case cases[] = {{5, 0, 0}, {5, 1, 0}, {5, 2, 1}, {5, 3, 2}, {5, 4, 2},
                          {4, 0, 0}, {4, 1, 0}, {4, 2, 1}, {4, 3, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(KnockOutScroller::StartColumn(c.round, c.columns), c.start)
            << c.columns << " columns, round " << c.round;
}

class KnockOutScrollerTest : public KnockOutScene {
protected:
    // The sample cup: the first phase at its first column (the club in round 2 of the phase).
    KnockOutScroller* FirstPhase() {
        cup = OpenCup(WorldReply("tournament/get-cup.json"));
        EXPECT_NE(cup, nullptr);
        auto* view = cup ? ShownView(cup) : nullptr;
        EXPECT_EQ(view, cup ? cup->knockoutView1 : nullptr);
        return view;
    }
    float Trigger(KnockOutScroller* bracket) const { return bracket->swipeTriggerDistance; }
    Cup_Schedule_Slide* cup = nullptr;
};

TEST_F(KnockOutScrollerTest, ASwipeMovesOneColumnEachWay) {
    auto* bracket = FirstPhase();
    ASSERT_NE(bracket, nullptr);
    ASSERT_GT(Trigger(bracket), 0);
    EXPECT_EQ(bracket->currentDivisionAnchor, 0);
    // A finger moving left shows later rounds, one column per touch however far it goes.
    Press(bracket, 0);
    Drag(bracket, -Trigger(bracket) - 1, 0);
    Drag(bracket, -Trigger(bracket) * 4, 0);
    Lift(bracket);
    world.Advance(1);
    EXPECT_EQ(bracket->currentDivisionAnchor, 1);
    EXPECT_TRUE(bracket->allowedToDrag);
    Swipe(bracket, Trigger(bracket) + 1);
    EXPECT_EQ(bracket->currentDivisionAnchor, 0);
}

TEST_F(KnockOutScrollerTest, SlowDiagonalAndVerticalTouchesMoveNothing) {
    auto* bracket = FirstPhase();
    ASSERT_NE(bracket, nullptr);
    const float t = Trigger(bracket);
    // Past half a second the touch is no swipe any more.
    Press(bracket, 0);
    world.Advance(0.6);
    Drag(bracket, -t * 2, 0);
    Lift(bracket);
    world.Advance(1);
    EXPECT_EQ(bracket->currentDivisionAnchor, 0);
    // A diagonal event does not move, a later more sideways one of the same touch does.
    Press(bracket, 0);
    for (int i = 0; i < 3; ++i)
        Drag(bracket, -0.3f * t, 0);
    Drag(bracket, -0.3f * t, -0.32f * t);
    EXPECT_EQ(bracket->currentDivisionAnchor, 0);
    Drag(bracket, -2, 0);
    Lift(bracket);
    world.Advance(1);
    EXPECT_EQ(bracket->currentDivisionAnchor, 1);
    // One clearly vertical event blocks the touch until it ends.
    Press(bracket, 1);
    Drag(bracket, 0, t / 3 + 1);
    Drag(bracket, t * 3, 0);
    EXPECT_TRUE(bracket->dragBlockedByScroll);
    Lift(bracket);
    world.Advance(1);
    EXPECT_EQ(bracket->currentDivisionAnchor, 1);
    EXPECT_FALSE(bracket->dragBlockedByScroll);
}

TEST_F(KnockOutScrollerTest, PastTheEndsTheEventIsRaisedOnce) {
    auto* bracket = FirstPhase();
    ASSERT_NE(bracket, nullptr);
    int right = 0, left = 0;
    // The cup's handlers switch views; counting here keeps the bracket where it is.
    bracket->ScrollBeyondRightSide = [&right] { ++right; };
    bracket->ScrollBeyondLeftSide = [&left] { ++left; };
    const float t = Trigger(bracket);
    Press(bracket, 0);
    Drag(bracket, t + 1, 0);
    Drag(bracket, t + 1, 0);
    Lift(bracket);
    Swipe(bracket, -t - 1);
    ASSERT_EQ(bracket->currentDivisionAnchor, 1);
    Press(bracket, 1);
    Drag(bracket, -t - 1, 0);
    Drag(bracket, -t - 1, 0);
    Lift(bracket);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(bracket->currentDivisionAnchor, 1);
}

TEST_F(KnockOutScrollerTest, ABouncingColumnTakesNoSwipe) {
    auto* bracket = FirstPhase();
    ASSERT_NE(bracket, nullptr);
    Press(bracket, 0);
    auto* content = bracket->divisionScrollRects[0]->Content();
    ASSERT_NE(content, nullptr);
    content->SetAnchoredPosition({content->AnchoredPosition().x, -40});
    Drag(bracket, -Trigger(bracket) - 1, 0);
    Lift(bracket);
    EXPECT_EQ(bracket->currentDivisionAnchor, 0);
}

TEST_F(KnockOutScrollerTest, TheNextSwipeWaitsForTheAnimationAndTheLift) {
    auto* bracket = FirstPhase();
    ASSERT_NE(bracket, nullptr);
    const float t = Trigger(bracket);
    // Kept down: no swipe, no inertia, even after the animation.
    Press(bracket, 0);
    Drag(bracket, -t - 1, 0);
    world.Advance(1);
    EXPECT_FALSE(bracket->allowedToDrag);
    EXPECT_FALSE(bracket->divisionScrollRects[0]->Inertia());
    Lift(bracket);
    EXPECT_TRUE(bracket->allowedToDrag);
    // Lifted during the move: swipes come back as soon as it ends.
    Press(bracket, 1);
    Drag(bracket, t + 1, 0);
    Lift(bracket);
    EXPECT_FALSE(bracket->allowedToDrag);
    world.Advance(bracket->dragAnimationTime + 0.1);
    EXPECT_TRUE(bracket->allowedToDrag);
    EXPECT_EQ(bracket->currentDivisionAnchor, 0);
}

TEST_F(KnockOutScrollerTest, RoundsOfEightFourAndTwoRowsLineUp) {
    // The second phase at the round of 16: 8, 4 and 2 rows in sight.
    Json reply = WorldReply("tournament/get-cup.json");
    reply["data"]["status"] = "phase_2";
    reply["data"]["club_last_round"] = 3;
    auto* cupSlide = OpenCup(reply);
    ASSERT_NE(cupSlide, nullptr);
    auto* bracket = ShownView(cupSlide);
    ASSERT_EQ(bracket, cupSlide->knockoutView2);
    ASSERT_EQ(bracket->currentDivisionAnchor, 1);
    const float h = bracket->matchCellSize.y;
    for (int column = 1; column <= 3; ++column) {
        EXPECT_FLOAT_EQ(List(bracket, column)->ContentSize(), 8 * h) << column;
    }
    EXPECT_FLOAT_EQ(List(bracket, 2)->Spacing(), h);
    EXPECT_FLOAT_EQ(List(bracket, 2)->GetPadding().top, h / 2);
    Swipe(bracket, -bracket->swipeTriggerDistance - 1);
    ASSERT_EQ(bracket->currentDivisionAnchor, 2);
    EXPECT_FLOAT_EQ(List(bracket, 3)->Spacing(), h);
    EXPECT_FLOAT_EQ(List(bracket, 3)->ContentSize(), 4 * h);
}

// Scrolling one column scrolls its visible neighbours to the same place.
TEST_F(KnockOutScrollerTest, VisibleColumnsScrollInStep) {
    auto* bracket = FirstPhase();
    ASSERT_NE(bracket, nullptr);
    Press(bracket, 0);
    bracket->divisionScrollRects[0]->SetVerticalNormalizedPosition(0.25f);
    world.Step(2);
    for (int column = 1; column <= 2; ++column)
        EXPECT_NEAR(bracket->divisionScrollRects[column]->VerticalNormalizedPosition(), 0.25f, 0.01f)
            << column;
    Lift(bracket);
}

// A row's strips hand their touches to both of the cup's brackets; the hidden one has no active column
// and lets them pass.
TEST_F(KnockOutScrollerTest, RowsRelayToBothBracketsAndTheHiddenOneIgnoresThem) {
    auto* bracket = FirstPhase();
    ASSERT_NE(bracket, nullptr);
    auto* row = dynamic_cast<CupScheduleMatchCellView*>(List(bracket, 0)->GetCellViewAtDataIndex(0));
    ASSERT_NE(row, nullptr);
    auto* strip = row->sides[1].tapArea;
    auto event = Move(0, 0);
    strip->OnOnPointerDown(event);
    // The column's own begin-drag makes it the active one.
    bracket->StartSyncDrag(bracket->divisionScrollRects[0]);
    event = Move(-bracket->swipeTriggerDistance - 1, 0);
    strip->OnOnDrag(event);
    strip->OnOnPointerUp(event);
    world.Advance(1);
    EXPECT_EQ(bracket->currentDivisionAnchor, 1);
    EXPECT_EQ(cup->knockoutView2->currentScrollRect, nullptr);
    EXPECT_EQ(cup->knockoutView2->currentDivisionAnchor, 0);
    EXPECT_FALSE(cup->knockoutView2->GetSceneObject().ActiveInHierarchy());
}

} // namespace
} // namespace Quorvela::testing_overlays
