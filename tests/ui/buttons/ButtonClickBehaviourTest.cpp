/*
 * Drives a button with simulated touches and direct engine clicks, and counts the callbacks that
 * come out. A click has to pass two gates: a short lock that follows the previous click, and a
 * limit on how far the finger may travel during the press. The raw pointer and drag relays run
 * apart from these gates, and drags are also handed to a scroll list or swipe area around the
 * button. Tests that click twice on purpose therefore advance the world's clock between the
 * clicks, or stay within the lock to see the second one dropped.
 */
#include "ui/buttons/ButtonClickBehaviour.h"

#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/scroll/ScrollRectExtended.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

// The button's handlers keep a reference to this object, so it must outlive the button it is
// passed to.
struct Counts {
    int down = 0, up = 0, click = 0, pointerDown = 0, pointerUp = 0, drag = 0, beginDrag = 0, endDrag = 0;
};

class ButtonClickBehaviourTest : public WidgetFixture {
protected:
    // A 600 by 130 button centred on its parent, counting what it raises.
    ButtonClickBehaviour* MakeButton(SceneObject* parent, Counts& counts) {
        auto* rect = platform::RectTransform::Create("Button", parent);
        rect->SetSizeDelta({600, 130});
        auto* object = &rect->GetSceneObject();
        object->AddComponent<platform::Image>();
        object->AddComponent<platform::Button>();
        auto* behaviour = object->AddComponent<ButtonClickBehaviour>();
        behaviour->OnButtonDown = [&counts] { ++counts.down; };
        behaviour->OnButtonUp = [&counts] { ++counts.up; };
        behaviour->OnButtonClick = [&counts] { ++counts.click; };
        behaviour->OnOnPointerDown = [&counts](auto&) { ++counts.pointerDown; };
        behaviour->OnOnPointerUp = [&counts](auto&) { ++counts.pointerUp; };
        behaviour->OnOnDrag = [&counts](auto&) { ++counts.drag; };
        behaviour->OnOnBeginDrag = [&counts](auto&) { ++counts.beginDrag; };
        behaviour->OnOnEndDrag = [&counts](auto&) { ++counts.endDrag; };
        return behaviour;
    }
    // Clicking the engine button directly skips the pointer events, which lets a test reach the
    // click lock without a press or any finger travel.
    static platform::Button* EngineButton(ButtonClickBehaviour* b) {
        return b->GetSceneObject().GetComponent<platform::Button>();
    }
    // Presses at the centre, moves up by `travel` pixels (and back when asked) and lets go.
    void PressMoveRelease(float travel, bool back) {
        // The travel is split over two moves, so a travel of 120 is seen at 60 and then at 120.
        // With `back` the finger is let go where it went down, leaving no net distance.
        Press(kCentre);
        Move({kCentre.x, kCentre.y + travel / 2});
        Move({kCentre.x, kCentre.y + travel});
        if (back)
            Move(kCentre);
        Release(back ? kCentre : Vec2{kCentre.x, kCentre.y + travel});
    }
    Counts counts;
};

TEST_F(ButtonClickBehaviourTest, HalfACentimetreIsMeasuredInScreenPixels) {
    auto* button = MakeButton(canvas, counts);
    // 0.393701 is the number of inches in a centimetre, so at 254 dots per inch the limit would be
    // 50 pixels. It is already set when the component has been added, before the world takes a
    // step.
    EXPECT_NEAR(button->maxDistanceForDragAndClick, kDpi * 0.393701f * 0.5f, 1e-3f);
}

TEST_F(ButtonClickBehaviourTest, SecondClickWithinTheLockIsDropped) {
    auto* button = MakeButton(canvas, counts);
    world.Step();
    EngineButton(button)->Click();
    // The second click comes 0.05 s after the first and falls inside the lock. The third comes at
    // 0.15 s and counts again.
    world.Advance(0.05);
    EngineButton(button)->Click();
    EXPECT_EQ(counts.click, 1);
    world.Advance(0.1);
    EngineButton(button)->Click();
    EXPECT_EQ(counts.click, 2);
}

TEST_F(ButtonClickBehaviourTest, TapsThroughTheInputLayerHonourTheLock) {
    MakeButton(canvas, counts);
    world.Step();
    TapAt(kCentre); // clicked on the release frame
    TapAt(kCentre); // released two frames later, within 0.1 s
    EXPECT_EQ(counts.click, 1);
    world.Advance(0.05);
    TapAt(kCentre);
    EXPECT_EQ(counts.click, 2);
}

