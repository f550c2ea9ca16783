/*
 * Checks how anchors, pivot, size delta and anchored position turn into rectangles and corners in
 * screen pixels, with y running upwards. The fixture sets up a world, a root canvas over a 1000 x
 * 2000 screen and a centred 400 x 200 parent. The tests then change these, or a child of the
 * parent, and read the result straight back. No frame is stepped in between, so a change has to
 * show on the very next read.
 */
#include "platform/ui/RectTransform.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;
using ui_test::ExpectRect;

namespace {

struct RectTransformTest : ::testing::Test {
    // Built before the constructor body runs, so a world exists by the time the canvas and parent
    // are created. The pointers below own nothing.
    testing_support::TestWorld world;
    RectTransform* canvas = nullptr;
    RectTransform* parent = nullptr;

    RectTransformTest() {
        // The screen is static state that outlives a fixture, and the canvas scale test changes
        // it, so it is set again for each test, before the canvas is made.
        DeviceInfo::SetScreen(1000, 2000, 320);
        canvas = ui_test::MakeCanvas()->GetComponent<RectTransform>();
        parent = RectTransform::Create("Parent", &canvas->GetSceneObject());
        parent->SetSizeDelta({400, 200}); // centred on the screen: x 300..700, y 900..1100
    }
};

} // namespace

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInPixels) {
    ExpectRect(canvas->WorldRect(), {0, 0, 1000, 2000});
    ExpectRect(parent->WorldRect(), {300, 900, 400, 200});
}

