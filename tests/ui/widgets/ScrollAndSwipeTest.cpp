/*
 * Drives the swipe, scroll and drag components through simulated touches, one frame per touch
 * event, and also by calling their handlers directly. Listeners count the events raised, and the
 * tests compare those counters with the state left on the components, such as a block's position
 * or whether a scroll view may move vertically. Objects hang under the fixture's canvas and are
 * stepped before they are measured or touched. Several tests are sequences, where a check depends
 * on the position, counters or flags left by the steps before it.
 */
#include "ui/scroll/CustomSwipe.h"

#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/navigation/SlideSwipeInput.h"
#include "ui/scroll/MagicScroll.h"
#include "ui/scroll/OnDragEventComponent.h"
#include "ui/scroll/ScrollRectExtended.h"
#include "ui/scroll/ScrollerCellView.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingListView.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

class ScrollAndSwipeTest : public WidgetFixture {
protected:
    // Builds a swipe area as wide as the 1080 unit canvas and wires its three events to the
    // counters. It runs one frame before returning, so callers read the trigger distance and send
    // touches to a component that has been through a step.
    CustomSwipe* MakeSwipe() {
        auto* rect = platform::RectTransform::Create("Carousel", canvas);
        rect->SetSizeDelta({1080, 800});
        rect->GetSceneObject().AddComponent<platform::Image>();
        auto* swipe = rect->GetSceneObject().AddComponent<CustomSwipe>();
        swipe->OnSwipeLeft.Add([this] { ++left; });
        swipe->OnSwipeRight.Add([this] { ++right; });
        swipe->OnClick.Add([this] { ++clicks; });
        world.Step();
        return swipe;
    }
    // Presses, waits, drags sideways in two moves and lets go after the given time in all.
    void Gesture(float dx, double waitBeforeDrag, double heldFor) {
        Press(kCentre);
        world.Advance(waitBeforeDrag);
        Move({kCentre.x + dx / 2, kCentre.y});
        Move({kCentre.x + dx, kCentre.y});
        // The 0.1 makes room for the frames that the press, the moves and the release take
        // themselves. With a wait of 0.6 and 0.8 in all, 0.1 is left to pass here.
        world.Advance(heldFor - waitBeforeDrag - 0.1);
        Release({kCentre.x + dx, kCentre.y});
    }
    int left = 0, right = 0, clicks = 0;
};

TEST_F(ScrollAndSwipeTest, ShortDragIsAClickLongOneASwipeLateOneNeither) {
    // The distance is a percentage of the 1080 wide canvas, and the trigger lies at 54, which is 5
    // percent. So 4 percent (43.2) still counts as a click, while 6 percent (64.8) is a swipe. A
    // finger moving right raises OnSwipeLeft and one moving left raises OnSwipeRight. The last row
    // covers the same 64.8 but starts only after 0.6 seconds, and then neither a swipe nor a click
    // is expected.
    struct Case {
        float percent;
        double wait, held;
        int left, right, clicks;
    } cases[] = {{4, 0, 0.3, 0, 0, 1}, {6, 0, 0.4, 1, 0, 0}, {-6, 0, 0.4, 0, 1, 0}, {6, 0.6, 0.8, 0, 0, 0}};
    auto* swipe = MakeSwipe();
    EXPECT_FLOAT_EQ(swipe->swipeTriggerDistance, 54);
    for (const auto& c : cases) {
        left = right = clicks = 0;
        Gesture(1080 * c.percent / 100, c.wait, c.held);
        EXPECT_EQ(left, c.left) << c.percent << " after " << c.wait;
        EXPECT_EQ(right, c.right) << c.percent << " after " << c.wait;
        EXPECT_EQ(clicks, c.clicks) << c.percent << " after " << c.wait;
        // An extra frame keeps one gesture apart from the next, since all cases share the same
        // component.
        world.Step();
    }
}

TEST_F(ScrollAndSwipeTest, DisabledSwipeRaisesNothingYetEndsTracking) {
    auto* swipe = MakeSwipe();
    swipe->SetDisableSwipe(true);
    Press(kCentre);
    Move({kCentre.x + 40, kCentre.y});
    // The second move brings the distance to 80, past the trigger at 54. The swipe is marked as
    // triggered and dragging ends, although no event goes out.
    Move({kCentre.x + 80, kCentre.y});
    EXPECT_FALSE(swipe->isDragging);
    EXPECT_TRUE(swipe->swipeTriggered);
    Release({kCentre.x + 80, kCentre.y});
    TapAt(kCentre);
    // The counters only go up, so a sum of zero proves that each of them is zero. The sum also
    // covers the plain tap made after the drag.
    EXPECT_EQ(left + right + clicks, 0);
}

