/*
 * Drives one arm through two playback components, Animator with its controller of states and
 * Animation with its named clips, and reads the result back as the arm's z angle. Both play the
 * clip built by RaiseClip, whose steady 45 degrees per second turns each expected time into an
 * expected angle. A test normally installs states, starts one with Play or a trigger, then
 * advances time by Update or through the world before it checks the pose.
 */
#include "platform/scene3d/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animation.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;

namespace {
// A two-second clip that raises "Arm" from 0 to 90 degrees about z, with an event at 1 s.
std::shared_ptr<AnimationClip> RaiseClip(bool loop) {
    std::string error;
    auto clip = AnimationClip::FromJson(
        Json::parse(R"({"name": "Raise", "length": 2, "loop": )" + std::string(loop ? "true" : "false") + R"(,
        "curves": [{"path": "Arm", "property": "rotation.z", "keys": [[0, 0], [2, 90]]}],
        "events": [{"time": 1, "name": "Half"}]})"),
        error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

struct AnimatorTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse: the world has to exist before the
    // objects, and the model before the arm and the animator that are attached to it.
    testing_support::TestWorld world;
    SceneObject* model = SceneObject::Create("Model");
    SceneObject* arm = SceneObject::Create("Arm", model);
    Animator* animator = model->AddComponent<Animator>();

    // Installs a fresh controller, which also puts the multiplier back to 1. Idle comes first and
    // is the state the animator starts in; it has no clip, so it leaves the arm alone.
    void UseStates(AnimationClipPtr raise, std::vector<AnimatorController::Transition> transitions = {}) {
        auto c = std::make_shared<AnimatorController>();
        AnimatorController::Layer layer;
        layer.name = "Base";
        layer.states = {{"Idle", nullptr, 1, ""}, {"Raise", raise, 1, "SpeedMultiplier"}};
        layer.transitions = std::move(transitions);
        c->layers.push_back(layer);
        c->floats["SpeedMultiplier"] = 1;
        animator->SetController(c);
    }
    float ArmAngle() const { return arm->GetTransform().LocalEulerAngles().z; }
};
} // namespace

// The model's poses: 100 with a start at 99 shows the last pose at once, 1 plays, 0 stops.
TEST_F(AnimatorTest, SpeedMultiplierScalesTheStateTime) {
    struct Case {
        float multiplier, start, seconds;
        float normalized, angle;
    };
    // Normalized time counts clip lengths, so it grows by seconds × multiplier / 2. The first row
    // gives 99 + 0.1 × 100 / 2 = 104, the second 0 + 1 / 2 = 0.5 and so 45 degrees, and the third
    // stays at 0.25.
    const Case cases[] = {
        {100, 99, 0.1f, 104, 90}, // a non-looping state past 1 holds its last pose
        {1, 0, 1, 0.5f, 45},
        {0, 0.25f, 1, 0.25f, 22.5f},
    };
    for (const auto& c : cases) {
        UseStates(RaiseClip(false));
        animator->SetFloat("SpeedMultiplier", c.multiplier);
        ASSERT_TRUE(animator->Play("Raise", 0, c.start));
        animator->Update(c.seconds);
        EXPECT_NEAR(animator->NormalizedTime(0), c.normalized, 1e-3f) << c.multiplier;
        EXPECT_NEAR(ArmAngle(), c.angle, 1e-3f) << c.multiplier;
    }
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndFrameTimeDrivesIt) {
    UseStates(RaiseClip(true));
    std::vector<std::string> fired;
    animator->OnAnimationEvent.Add([&](const AnimationEvent& e) { fired.push_back(e.name); });
    animator->Play("Raise");
    world.Advance(0.9);
    EXPECT_TRUE(fired.empty());
    world.Advance(0.2);
    EXPECT_EQ(fired.size(), 1u);
    // The state stands at 1.1 s and runs to 5.1 s, crossing the event again at 3 s and 5 s, hence
    // two more calls in a single update.
    animator->Update(4); // two more passes of a looping clip
    EXPECT_EQ(fired.size(), 3u);
    // Starting past the event fires nothing for the jump itself.
    fired.clear();
    UseStates(RaiseClip(false));
    animator->Play("Raise", 0, 99);
    animator->Update(1);
    EXPECT_TRUE(fired.empty());
}

TEST_F(AnimatorTest, TriggersAndEndsMoveBetweenStates) {
    // Setting Go takes Idle to Raise and uses the trigger up. The way back waits for the clip's
    // end: 0.1 s and then up to 2.5 s more exceed its two seconds.
    UseStates(RaiseClip(false), {{"", "Raise", "Go"}, {"Raise", "Idle", ""}});
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetTrigger("Go");
    animator->Update(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Raise");
    EXPECT_FALSE(animator->IsTriggerSet("Go"));
    animator->Update(2.5f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    ASSERT_EQ(animator->Clips().size(), 1u);
    EXPECT_EQ(animator->Clips()[0].name, "Raise");
    EXPECT_FLOAT_EQ(animator->Clips()[0].length, 2);
}

TEST_F(AnimatorTest, StopPlaybackFreezesThePose) {
    UseStates(RaiseClip(false));
    animator->Play("Raise");
    animator->Update(1);
    animator->StopPlayback();
    // Without the stop this second would carry the arm on from 45 to 90 degrees.
    animator->Update(1);
    EXPECT_NEAR(ArmAngle(), 45, 1e-3f);
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_TRUE(world.Logged("no state \"Missing\"", LogLevel::Warning));
}

TEST_F(AnimatorTest, AnimationPlaysNamedStatesWithTimeAndSpeed) {
    auto* animation = model->AddComponent<Animation>();
    // The clip is called Raise but is registered as Up, and that is the name the later calls must
    // use.
    animation->AddClip(RaiseClip(false), "Up");
    ASSERT_TRUE(animation->Play("Up"));
    animation->State("Up")->speed = 2;
    // Half a second at speed 2 covers one second of the clip, which is half its length.
    animation->Update(0.5f);
    EXPECT_NEAR(animation->State("Up")->NormalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(ArmAngle(), 45, 1e-3f);
    animation->Update(5);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_NEAR(ArmAngle(), 90, 1e-3f); // stopped on its last pose
    animation->State("Up")->SetNormalizedTime(0.25f);
    // Play resumes from the time stored in the state and poses the arm at once, without an Update:
    // 0.25 × 90 = 22.5.
    animation->Play("Up");
    EXPECT_NEAR(ArmAngle(), 22.5f, 1e-3f);
    animation->Rewind("Up");
    EXPECT_FLOAT_EQ(animation->State("Up")->time, 0);
    animation->RemoveAllClips();
    EXPECT_EQ(animation->ClipCount(), 0);
    EXPECT_FALSE(animation->Play("Up"));
}
