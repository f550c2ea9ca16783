#include "platform/scene3d/Collider3D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {
struct Collider3DTest : ::testing::Test {
    testing_support::TestWorld world;
    std::vector<std::string> entered;

    template <typename T> T* Add(const std::string& name, Vec3 position, bool trigger = false) {
        auto* object = SceneObject::Create(name);
        object->GetTransform().SetLocalPosition(position);
        auto* c = object->AddComponent<T>();
        c->isTrigger = trigger;
        subscriptions.push_back(c->TriggerEntered.Subscribe([this, name](Collider3D& other) {
            entered.push_back(name + ">" + other.GetSceneObject().Name());
        }));
        return c;
    }
    std::vector<ScopedSubscription> subscriptions;
};
} // namespace

TEST_F(Collider3DTest, TriggerEnterIsRaisedOnBothOnceAfterTheStepItBegins) {
    auto* runner = Add<CapsuleCollider3D>("Runner", {0, 1, 0});
    auto* tackler = Add<BoxCollider3D>("Tackler", {0, 1, 3}, true);
    world.Step(3);
    EXPECT_TRUE(entered.empty());
    // Moved in between steps: the contact is found by the next fixed step, not at once.
    tackler->GetSceneObject().GetTransform().SetLocalPosition({0, 1, 0.9f});
    EXPECT_TRUE(entered.empty());
    world.Step(1);
    EXPECT_EQ(entered, (std::vector<std::string>{"Runner>Tackler", "Tackler>Runner"}));
    // Still overlapping: nothing more; apart for a step, then back: once again.
    world.Step(3);
    EXPECT_EQ(entered.size(), 2u);
    tackler->GetSceneObject().GetTransform().SetLocalPosition({0, 1, 5});
    world.Step(1);
    tackler->GetSceneObject().GetTransform().SetLocalPosition({0, 1, 0});
    world.Step(1);
    EXPECT_EQ(entered.size(), 4u);
    // A disabled volume takes no part, and re-enabling it inside the other starts a contact.
    entered.clear();
    runner->SetEnabled(false);
    world.Step(2);
    EXPECT_TRUE(entered.empty());
    runner->SetEnabled(true);
    world.Step(1);
    EXPECT_EQ(entered.size(), 2u);
}

TEST_F(Collider3DTest, SolidPairsRaiseNothingAndScaleSizesTheVolumes) {
    Add<BoxCollider3D>("A", {0, 0, 0});
    auto* b = Add<BoxCollider3D>("B", {0, 0, 0.5f});
    world.Step(2);
    EXPECT_TRUE(entered.empty());

    struct Case {
        Vec3 capsuleAt;
        Vec3 scale;
        bool overlaps;
    };
    // A capsule of radius 0.5 and height 2 against a unit box at the origin; touching surfaces count.
    for (const Case& c : std::vector<Case>{
             {{1.0f, 0, 0}, {1, 1, 1}, true},     // side touches the face
             {{1.01f, 0, 0}, {1, 1, 1}, false},   // a hair apart
             {{0, 1.5f, 0}, {1, 1, 1}, true},     // the rounded end on the top face
             {{0.9f, 1.4f, 0}, {1, 1, 1}, false}, // past the corner the rounding misses
             {{2.0f, 0, 0}, {3, 1, 1}, true},     // scaled up: radius 1.5
         }) {
        auto* object = SceneObject::Create("Capsule");
        object->GetTransform().SetLocalPosition(c.capsuleAt);
        object->GetTransform().SetLocalScale(c.scale);
        auto* capsule = object->AddComponent<CapsuleCollider3D>();
        const auto box = Collider3D::Shape{.center = {0, 0, 0}, .halfExtents = {0.5f, 0.5f, 0.5f}};
        EXPECT_EQ(ShapesOverlap(capsule->WorldShape(), box), c.overlaps)
            << c.capsuleAt.x << "," << c.capsuleAt.y;
        object->DestroyImmediate();
    }
    (void)b;
}

TEST_F(Collider3DTest, ARayMeetsTheNearestVolumeWithinItsLengthButNotTheOneItStartsIn) {
    auto* self = Add<BoxCollider3D>("Self", {0, 1, 0});
    auto* player = Add<CapsuleCollider3D>("Player", {0, 1, 1.2f}, true);
    Add<BoxCollider3D>("Far", {0, 1, 3});
    world.Step(1);

    // Origin inside the caster's own box; the capsule's near side is at z 0.7.
    auto hit = Raycast({0, 1, 0}, {0, 0, 1}, 0.75f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, player);
    EXPECT_NEAR(hit->distance, 0.7f, 1e-5f);
    EXPECT_NEAR(hit->point.z, 0.7f, 1e-5f);
    EXPECT_FALSE(Raycast({0, 1, 0}, {0, 0, 1}, 0.65f));
    // The direction need not be of unit length; backwards there is nothing.
    EXPECT_EQ(Raycast({0, 1, 0}, {0, 0, 5}, 0.75f)->collider, player);
    EXPECT_FALSE(Raycast({0, 1, 0}, {0, 0, -1}, 10));
    // Past a disabled capsule the ray goes on to the far box (its near face at z 2.5).
    player->SetEnabled(false);
    hit = Raycast({0, 1, 0}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetSceneObject().Name(), "Far");
    EXPECT_NEAR(hit->distance, 2.5f, 1e-5f);
    // A ray passing over the box's top misses; a zero length meets nothing.
    EXPECT_FALSE(Raycast({0, 2.1f, 0}, {0, 0, 1}, 10));
    EXPECT_FALSE(Raycast({0, 1, 0}, {0, 0, 1}, 0));
    (void)self;
}