// Calls the scroll handler directly, with no list attached, so each position is exact.
TEST_F(ScrollAndSwipeTest, MagicBlockWaitsThenFollowsUpToItsLimit) {
    auto* object = SceneObject::Create("Magic", canvas);
    auto* magic = object->AddComponent<MagicScroll>();
    auto* block = SceneObject::Create("Header", canvas);
    magic->magicScrollContent = block;
    magic->scrollType = MagicScroll::ScrollType::WaitAndLock;
    magic->waitAtY = 100;
    block->GetTransform().SetLocalPosition({3, 7, 0});
    // The order of the positions matters, because the block keeps its last height while the list
    // is short of waitAtY. At 50 it stays at its starting 7, at 150 it has moved by 150 - 100 =
    // 50, and at 400 it is held at 100. Going back to 60 leaves it at 100, where the first
    // position left it at 7. A negative position is followed directly. The x of 3 must survive
    // throughout.
    for (auto [position, y] :
         {std::pair{50.0f, 7.0f}, {150.0f, 50.0f}, {400.0f, 100.0f}, {60.0f, 100.0f}, {-20.0f, -20.0f}}) {
        magic->OnScrollValueChanged(position);
        EXPECT_FLOAT_EQ(block->GetTransform().LocalPosition().y, y) << position;
        EXPECT_FLOAT_EQ(block->GetTransform().LocalPosition().x, 3);
    }
    magic->scrollType = MagicScroll::ScrollType::AlwaysFollow;
    magic->OnScrollValueChanged(640);
    EXPECT_FLOAT_EQ(block->GetTransform().LocalPosition().y, 640);
}

// Twenty rows of 100 units.
class Rows : public ScrollerController<int, platform::RecyclingCellView> {
public:
    int GetNumberOfCells(platform::RecyclingListView&) override { return rows; }
    float GetCellViewSize(platform::RecyclingListView&, int) override { return 100; }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int, int) override {
        // The factory is handed over with the name "row" and makes a bare object, as these tests
        // look at scrolling and not at what a row shows.
        return list.GetCellView("row", [](SceneObject* parent) {
            return &platform::RectTransform::Create("Row", parent)->GetSceneObject();
        });
    }
    int rows = 20;
};

// Twenty rows make 2000 units in a list 800 high, so it scrolls. Three rows and the padding make
// 330, which fits.
TEST_F(ScrollAndSwipeTest, MagicScrollFollowsTheListAndLeavesOtherListenersAlone) {
    auto* listRect = platform::RectTransform::Create("List", canvas);
    listRect->SetSizeDelta({600, 800});
    auto* listObject = &listRect->GetSceneObject();
    auto* list = listObject->AddComponent<platform::RecyclingListView>();
    list->SetPadding({0, 0, 30, 0});
    auto* rows = listObject->AddComponent<Rows>();
    list->SetDataSource(rows);
    int other = 0;
    list->OnScrolled.Add([&](float) { ++other; });
    auto* block = SceneObject::Create("Header", canvas);
    auto* magic = SceneObject::Create("Magic", canvas)->AddComponent<MagicScroll>();
    magic->scroller = list;
    magic->magicScrollContent = block;
    magic->scrollType = MagicScroll::ScrollType::Lock;
    world.Step();
    magic->Set();
    EXPECT_TRUE(list->GetScrollView()->Vertical());
    list->SetScrollPosition(10);
    EXPECT_FLOAT_EQ(block->GetTransform().LocalPosition().y, 10);
    list->SetScrollPosition(300);
    EXPECT_FLOAT_EQ(block->GetTransform().LocalPosition().y, 30); // held at the top padding
    magic->GetSceneObject().SetActive(false);
    // Deactivating the block's component takes its own listener off the list and leaves the
    // counting one. The scroll to 500 therefore can't move the block.
    EXPECT_EQ(list->OnScrolled.Count(), 1u);
    list->SetScrollPosition(500);
    EXPECT_GT(other, 0);
    EXPECT_FLOAT_EQ(block->GetTransform().LocalPosition().y, 30);
    magic->GetSceneObject().SetActive(true);
    rows->rows = 3; // now everything fits
    list->ReloadData();
    magic->Set();
    EXPECT_FALSE(list->GetScrollView()->Vertical());
    // UnSet switches the scroll view off and puts the block back at the origin, whatever height it
    // had reached.
    magic->UnSet();
    EXPECT_FALSE(list->GetScrollView()->Enabled());
    EXPECT_EQ(block->GetTransform().LocalPosition(), (platform::Vec3{0, 0, 0}));
}

