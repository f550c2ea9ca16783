/*
 * Checks which object a pointer hits and which events it then receives, in what order. Some tests
 * ask EventSystem::Raycast directly, which reads the scene as it stands and needs no frame. Others
 * queue touches or mouse moves, step the world and compare the fixture's log, into which a
 * Recorder on each target writes its events. As the whole log is compared, an extra, missing or
 * reordered event fails the test. The cases cover stacking order, masks and fade groups, clicks,
 * drags with their threshold, and hovering.
 */
#include "platform/ui/EventSystem.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Writes down every pointer event it receives as "<object>:<event>".
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    // The log is borrowed, not owned. Recorders of one test share it, so it also shows the order
    // of events between objects.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    // Uses the name of the object that holds the Recorder, which need not be the one that was hit:
    // a hit child's events are noted under its parent's name.
    void Note(const char* what) { log_->push_back(GetSceneObject().Name() + ":" + what); }
    std::vector<std::string>* log_;
};

struct EventSystemTest : ::testing::Test {
    testing_support::TestWorld world;
    SceneObject* canvas = nullptr;
    std::vector<std::string> log;

    EventSystemTest() {
        DeviceInfo::SetScreen(1000, 1000, 320);
        canvas = MakeCanvas("Canvas", 0);
    }

    static SceneObject* MakeCanvas(const std::string& name, int order) {
        return ui_test::MakeCanvas(name, order);
    }

    // An image can be hit by a raycast but has no Recorder, so what happens to it leaves no trace
    // in the log.
    static SceneObject* MakeImage(const std::string& name, SceneObject* parent, Rect at) {
        return &ui_test::PlaceImage(name, parent, at)->GetSceneObject();
    }

    // An image that also records. Use it where the log should show the events, and MakeImage where
    // the object should only be hit or cover others.
    SceneObject* MakeTarget(const std::string& name, SceneObject* parent, Rect at) {
        auto* object = MakeImage(name, parent, at);
        object->AddComponent<Recorder>(&log);
        return object;
    }

    // Three frames let the press and the release through, with the exit that follows, so the log
    // is complete on return.
    void TapAt(Vec2 p) {
        Input::Tap(p);
        world.Step(3);
    }
};

} // namespace

TEST_F(EventSystemTest, TheTopmostTargetTakesTheTap) {
    MakeTarget("Back", canvas, {0, 0, 500, 500});
    MakeTarget("Front", canvas, {100, 100, 200, 200});
    TapAt({150, 150});
    // A touch points at nothing once it is lifted, so every tap closes with an exit. Back lies
    // under the finger too but hears nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"Front:enter", "Front:down", "Front:up", "Front:click",
                                             "Front:exit"}));
    log.clear();
    TapAt({400, 400});
    EXPECT_EQ(log,
              (std::vector<std::string>{"Back:enter", "Back:down", "Back:up", "Back:click", "Back:exit"}));
}

TEST_F(EventSystemTest, SiblingOrderThenCanvasSortOrderDecide) {
    auto* a = MakeTarget("A", canvas, {0, 0, 100, 100});
    MakeTarget("B", canvas, {0, 0, 100, 100});
    EXPECT_EQ(EventSystem::Raycast({50, 50})->Name(), "B");
    a->SetAsLastSibling();
    EXPECT_EQ(EventSystem::Raycast({50, 50})->Name(), "A");
    // A canvas made later but sorted lower stays below; sorted higher it goes on top.
    auto* low = MakeCanvas("Low", -1);
    MakeTarget("OnLow", low, {0, 0, 100, 100});
    EXPECT_EQ(EventSystem::Raycast({50, 50})->Name(), "A");
    auto* high = MakeCanvas("High", 5);
    MakeTarget("OnHigh", high, {0, 0, 100, 100});
    EXPECT_EQ(EventSystem::Raycast({50, 50})->Name(), "OnHigh");
    // Switching the canvas off takes its images out of the search, though they are still active
    // themselves.
    high->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(EventSystem::Raycast({50, 50})->Name(), "A");
    // A nested canvas that sorts on its own leaves its parent's pass.
    auto* nestedRect = RectTransform::Create("Nested", low);
    nestedRect->Stretch();
    auto* nested = &nestedRect->GetSceneObject();
    nested->AddComponent<Canvas>()->SetOverrideSorting(true);
    // The parent canvas sorts at -1, below A's canvas at 0. With its own order of 9 the nested one
    // comes out above both.
    nested->GetComponent<Canvas>()->SetSortOrder(9);
    MakeTarget("OnNested", nested, {0, 0, 100, 100});
    EXPECT_EQ(EventSystem::Raycast({50, 50})->Name(), "OnNested");
}

