// The small behaviours of the next-match scene: the kick-off shine, the live pulse and the backdrop.
#include "match/before/ButtonShine.h"
#include "match/before/LiveMatchEffect.h"
#include "match/before/NextMatchEffects.h"
#include "match/before/TimerMatches.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

TEST(NextMatchSceneEffectsTest, TheShineSweepsOncePerNewLeague) {
    testing_support::TestWorld world;
    auto* object = platform::SceneObject::Create("shine");
    auto* shine = object->AddComponent<ButtonShine>();
    shine->shineObj = platform::SceneObject::Create("glint", object)->AddComponent<platform::FadeGroup>();
    // A new shine already counts league 1 as shown, so asking for 1 starts nothing.
    shine->KickOffShine(1);
    EXPECT_FALSE(platform::Tweens::IsTweening(object)) << "the league it already shows";
    // Another league puts the object at the left end at once, before any time passes, and sweeps
    // it to 198.2 while the glint fades in and out again.
    shine->KickOffShine(3);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, -194.4f);
    world.Advance(0.1);
    EXPECT_NEAR(shine->shineObj->Alpha(), 0.6f, 0.05f);
    world.Advance(0.5);
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 198.2f, 0.01f);
    EXPECT_NEAR(shine->shineObj->Alpha(), 0, 0.01f);
    // By now 0.6 s have passed and the sweep is over, so a tween found here could only come from
    // this call, which repeats league 3.
    shine->KickOffShine(3);
    EXPECT_FALSE(platform::Tweens::IsTweening(object));
}

TEST(NextMatchSceneEffectsTest, TheLiveMarkerPulsesUntilItGoes) {
    testing_support::TestWorld world;
    auto* object = platform::SceneObject::Create("live");
    auto* pulse = object->AddComponent<LiveMatchEffect>();
    // One second takes the scale from 1 to 1.1 and the next one back to 1.
    world.Advance(1.0);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.1f, 0.02f);
    world.Advance(1.0);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.0f, 0.02f);
    // The id is copied while the component still exists; after the object is destroyed it is the
    // only way left to ask for the tween.
    const auto id = pulse->tweenId;
    object->Destroy();
    world.Step();
    EXPECT_FALSE(platform::Tweens::IsTweening(id));
}

TEST(NextMatchSceneEffectsTest, TheFlaresRunTheirCycleAgainAndAgain) {
    testing_support::TestWorld world;
    auto* object = platform::SceneObject::Create("backdrop");
    // Kept inactive while the fields are filled, so the effects begin with the flare and the
    // player in place.
    object->SetActive(false);
    auto* effects = object->AddComponent<NextMatchEffects>();
    effects->flare4 = platform::SceneObject::Create("flare4", object)->AddComponent<platform::FadeGroup>();
    effects->flare4->SetAlpha(0);
    effects->playerAway1 = platform::SceneObject::Create("playerAway1", object);
    object->SetActive(true);
    world.Advance(2.5);
    EXPECT_NEAR(effects->flare4->Alpha(), 1, 0.01f);
    world.Advance(4.5);
    EXPECT_NEAR(effects->playerAway1->GetTransform().LocalPosition().x, 95, 1) << "one way of the drift";
    // Faded out at 10 s and begun again.
    world.Advance(4.4);
    // 2.5, 4.5 and 4.4 s make 11.4 s, so the flare is 1.4 s into its second cycle and visible
    // again.
    EXPECT_GT(effects->flare4->Alpha(), 0.2f);
    EXPECT_LT(effects->flare4->GetSceneObject().GetTransform().LocalEulerAngles().z, 540);
}

TEST(NextMatchSceneEffectsTest, TheSceneTimerCountsDownFromEightyThousandSecondsThenShowsItsButton) {
    testing_support::TestWorld world;
    auto* object = platform::SceneObject::Create("timer");
    object->SetActive(false);
    auto* timer = object->AddComponent<TimerMatches>();
    timer->timeLeftText = platform::SceneObject::Create("label", object)->AddComponent<platform::Text>();
    timer->timerObject = platform::SceneObject::Create("timerObject", object);
    timer->timerButtonObject = platform::SceneObject::Create("timerButtonObject", object);
    // Hidden by the test, so that finding it active at the end shows that the timer turned it on.
    timer->timerButtonObject->SetActive(false);
    object->SetActive(true);
    world.Step();
    // Only hours and minutes are compared, since the seconds depend on how much time the first
    // step took off.
    EXPECT_EQ(timer->timeLeftText->GetText().rfind("22:13:", 0), 0u) << timer->timeLeftText->GetText();
    // Sets the rest of the count close to zero instead of running through 80000 s; the next two
    // steps use it up.
    timer->timeLeftBeforeMatch = 0.01f;
    world.Step(2);
    EXPECT_FALSE(timer->timerObject->ActiveSelf());
    EXPECT_TRUE(timer->timerButtonObject->ActiveSelf());
}

} // namespace
} // namespace Quorvela