TEST_F(ScrollAndSwipeTest, ExtendedScrollViewGivesWayToAPageSwipe) {
    auto* rect = platform::RectTransform::Create("List", canvas);
    rect->SetSizeDelta({600, 600});
    rect->GetSceneObject().AddComponent<platform::Image>();
    auto* view = rect->GetSceneObject().AddComponent<ScrollRectExtended>();
    auto* content = platform::RectTransform::Create("Content", &rect->GetSceneObject());
    content->SetSizeDelta({600, 2000});
    view->SetContent(content);
    int drags = 0;
    view->OnOnDrag.Add([&](auto&) { ++drags; });
    world.Step();
    EXPECT_FLOAT_EQ(view->ScrollSensitivity(), 1); // no swipe input: its own sensitivity

    auto* input = pages->GetSceneObject().AddComponent<SlideSwipeInput>();
    // A second component, added once the swipe input exists, shows which sensitivity is picked up
    // then. It is disabled again before the gestures, which are checked on the first view.
    auto* second = rect->GetSceneObject().AddComponent<ScrollRectExtended>();
    world.Step();
    EXPECT_FLOAT_EQ(second->ScrollSensitivity(), SlideSwipeInput::SCROLL_SENSITIVITY);
    second->SetEnabled(false);

    // The page swipe takes a sideways first movement of the finger as a horizontal swipe.
    Press(kCentre);
    platform::Touch sideways;
    sideways.position = {kCentre.x + 100, kCentre.y};
    sideways.deltaPosition = {100, 0};
    sideways.deltaTime = platform::Time::UnscaledDeltaTime();
    sideways.phase = platform::TouchPhase::Moved;
    // The touch is handed to the page swipe directly, so its direction is settled before the list
    // sees any movement.
    input->SlidingController(&sideways);
    ASSERT_TRUE(input->IsScrollingHorizontally());
    Move({kCentre.x, kCentre.y + 30});
    Move({kCentre.x, kCentre.y + 60});
    // While the page swipe is horizontal, even an upward drag leaves the list locked. Drag events
    // still reach the listeners, and letting go unlocks it.
    EXPECT_FALSE(view->Vertical());
    EXPECT_GT(drags, 0);
    Release({kCentre.x, kCentre.y + 60});
    EXPECT_TRUE(view->Vertical());

    // With vertical scrolling disabled on purpose, the release at the end of a drag must not
    // switch it back on.
    view->SetDisableVerticalScrolling(true);
    view->SetVertical(false);
    Press(kCentre);
    Move({kCentre.x, kCentre.y + 30});
    Release({kCentre.x, kCentre.y + 30});
    EXPECT_FALSE(view->Vertical());
}

TEST_F(ScrollAndSwipeTest, SlowGlideIsCutShort) {
    auto* rect = platform::RectTransform::Create("List", canvas);
    rect->SetSizeDelta({600, 600});
    auto* view = rect->GetSceneObject().AddComponent<ScrollRectExtended>();
    auto* content = platform::RectTransform::Create("Content", &rect->GetSceneObject());
    content->SetSizeDelta({600, 2000});
    view->SetContent(content);
    world.Step();
    // A speed of 74 is brought to zero within one frame, whereas 2000 must still be above 75 after
    // the same time.
    view->SetVelocity({0, 74});
    world.Step();
    EXPECT_EQ(view->Velocity(), (Vec2{0, 0}));
    view->SetVelocity({0, 2000});
    world.Step();
    EXPECT_GT(view->Velocity().y, 75);
}

TEST_F(ScrollAndSwipeTest, DragRelayAndEmptyBaseList) {
    auto* rect = platform::RectTransform::Create("Area", canvas);
    rect->SetSizeDelta({600, 600});
    rect->GetSceneObject().AddComponent<platform::Image>();
    auto* relay = rect->GetSceneObject().AddComponent<OnDragEventComponent>();
    int drags = 0, begins = 0;
    relay->OnOnDrag.Add([&](auto&) { ++drags; });
    relay->OnOnBeginDrag.Add([&](auto&) { ++begins; });
    world.Step();
    Press(kCentre);
    Move({kCentre.x + 30, kCentre.y});
    Move({kCentre.x + 60, kCentre.y});
    Release({kCentre.x + 60, kCentre.y});
    EXPECT_EQ(begins, 1);
    // Only a lower bound, because the number of moves reported as drags after the begin event is
    // left open here.
    EXPECT_GE(drags, 1);

    auto* list = SceneObject::Create("List", canvas)->AddComponent<platform::RecyclingListView>();
    // The base class is used without overrides: it reports no cells, zero size and a null view.
    ScrollerController<int, platform::RecyclingCellView> base;
    EXPECT_EQ(base.GetNumberOfCells(*list), 0);
    EXPECT_EQ(base.GetCellViewSize(*list, 0), 0);
    EXPECT_EQ(base.GetCellView(*list, 0, 0), nullptr);
}

} // namespace
} // namespace Quorvela