TEST_F(EventSystemTest, TheTaggedLookUpFindsTheTopmostTaggedTargetOrItsTaggedAncestor) {
    auto* list = MakeImage("List", canvas, {0, 0, 1000, 1000});
    list->SetTag("List");
    auto* slot = MakeImage("Slot", canvas, {100, 100, 200, 200});
    slot->SetTag("Slot");
    // The slot's own picture lies on top of it and carries no tag.
    MakeImage("Picture", slot, {120, 120, 160, 160});
    // An untagged cover is looked through.
    MakeImage("Cover", canvas, {400, 400, 200, 200});
    EXPECT_EQ(EventSystem::RaycastTagged({140, 140}, {"Slot", "List"}), slot);
    // The list is not the slot's parent but a sibling beneath it: when the topmost target does not
    // match, the search goes on to those below.
    EXPECT_EQ(EventSystem::RaycastTagged({140, 140}, {"List"}), list) << "the slot is not asked for";
    EXPECT_EQ(EventSystem::RaycastTagged({450, 450}, {"Slot", "List"}), list);
    EXPECT_EQ(EventSystem::RaycastTagged({450, 450}, {"Other"}), nullptr);
    // Only "Slot" is asked for below, as the list underneath would otherwise answer.
    slot->SetActive(false);
    EXPECT_EQ(EventSystem::RaycastTagged({140, 140}, {"Slot"}), nullptr) << "an inactive slot is no target";
}