TEST_F(ButtonClickBehaviourTest, PressDuringTheLockRaisesNeitherDownNorUp) {
    auto* button = MakeButton(canvas, counts);
    world.Step();
    EngineButton(button)->Click();
    // The rest of the test means nothing unless the lock is running when the press begins.
    ASSERT_TRUE(button->antiDoubleClickTimerOn);
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(counts.down, 0);
    EXPECT_EQ(counts.up, 0);
    EXPECT_EQ(counts.pointerDown, 1); // the raw relays still run
    world.Advance(0.2);
    TapAt(kCentre);
    EXPECT_EQ(counts.down, 1);
    // The two clicks are the direct one at the start and this last tap. The press during the lock
    // added none.
    EXPECT_EQ(counts.click, 2);
}

TEST_F(ButtonClickBehaviourTest, FingerTravelDecidesWhetherThePressIsAClick) {
    struct Case {
        float centimetres;
        bool back;
        bool clicks;
    } cases[] = {{0.6f, false, false}, {0.4f, true, true}, {0.4f, false, true}, {0.6f, true, false}};
    // The limit is 0.5 cm, and the farthest point of the press decides, not the place of release:
    // 0.6 cm out and back is no click, while 0.4 cm is one either way.
    for (const auto& c : cases) {
        Counts local;
        auto* button = MakeButton(canvas, local);
        world.Step();
        PressMoveRelease(c.centimetres * kDpi * 0.393701f, c.back);
        EXPECT_EQ(local.down, 1) << c.centimetres;
        EXPECT_GE(local.up, 1) << c.centimetres;
        EXPECT_EQ(local.click, c.clicks ? 1 : 0) << c.centimetres << " back " << c.back;
        // The handlers refer to `local`, so the button has to go before the loop body ends. It
        // would also cover the next case's button at the same spot.
        button->GetSceneObject().Destroy();
        world.Advance(0.2);
    }
}

TEST_F(ButtonClickBehaviourTest, ScreenWithoutDpiCancelsOnAnyDrag) {
    // The screen is set before the button is built because the limit is worked out at that point.
    // Zero dots per inch make it zero, so even 12 pixels of travel cancel the click.
    platform::DeviceInfo::SetScreen(1080, 1920, 0);
    MakeButton(canvas, counts);
    world.Step();
    PressMoveRelease(12, false);
    EXPECT_EQ(counts.click, 0);
    EXPECT_GE(counts.drag, 1);
}

TEST_F(ButtonClickBehaviourTest, DragFromAButtonScrollsTheListAroundIt) {
    auto* viewRect = platform::RectTransform::Create("List", canvas);
    viewRect->SetSizeDelta({600, 400});
    viewRect->GetSceneObject().AddComponent<platform::Image>();
    auto* view = viewRect->GetSceneObject().AddComponent<platform::ScrollView>();
    view->SetHorizontal(false);
    // Unrestricted movement keeps the list's edges from holding the content back, so its shift can
    // be compared with the finger's.
    view->SetMovement(platform::MovementType::Unrestricted);
    auto* content = platform::RectTransform::Create("Content", &viewRect->GetSceneObject());
    content->SetSizeDelta({600, 1200});
    view->SetContent(content);
    auto* button = MakeButton(&content->GetSceneObject(), counts);
    world.Step();
    float before = content->AnchoredPosition().y;
    Press(kCentre);
    Move({kCentre.x, kCentre.y + 40});
    Move({kCentre.x, kCentre.y + 120});
    Release({kCentre.x, kCentre.y + 120});
    EXPECT_EQ(button->parentScrollRect(), view);
    // The finger moves 120 pixels and the content has to follow for more than 100 of them, which
    // leaves some room for the start of the drag.
    EXPECT_GT(content->AnchoredPosition().y, before + 100);
    EXPECT_EQ(counts.click, 0);
    EXPECT_EQ(counts.beginDrag, 1);
    EXPECT_EQ(counts.endDrag, 1);
}

TEST_F(ButtonClickBehaviourTest, SlidingOffLetsGoOfThePressUnlessNotInteractable) {
    for (bool interactable : {true, false}) {
        Counts local;
        auto* button = MakeButton(canvas, local);
        button->isInteractable = interactable;
        world.Step();
        Press(kCentre);
        Move({kCentre.x, kCentre.y + 400}); // off the 130 high button
        // The finger is still down here, so this release comes from leaving the button: 400 pixels
        // is far beyond its half height of 65. A button that is not interactable raised no press
        // and has none to let go.
        EXPECT_EQ(local.up, interactable ? 1 : 0) << interactable;
        Release({kCentre.x, kCentre.y + 400});
        EXPECT_EQ(local.click, 0) << interactable;
        button->GetSceneObject().Destroy();
        world.Advance(0.2);
    }
}

