/*
 * Places boxes on a canvas, moves or changes them, and lets the world step, since contacts are
 * looked for in a step and not at the moment of a move. Each box writes its contact starts to a
 * shared list as "self>other", so one meeting adds two entries. The last test is separate and
 * intersects rays from small fake cameras with the plane of a rectangle.
 */
#include "platform/ui/BoxCollider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenProjection.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {
struct BoxCollider2DTest : ::testing::Test {
    testing_support::TestWorld world;
    SceneObject* canvas = ui_test::MakeCanvas();
    std::vector<std::string> contacts;

    BoxCollider2D* Box(const std::string& name, Rect at) {
        auto* box = ui_test::Place(name, canvas, at)->GetSceneObject().AddComponent<BoxCollider2D>();
        // The name is captured by value, because the handler outlives the reference parameter.
        box->ContactStarted.Add(
            [this, name](BoxCollider2D& other) { contacts.push_back(name + ">" + other.Name()); });
        return box;
    }
};
} // namespace

TEST_F(BoxCollider2DTest, ContactStartsOnceOnBothBoxesAfterAStepAndAgainOnlyAfterParting) {
    auto* hand = Box("hand", {0, 0, 100, 100});
    Box("other", {300, 0, 100, 100});
    world.Step(3);
    EXPECT_TRUE(contacts.empty());
    RectTransform::Of(&hand->GetSceneObject())->SetAnchoredPosition({200, 0}); // edges meet at 300
    world.Step();
    EXPECT_EQ(contacts, (std::vector<std::string>{"hand>other", "other>hand"}));
    world.Step(5);
    EXPECT_EQ(contacts.size(), 2u); // still touching: no new start
    RectTransform::Of(&hand->GetSceneObject())->SetAnchoredPosition({0, 0});
    // The parting needs a step of its own. Without it the box would go from touching to touching
    // and no new contact would start.
    world.Step();
    RectTransform::Of(&hand->GetSceneObject())->SetAnchoredPosition({250, 0});
    world.Step();
    EXPECT_EQ(contacts.size(), 4u);
}

TEST_F(BoxCollider2DTest, SizeScaleAndOffsetShapeTheBox) {
    auto* hand = Box("hand", {0, 0, 100, 100});
    hand->SetSizeScale({0.5f, 0.5f});
    hand->SetOffset({10, 0});
    // The centre moves from (50, 50) to (60, 50) and the size halves to 50, so the box runs from
    // 35 to 85 in x. The offset itself is not scaled.
    ui_test::ExpectRect(hand->WorldBox(), {35, 25, 50, 50});
    Box("other", {90, 0, 100, 100}); // the picture overlaps, the smaller box does not
    world.Step(2);
    EXPECT_TRUE(contacts.empty());
}

TEST_F(BoxCollider2DTest, DisabledBoxesTouchNothingAndStartAgainWhenEnabledInside) {
    auto* hand = Box("hand", {0, 0, 100, 100});
    hand->SetEnabled(false);
    Box("other", {50, 0, 100, 100});
    world.Step(2);
    EXPECT_TRUE(contacts.empty());
    // Nothing moves here: enabling a box that already overlaps counts as a new contact for both.
    hand->SetEnabled(true);
    world.Step();
    EXPECT_EQ(contacts.size(), 2u);
}

TEST(ScreenProjectionTest, AScreenPointMeetsTheRectanglePlaneOrFails) {
    testing_support::TestWorld world;
    auto* rect = ui_test::Place("hand", ui_test::MakeCanvas(), {0, 0, 100, 100});
    // Puts the plane of the rectangle at z = 7.
    rect->GetSceneObject().GetTransform().SetLocalPosition({50, 50, 7});
    Vec3 world3{};
    // Without a camera the screen point is used as world x and y. At 320 it lies far outside the
    // rectangle, so the plane has no edges.
    ASSERT_TRUE(ScreenPointToWorldPointInRectangle(*rect, {320, 40}, nullptr, world3));
    EXPECT_EQ(world3, (Vec3{320, 40, 7}));

    struct Slanted : PressCamera {
        // From z = -10 the ray needs 17 units to reach z = 7, and it moves as far in x, hence 17.
        ScreenRay ScreenPointToRay(Vec2 s) const override { return {{s.x, s.y, -10}, {1, 0, 1}}; }
    } slanted;
    ASSERT_TRUE(ScreenPointToWorldPointInRectangle(*rect, {0, 0}, &slanted, world3));
    EXPECT_NEAR(world3.x, 17, 1e-4);
    EXPECT_NEAR(world3.z, 7, 1e-4);

    struct Along : PressCamera {
        // Runs parallel to the plane and never meets it.
        ScreenRay ScreenPointToRay(Vec2 s) const override { return {{s.x, s.y, 0}, {1, 0, 0}}; }
    } along;
    struct Behind : PressCamera {
        // Starts at z = 20 and heads away, so the plane lies behind the ray's origin.
        ScreenRay ScreenPointToRay(Vec2 s) const override { return {{s.x, s.y, 20}, {0, 0, 1}}; }
    } behind;
    const Vec3 before = world3;
    EXPECT_FALSE(ScreenPointToWorldPointInRectangle(*rect, {0, 0}, &along, world3));
    EXPECT_FALSE(ScreenPointToWorldPointInRectangle(*rect, {0, 0}, &behind, world3));
    // A failed call leaves the output point as it was.
    EXPECT_EQ(world3, before);
}