TEST_F(EventSystemTest, WhatInputPassesThrough) {
    auto* back = MakeTarget("Back", canvas, {0, 0, 500, 500});
    auto* front = MakeTarget("Front", canvas, {0, 0, 200, 200});
    // One way of letting input through: apply sets it up, undo must restore the front object
    // fully, since the cases run one after another on the same two objects.
    struct Case {
        const char* name;
        std::function<void()> apply, undo;
    };
    // Filled in by the last case's apply and used by its undo. The lambdas capture it by
    // reference, so it has to be declared before them and outlive the loop.
    FadeGroup* group = nullptr;
    Case cases[] = {
        {"not a raycast target", [&] { front->GetComponent<Image>()->SetRaycastTarget(false); },
         [&] { front->GetComponent<Image>()->SetRaycastTarget(true); }},
        {"inactive", [&] { front->SetActive(false); }, [&] { front->SetActive(true); }},
        {"image disabled", [&] { front->GetComponent<Image>()->SetEnabled(false); },
         [&] { front->GetComponent<Image>()->SetEnabled(true); }},
        {"fade group lets input through",
         [&] {
             group = front->AddComponent<FadeGroup>();
             group->SetBlocksInput(false);
         },
         [&] { group->SetEnabled(false); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.apply();
        EXPECT_EQ(EventSystem::Raycast({50, 50}), back);
        c.undo();
        // Shows that the undo worked, so that the next case starts from a front object that takes
        // input again.
        EXPECT_EQ(EventSystem::Raycast({50, 50}), front);
    }
    // A fade group at alpha 0 still blocks.
    auto* invisible = front->AddComponent<FadeGroup>();
    invisible->SetAlpha(0);
    EXPECT_EQ(EventSystem::Raycast({50, 50}), front);
    // A group that ignores its parents blocks again below one that lets input through.
    auto* holder = MakeImage("Holder", canvas, {0, 0, 1000, 1000});
    // The holder covers the whole canvas, so it must not be a target itself: the checks below are
    // about the object inside it.
    holder->GetComponent<Image>()->SetRaycastTarget(false);
    holder->AddComponent<FadeGroup>()->SetBlocksInput(false);
    auto* inner = MakeTarget("Inner", holder, {600, 600, 100, 100});
    // The holder's group applies to its children as well, and Back ends at 500, so nothing is left
    // to hit at 650.
    EXPECT_EQ(EventSystem::Raycast({650, 650}), nullptr);
    inner->AddComponent<FadeGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(EventSystem::Raycast({650, 650}), inner);
}

TEST_F(EventSystemTest, MasksClipTargets) {
    auto* viewport = MakeImage("Viewport", canvas, {100, 100, 200, 200});
    viewport->AddComponent<Mask>();
    viewport->GetComponent<Image>()->SetRaycastTarget(false);
    auto* inside = MakeTarget("Row", viewport, {0, 150, 200, 100}); // half of it below the mask's top
    // The row's rect counts from the viewport's corner, so it spans y 250 to 350 on screen while
    // the viewport ends at 300. 280 lies in both; 320 is on the row but clipped away. The mask
    // clips even though its own image is no raycast target.
    EXPECT_EQ(EventSystem::Raycast({150, 280}), inside);
    EXPECT_EQ(EventSystem::Raycast({150, 320}), nullptr);
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhenInteractable) {
    auto* object = MakeImage("Button", canvas, {0, 0, 100, 100});
    auto* button = object->AddComponent<Button>();
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });
    TapAt({50, 50});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    TapAt({50, 50});
    // The button is switched on again first, so that only the group on the canvas above it can
    // stop the next tap.
    button->SetInteractable(true);
    auto* group = canvas->AddComponent<FadeGroup>();
    group->SetInteractable(false);
    TapAt({50, 50});
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    // Everything is interactable again, so the tap does reach the button. The count stays at 1
    // because no listener is left.
    button->OnClick.Clear();
    TapAt({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ReleasingElsewhereIsNoClick) {
    MakeTarget("A", canvas, {0, 0, 100, 100});
    MakeImage("B", canvas, {200, 0, 100, 100});
    Input::TouchDown({50, 50});
    // 200 pixels, far past the threshold, so this one move both leaves A and begins its drag; the
    // exit is told first.
    Input::TouchMove({250, 50});
    Input::TouchUp({250, 50});
    world.Step(4);
    // A keeps the drag it took at the press, and hears the release, but no click.
    EXPECT_EQ(
        log, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "A:begin", "A:drag", "A:up", "A:end"}));
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdFromTheScreenDpi) {
    // 320 dpi: 0.03 inch is 9.6 pixels.
    EXPECT_NEAR(EventSystem::DragThreshold(), 9.6f, 1e-4);
    // A screen that reports 0 dpi gives no inch to measure by, so a fixed 10 pixels is used.
    DeviceInfo::SetScreen(1000, 1000, 0);
    EXPECT_EQ(EventSystem::DragThreshold(), 10);
    // Back to 9.6 pixels for the moves below: 9 pixels stay a press, 10 start a drag.
    DeviceInfo::SetScreen(1000, 1000, 320);

    MakeTarget("Pad", canvas, {0, 0, 500, 500});
    Input::TouchDown({100, 100});
    Input::TouchMove({109, 100}); // under the threshold: still a press
    Input::TouchMove({100, 100});
    Input::TouchUp({100, 100});
    world.Step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:enter", "Pad:down", "Pad:up", "Pad:click", "Pad:exit"}));
    log.clear();

    // The same object takes press and drag: a drag does not stop the click on release over it.
    Input::TouchDown({100, 100});
    Input::TouchMove({110, 100});
    Input::TouchMove({130, 100});
    Input::TouchUp({130, 100});
    world.Step(5);
    // The move that crosses the threshold gives both the begin and a first drag; the second move
    // gives the other drag. On release the order is up, click, end.
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:enter", "Pad:down", "Pad:begin", "Pad:drag", "Pad:drag",
                                             "Pad:up", "Pad:click", "Pad:end", "Pad:exit"}));
}