TEST_F(ButtonClickBehaviourTest, ButtonHandsItsDragsToAnExtendedListToo) {
    auto* viewRect = platform::RectTransform::Create("List", canvas);
    viewRect->SetSizeDelta({600, 400});
    viewRect->GetSceneObject().AddComponent<platform::Image>();
    auto* view = viewRect->GetSceneObject().AddComponent<ScrollRectExtended>();
    view->SetHorizontal(false);
    auto* content = platform::RectTransform::Create("Content", &viewRect->GetSceneObject());
    content->SetSizeDelta({600, 1200});
    view->SetContent(content);
    int begins = 0, drags = 0, ends = 0;
    view->OnOnBeginDrag.Add([&](auto&) { ++begins; });
    view->OnOnDrag.Add([&](auto&) { ++drags; });
    view->OnOnEndDrag.Add([&](auto&) { ++ends; });
    auto* button = MakeButton(&content->GetSceneObject(), counts);
    world.Step();
    PressMoveRelease(120, false);
    // The extended list is found through the same parent lookup as a plain scroll view, and its
    // own listeners see one begin and one end for the whole drag.
    EXPECT_EQ(button->parentScrollRect(), view);
    EXPECT_EQ(begins, 1);
    EXPECT_GE(drags, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(counts.click, 0);
}

TEST_F(ButtonClickBehaviourTest, NotInteractableRaisesNothingButStillHandsOnDrags) {
    auto* swipeRect = platform::RectTransform::Create("Carousel", canvas);
    swipeRect->SetSizeDelta({1080, 600});
    auto* swipe = swipeRect->GetSceneObject().AddComponent<CustomSwipe>();
    auto* button = MakeButton(&swipeRect->GetSceneObject(), counts);
    button->isInteractable = false;
    world.Step();
    PressMoveRelease(20, false);
    EngineButton(button)->Click();
    EXPECT_EQ(counts.down, 0);
    EXPECT_EQ(counts.up, 0);
    EXPECT_EQ(counts.click, 0);
    EXPECT_GE(counts.drag, 1);
    EXPECT_EQ(counts.pointerDown, 1);
    EXPECT_EQ(counts.pointerUp, 1);
    EXPECT_EQ(button->parentCustomSwipe(), swipe);
    // The helper moves the finger straight up, so the swipe area has no horizontal distance to add
    // up.
    EXPECT_FLOAT_EQ(swipe->totalHorizontalDrag, 0);
}

TEST_F(ButtonClickBehaviourTest, ButtonInsideASwipeAreaKeepsItsPressFromTheArea) {
    auto* swipeRect = platform::RectTransform::Create("Carousel", canvas);
    swipeRect->SetSizeDelta({1080, 600});
    auto* swipe = swipeRect->GetSceneObject().AddComponent<CustomSwipe>();
    int areaClicks = 0, swipesLeft = 0;
    swipe->OnClick.Add([&] { ++areaClicks; });
    swipe->OnSwipeLeft.Add([&] { ++swipesLeft; });
    MakeButton(&swipeRect->GetSceneObject(), counts);
    world.Step();
    TapAt(kCentre);
    EXPECT_EQ(counts.click, 1);
    EXPECT_EQ(areaClicks, 0);
    EXPECT_FALSE(swipe->DisableClick()); // one press only
    // Waiting out the click lock makes sure that the unchanged click count below is the drag's
    // doing.
    world.Advance(0.2);
    Press(kCentre);
    Move({kCentre.x + 40, kCentre.y});
    Move({kCentre.x + 80, kCentre.y});
    Release({kCentre.x + 80, kCentre.y});
    // Moving the finger to the right by 80 pixels is what raises the left swipe here.
    EXPECT_EQ(swipesLeft, 1);
    EXPECT_EQ(counts.click, 1);
}

TEST_F(ButtonClickBehaviourTest, ResetClearsTheClickLockAndInteractableOnly) {
    auto* button = MakeButton(canvas, counts);
    world.Step();
    EngineButton(button)->Click();
    button->isInteractable = false;
    // A reset drops the click handler but keeps the others, such as the one for button down.
    // Whoever reuses the button has to set the click handler again.
    button->ResetData();
    EXPECT_FALSE(button->OnButtonClick);
    EXPECT_TRUE(button->OnButtonDown);
    EXPECT_FALSE(button->antiDoubleClickTimerOn);
    EXPECT_TRUE(button->isInteractable);
}

TEST_F(ButtonClickBehaviourTest, EnablingMakesItTheButtonsOnlyListener) {
    auto* button = MakeButton(canvas, counts);
    int stray = 0;
    EngineButton(button)->OnClick.Add([&] { ++stray; });
    // Enabling clears the engine button's listeners before adding its own, so the stray one is
    // lost. The single click counted below also shows that the behaviour's own listener is not
    // added twice.
    button->SetEnabled(false);
    button->SetEnabled(true);
    EngineButton(button)->Click();
    EXPECT_EQ(stray, 0);
    EXPECT_EQ(counts.click, 1);
}

} // namespace
} // namespace Quorvela