TEST_F(RectTransformTest, AnchorsPivotAndPositionPlaceTheRect) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect world;
    };
    // The insets case, traced: with the anchors on opposite corners the size delta adds to the
    // parent's size, giving 400 - 20 by 200 - 40 = 380 x 160. The pivot lands at the parent's
    // centre plus (5, 0), which is (505, 1000), so the lower-left corner is (505 - 190, 1000 - 80)
    // = (315, 920).
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {450, 975, 100, 50}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {310, 1030, 100, 50}},
        {"bottom right, pivot there", {1, 0}, {1, 0}, {1, 0}, {100, 50}, {0, 0}, {600, 900, 100, 50}},
        {"centre anchor, pivot at top",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 1},
         {100, 50},
         {0, 0},
         {450, 950, 100, 50}},
        {"stretched full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {300, 900, 400, 200}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {5, 0}, {315, 920, 380, 160}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {300, 1070, 400, 30}},
        {"left column", {0, 0}, {0, 1}, {0, 0.5f}, {50, 0}, {0, 0}, {300, 900, 50, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* child = RectTransform::Create("Child", &parent->GetSceneObject());
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(child->WorldRect(), c.world);
        EXPECT_EQ(child->AnchoredPosition(), c.anchoredPosition);
        // No frame runs inside this loop, so the child is removed at once and the next case starts
        // with a childless parent.
        child->GetSceneObject().DestroyImmediate();
    }
}

TEST_F(RectTransformTest, OffsetsAreTheCornersRelativeToTheAnchors) {
    auto* child = RectTransform::Create("Child", &parent->GetSceneObject());
    // The insets go left, bottom, right, top. As offsets the right and top ones turn negative,
    // because they point inwards from the upper anchor: 400 - 10 - 30 = 360 wide, 200 - 20 - 40 =
    // 140 high.
    child->Stretch(10, 20, 30, 40);
    EXPECT_EQ(child->OffsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(child->OffsetMax(), (Vec2{-30, -40}));
    ExpectRect(child->WorldRect(), {310, 920, 360, 140});
    // Moving the upper corner must leave the lower one alone, so the size grows by 30 and 40 while
    // x and y stay.
    child->SetOffsetMax({0, 0});
    ExpectRect(child->WorldRect(), {310, 920, 390, 180});
    EXPECT_EQ(child->OffsetMin(), (Vec2{10, 20}));
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsResize) {
    auto* child = RectTransform::Create("Child", &parent->GetSceneObject());
    child->Stretch(10, 10, 10, 10);
    auto* corner = RectTransform::Create("Corner", &parent->GetSceneObject());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({20, 20});
    // Resized after the children are placed: the stretched one keeps its margins of 10, and the
    // other stays fixed to the new corner at (800, 1200).
    parent->SetSizeDelta({600, 400}); // x 200..800, y 800..1200
    ExpectRect(child->WorldRect(), {210, 810, 580, 380});
    ExpectRect(corner->WorldRect(), {780, 1180, 20, 20});
    EXPECT_EQ(corner->AnchoredPosition(), (Vec2{0, 0}));
}

TEST_F(RectTransformTest, TheTransformStaysTheAuthorityForPosition) {
    auto* child = RectTransform::Create("Child", &parent->GetSceneObject());
    child->SetAnchors({0, 0}, {0, 0});
    child->SetSizeDelta({10, 10});
    child->SetAnchoredPosition({50, 60});
    // The anchor reference is the parent's lower-left corner, (-200, -100) in the parent's space.
    EXPECT_EQ(child->GetTransform().LocalPosition(), (Vec3{-150, -40, 0}));
    child->GetTransform().SetLocalPosition({0, 0, 5}); // as a tween would
    // Worked back from the local position: (0, 0) minus the anchor reference (-200, -100).
    EXPECT_EQ(child->AnchoredPosition(), (Vec2{200, 100}));
    ExpectRect(child->WorldRect(), {495, 995, 10, 10});
    // Changing anchors or pivot keeps the anchored position (the rect moves), and z stays.
    child->SetAnchors({1, 1}, {1, 1});
    EXPECT_EQ(child->AnchoredPosition(), (Vec2{200, 100}));
    // The reference is now the parent's upper-right corner, (200, 100) in its space, so the
    // position is (200 + 200, 100 + 100).
    EXPECT_EQ(child->GetTransform().LocalPosition(), (Vec3{400, 200, 5}));
}

TEST_F(RectTransformTest, RotationAndScaleGiveWorldCornersAndHits) {
    auto* child = RectTransform::Create("Child", &parent->GetSceneObject());
    child->SetSizeDelta({100, 20});
    child->GetTransform().SetLocalEulerAngles({0, 0, 90});
    child->GetTransform().SetLocalScale({2, 1, 1});
    auto corners = child->WorldCorners();
    // Bottom-left corner (-50, -10) scaled to (-100, -10), turned a quarter: (10, -100) from the centre.
    EXPECT_NEAR(corners[0].x, 510, 1e-3);
    EXPECT_NEAR(corners[0].y, 900, 1e-3);
    ExpectRect(child->WorldRect(), {490, 900, 20, 200});
    // Both points depend on the rotation: unrotated, the rect would span x 400..600 and y
    // 990..1010, missing the first point and holding the second.
    EXPECT_TRUE(child->ContainsScreenPoint({500, 1090}));
    EXPECT_FALSE(child->ContainsScreenPoint({560, 1000}));
}

TEST_F(RectTransformTest, CanvasScaleFollowsTheReferenceResolution) {
    auto* c = canvas->GetSceneObject().GetComponent<Canvas>();
    c->SetReferenceResolution({500, 500});
    struct Case {
        float match, scale;
    };
    // Width 1000 is twice the reference, height 2000 four times: factor 2^(1 + match).
    for (auto [match, scale] : {Case{0, 2}, Case{1, 4}, Case{0.5f, 2.8284271f}}) {
        c->SetMatchWidthOrHeight(match);
        EXPECT_NEAR(c->ScaleFactor(), scale, 1e-4);
        // Width is in canvas units, so it shrinks as the factor grows (1000 / 4 = 250 at match 1),
        // while the world rect stays in pixels.
        EXPECT_NEAR(canvas->Width(), 1000 / scale, 1e-2);
        ExpectRect(canvas->WorldRect(), {0, 0, 1000, 2000});
    }
    // 400 x 200 units at a factor of 2.83 still sit at the centre.
    Rect r = parent->WorldRect();
    EXPECT_NEAR(r.x + r.width / 2, 500, 1e-2);
    EXPECT_NEAR(r.width, 400 * 2.8284271f, 1e-2);
    // A new screen size is picked up on the next read.
    DeviceInfo::SetScreen(500, 500, 160);
    // At 500 x 500 both ratios to the reference are 1, so the factor is 1 and the parent's 400
    // units are 400 pixels.
    c->SetMatchWidthOrHeight(0);
    ExpectRect(canvas->WorldRect(), {0, 0, 500, 500});
    EXPECT_NEAR(parent->WorldRect().width, 400, 1e-3);
}

TEST_F(RectTransformTest, SiblingOrderGoesThroughTheSceneObject) {
    auto* a = RectTransform::Create("A", &parent->GetSceneObject());
    auto* b = RectTransform::Create("B", &parent->GetSceneObject());
    EXPECT_EQ(a->SiblingIndex(), 0);
    a->SetAsLastSibling();
    EXPECT_EQ(b->SiblingIndex(), 0);
    EXPECT_EQ(a->SiblingIndex(), 1);
}
