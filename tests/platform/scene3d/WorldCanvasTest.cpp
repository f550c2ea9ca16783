/*
 * Checks a canvas placed in the 3D world: which picture a camera pixel hits, which items it gives
 * to a camera, and how rotation tweens turn it. The fixture puts a 4 by 6 card at the origin, 10
 * units in front of a camera with a 100 by 100 target, so pixel (50, 50) looks straight at its
 * centre. Only objects with an Image count as pictures; the card itself has none, and its child
 * covers it. Hits and items follow the transforms as they stand at the call.
 */
#include "platform/scene3d/WorldCanvas.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
struct WorldCanvasTest : ::testing::Test {
    // Members are set up in the order they are declared, so the world exists before the first
    // SceneObject::Create and each parent before its child.
    testing_support::TestWorld world;
    SceneObject* cameraObject = SceneObject::Create("Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    RectTransform* card = RectTransform::Create("Card");
    RectTransform* front = RectTransform::Create("Front", &card->GetSceneObject());

    WorldCanvasTest() {
        camera->SetTargetTexture(RenderTexture::Create(100, 100));
        cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
        card->GetSceneObject().AddComponent<WorldCanvas>();
        card->SetSizeDelta({4, 6});
        front->SetSizeDelta({4, 6});
        front->GetSceneObject().AddComponent<Image>();
    }
};
} // namespace

TEST_F(WorldCanvasTest, HitsGoAlongTheCameraRayOnTheTurnedCard) {
    EXPECT_EQ(WorldCanvas::RaycastAll(*camera, {50, 50}), &front->GetSceneObject());
    // Turned edge-on about y the card is missed; turned part way its near half is still hit.
    card->GetTransform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(WorldCanvas::RaycastAll(*camera, {50, 50}), nullptr);
    card->GetTransform().SetLocalEulerAngles({0, 60, 0});
    // At 60 degrees the card looks half as wide: this point, 1.5 from the centre and within the
    // half width of 2, lies at world x = -0.75. Projecting it gives a pixel that must hit the
    // card.
    Vec3 nearEdge = Transform3D(card->GetSceneObject()).TransformPoint({-1.5f, 0, 0});
    Vec3 pixel = camera->WorldToViewportPixel(nearEdge);
    EXPECT_EQ(WorldCanvas::RaycastAll(*camera, {pixel.x, pixel.y}), &front->GetSceneObject());
    EXPECT_EQ(WorldCanvas::RaycastAll(*camera, {99, 99}), nullptr);
    // A picture on top of the front wins where both lie.
    auto* badge = RectTransform::Create("Badge", &front->GetSceneObject());
    // The badge covers only the middle of the front, and as its child it lies on top, so the
    // centre pixel now finds the badge.
    badge->SetSizeDelta({1, 1});
    badge->GetSceneObject().AddComponent<Image>();
    card->GetTransform().SetLocalEulerAngles({0, 0, 0});
    EXPECT_EQ(WorldCanvas::RaycastAll(*camera, {50, 50}), &badge->GetSceneObject());
}

TEST_F(WorldCanvasTest, ItemsCarryTheirThreeDimensionalPlacement) {
    front->GetTransform().SetLocalEulerAngles({-45, 90, -45});
    std::vector<WorldCanvas::Item> items;
    card->GetSceneObject().GetComponent<WorldCanvas>()->CollectItems(items);
    ASSERT_EQ(items.size(), 1u);
    Vec3 normal = items[0].world.MultiplyVector({0, 0, 1});
    // Only the front is turned, not the card, so the item's matrix must include the picture's own
    // rotation.
    Vec3 expected = Quaternion::Euler({-45, 90, -45}).Rotate({0, 0, 1});
    EXPECT_NEAR(normal.x, expected.x, 1e-4f);
    EXPECT_NEAR(normal.y, expected.y, 1e-4f);
    // The rect stays in the picture's own units; the turn is carried by the matrix alone.
    EXPECT_EQ(items[0].rect.width, 4);
    // The screen's canvases leave a world canvas alone.
    EXPECT_EQ(card->GetSceneObject().GetComponentInParent<Canvas>(), nullptr);
    EXPECT_EQ(RenderSystem::Collect(*camera).items.size(), 1u);
}

// A camera leaves out the canvas's pictures wholly outside its view, and keeps one that only reaches in.
TEST_F(WorldCanvasTest, PicturesOutOfACamerasViewAreLeftOut) {
    // The card is 4 wide, so at x = 5.5 it spans 3.5 to 7.5 and its inner edge is in view, while
    // at x = 40 it begins at 38. The camera stands at z = -10 looking towards +z, which puts z =
    // -20 behind it.
    const struct {
        const char* where;
        Vec3 at;
        std::size_t items;
    } cases[] = {
        {"in front", {0, 0, 0}, 1},
        {"behind the camera", {0, 0, -20}, 0},
        {"far to the side", {40, 0, 0}, 0},
        {"reaching in from the side", {5.5f, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        card->GetTransform().SetLocalPosition(c.at);
        EXPECT_EQ(RenderSystem::Collect(*camera).items.size(), c.items) << c.where;
    }
}

TEST_F(WorldCanvasTest, RotationTweensTurnTheCard) {
    auto& object = card->GetSceneObject();
    Tweens3D::RotateAround(&object, {0, 1, 0}, 180, 1);
    world.Advance(1.1);
    EXPECT_NEAR(Transform3D(object).Forward().z, -1, 1e-3f);
    Tweens3D::WorldYaw(&object, 90, 0.5f, Eases3D::OutElastic);
    world.Advance(0.6);
    // The yaw is a target, not an amount to add: from 180 the card ends at 90, not at 270.
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().y, 90, 1e-2f);
    Tweens3D::RotateLocal(&object, {0, 90, 720}, 0.5f,
                          Eases3D::Curve(AnimationCurve::Linear({{0, 0}, {1, 1}})));
    world.Advance(0.25);
    // Halfway along a straight curve z is about 360. As rotations 0 and 720 are the same, so the
    // tween has to run through the angles themselves to make the two full turns.
    EXPECT_GT(object.GetTransform().LocalEulerAngles().z, 300);
    EXPECT_TRUE(Tweens::IsTweening(&object));
    // Half of the tween's time is still left, so it is the cancel that ends it.
    Tweens::CancelAll(&object);
    EXPECT_FALSE(Tweens::IsTweening(&object));
}

TEST(EasesTest, EndsAndShapes) {
    struct Case {
        const char* name;
        float (*ease)(float);
        float end;
    };
    // A shake comes back to where it began, so it ends at 0; the others must end at 1 for a tween
    // to land on its target.
    const Case cases[] = {{"OutElastic", Eases3D::OutElastic, 1},
                          {"InBounce", Eases3D::InBounce, 1},
                          {"Shake", Eases3D::Shake, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(c.ease(0), 0, 1e-5f) << c.name;
        EXPECT_NEAR(c.ease(1), c.end, 1e-5f) << c.name;
    }
    EXPECT_GT(Eases3D::OutElastic(0.2f), 1); // overshoots
    // Below the straight line: the bounces come first and most of the way is covered late.
    EXPECT_LT(Eases3D::InBounce(0.3f), 0.3f);
    EXPECT_GT(Eases3D::Shake(0.2f), 0); // out ...
    EXPECT_LT(Eases3D::Shake(0.7f), 0); // ... and past the start once
}
