#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Transform3D.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct TransformTest : ::testing::Test {
    testing_support::TestWorld world;
};
} // namespace

// Euler angles apply about z, then x, then y: the order shows in where +z and +x end up.
TEST(EulerTest, AnglesApplyZThenXThenY) {
    struct Case {
        Vec3 euler;
        Vec3 forward; // where +z goes
        Vec3 right;   // where +x goes
    };
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}},
        {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}},
        // z first turns +x to +y, then x turns +y to +z, then y turns +z to +x.
        {{90, 90, 90}, {0, -1, 0}, {1, 0, 0}},
        {{-45, 90, -45}, {0.7071f, 0.7071f, 0}, {0.5f, -0.5f, -0.7071f}},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::Euler(c.euler);
        SCOPED_TRACE(::testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(q.Rotate({0, 0, 1}), c.forward);
        ExpectNear(q.Rotate({1, 0, 0}), c.right);
        // The angles read back give the same rotation (less closely where x is a quarter turn).
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        ExpectNear(back.Rotate({0, 0, 1}), c.forward, 2e-3f);
        ExpectNear(back.Rotate({1, 0, 0}), c.right, 2e-3f);
    }
}

TEST_F(TransformTest, QuaternionYOneIsAHalfTurnAboutY) {
    auto* model = SceneObject::Create("Model");
    Transform3D(*model).SetLocalRotation({0, 1, 0, 0});
    ExpectNear(model->GetTransform().LocalEulerAngles(), {0, 180, 0});
    ExpectNear(Transform3D(*model).Forward(), {0, 0, -1});
    ExpectNear(Transform3D(*model).Right(), {-1, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPose) {
    auto* a = SceneObject::Create("A");
    a->GetTransform().SetLocalPosition({10, 0, 0});
    a->GetTransform().SetLocalEulerAngles({0, 90, 0});
    a->GetTransform().SetLocalScale({2, 2, 2});
    auto* b = SceneObject::Create("B");
    b->GetTransform().SetLocalPosition({0, 5, 0});
    b->GetTransform().SetLocalEulerAngles({30, 0, 10});
    auto* child = SceneObject::Create("Child", a);
    child->GetTransform().SetLocalPosition({1, 2, 3});
    child->GetTransform().SetLocalEulerAngles({0, 0, 45});

    Transform3D t(*child);
    Vec3 position = t.Position();
    Vec3 forward = t.Forward(), up = t.Up();
    ExpectNear(position, {10 + 6, 4, -2}); // (1, 2, 3) scaled by 2 and turned a quarter about y
    t.SetParentKeepingWorldPose(b);
    EXPECT_EQ(child->Parent(), b);
    ExpectNear(t.Position(), position);
    ExpectNear(t.Forward(), forward);
    ExpectNear(t.Up(), up);
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 2});
    t.SetParentKeepingWorldPose(nullptr);
    ExpectNear(t.Position(), position);
    ExpectNear(t.Forward(), forward);
}

TEST_F(TransformTest, RotateInOwnOrWorldSpaceAndLookAt) {
    auto* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    auto* o = SceneObject::Create("O", parent);
    Transform3D t(*o);
    t.Rotate({0, 1, 0}, 90, Space::Self); // about its own y, which the parent turned to world -x
    ExpectNear(t.Forward(), {0, 1, 0});
    t.SetRotation({});
    t.Rotate({0, 1, 0}, 90, Space::World);
    ExpectNear(t.Forward(), {1, 0, 0});

    o->GetTransform().SetLocalPosition({0, 0, 0});
    t.LookAt({0, 0, -5});
    ExpectNear(t.Forward(), {0, 0, -1});
    ExpectNear(t.Up(), {0, 1, 0});
}

TEST_F(TransformTest, NamedLayersAreSetOnTheWholeTree) {
    int clips = Layers::NameToLayer("MatchClips");
    EXPECT_GE(clips, 8);
    EXPECT_EQ(Layers::NameToLayer("MatchClips"), clips);
    EXPECT_EQ(Layers::LayerToName(clips), "MatchClips");
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    auto* root = SceneObject::Create("Clip");
    auto* leaf = SceneObject::Create("Leaf", SceneObject::Create("Arm", root));
    Layers::SetLayerRecursively(*root, clips);
    EXPECT_EQ(root->Layer(), clips);
    EXPECT_EQ(leaf->Layer(), clips);
}