TEST_F(EventSystemTest, ADragTakenByTheScrollViewEndsTheButtonsPress) {
    auto* viewport = MakeImage("View", canvas, {0, 0, 500, 500});
    auto* scroll = viewport->AddComponent<ScrollView>();
    auto* content = RectTransform::Create("Content", viewport);
    // Anchored and pivoted at the top edge, the content hangs down from the top of the 500 high
    // view. At 2000 high it has room to scroll.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 2000});
    scroll->SetContent(content);
    auto* buttonObject = MakeImage("Button", &content->GetSceneObject(), {0, 0, 500, 100});
    buttonObject->GetComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});
    buttonObject->GetComponent<RectTransform>()->SetAnchoredPosition({0, -100});
    int clicks = 0;
    buttonObject->AddComponent<Button>()->OnClick.Add([&] { ++clicks; });
    // Stops the test here if the button is not under the finger, as the rest would then prove
    // nothing.
    ASSERT_EQ(EventSystem::Raycast({100, 450}), buttonObject);

    Input::TouchDown({100, 450});
    world.Step();
    EXPECT_TRUE(buttonObject->GetComponent<Button>()->IsPressed());
    // This move of 50 pixels crosses the threshold and begins the drag at y 500. The content
    // follows only what comes after, 560 - 500 = 60, not the 110 since the press.
    Input::TouchMove({100, 500});
    Input::TouchMove({100, 560});
    Input::TouchUp({100, 560});
    world.Step(3);
    EXPECT_FALSE(buttonObject->GetComponent<Button>()->IsPressed());
    EXPECT_EQ(clicks, 0);
    // It follows the finger from where the drag began (60 pixels) and glides on after the release.
    EXPECT_GT(content->AnchoredPosition().y, 60);
}

// A row picked up to be carried elsewhere: the list below it neither scrolls nor takes the release.
TEST_F(EventSystemTest, CancellingTheDragsLeavesTheListStillUntilRelease) {
    for (bool dragUnderWay : {false, true}) {
        SCOPED_TRACE(dragUnderWay ? "during the drag" : "before it began");
        log.clear();
        auto* list = MakeTarget(dragUnderWay ? "ListB" : "ListA", canvas, {0, 0, 500, 500});
        Input::TouchDown({100, 100});
        world.Step();
        if (dragUnderWay) {
            Input::TouchMove({100, 160});
            world.Step();
        }
        // Called either with the finger merely down or with a drag running. The moves that follow
        // are well past the threshold, yet must not begin a drag.
        EventSystem::CancelDrags();
        Input::TouchMove({100, 220});
        world.Step();
        Input::TouchMove({100, 280});
        Input::TouchUp({100, 280});
        world.Step(3);
        const std::string name = list->Name();
        std::vector<std::string> expected = {name + ":enter", name + ":down"};
        // The end comes from CancelDrags itself, so it stands before the up. On an ordinary
        // release the up comes first.
        if (dragUnderWay)
            expected.insert(expected.end(), {name + ":begin", name + ":drag", name + ":end"});
        // The finger is lifted over the list it pressed, but after cancelled drags that is no
        // click.
        expected.insert(expected.end(), {name + ":up", name + ":exit"});
        EXPECT_EQ(log, expected);
        // The list has to be gone before the next round, which places its own on the same spot;
        // the step lets the removal finish.
        list->Destroy();
        world.Step();
    }
}

TEST_F(EventSystemTest, MouseHoversAndLeaves) {
    MakeTarget("A", canvas, {0, 0, 100, 100});
    Input::MouseMove({50, 50});
    world.Step();
    Input::MouseMove({60, 50});
    world.Step();
    // Moving about within the same object gives no second enter.
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter"}));
    // Here -1 stands for the mouse, the only pointer this test uses.
    EXPECT_TRUE(EventSystem::IsPointerOverObject(-1));
    Input::MouseMove({600, 50});
    world.Step();
    EXPECT_EQ(log.back(), "A:exit");
    Input::MouseMove({50, 50});
    world.Step();
    // The mouse leaves without moving off A first, and A must still hear its exit.
    Input::MouseLeave();
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:exit", "A:enter", "A:exit"}));
}

TEST_F(EventSystemTest, AHandlerUpTheHierarchyTakesEventsOfItsChildren) {
    auto* parent = MakeTarget("Parent", canvas, {0, 0, 500, 500});
    // The parent cannot be hit itself, so each event below arrives by way of the child, which has
    // no handler and passes it up.
    parent->GetComponent<Image>()->SetRaycastTarget(false);
    MakeImage("Child", parent, {0, 0, 100, 100});
    TapAt({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"Parent:enter", "Parent:down", "Parent:up", "Parent:click",
                                             "Parent:exit"}));
}
