/*
 * Drives the overlay effect manager and the separate effects against small hand-built templates.
 * The fixture registers one builder per resource path, ShowEffect turns an effect type into an
 * object built that way, and each test then calls Setup and moves the simulated clock with
 * world.Advance or world.Step. Live effects share one holder, canvas and camera, so several tests
 * check that these are released when the last effect goes. Hiding is visible in the manager at
 * once, while the tests look for destroyed objects only after a further step, through the holder's
 * child count or a weak handle.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "ui/effects/EffectBoughtStamp.h"
#include "ui/effects/EffectCreditsCounter.h"
#include "ui/effects/EffectCreditsParticle.h"
#include "ui/effects/EffectPlusParticle.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/effects/HandEffect.h"
#include "ui/effects/StateAnimator.h"
#include "ui/helpers/UtilityFunctions.h"

#include "core/tween/LeanTweenHelper.h"

#include "platform/engine/Time.h"

namespace Quorvela::testing_overlays {
namespace {

// The registered closure runs each time the template is instantiated, long after this function has
// returned, so it keeps its own copies of path and wire.
template <class T>
void RegisterEffect(const std::string& path, std::function<void(T*, SceneObject*)> wire = {}) {
    platform::Resources::Register(path, [path, wire](SceneObject* parent) {
        auto* object = SceneObject::Create(path, parent);
        object->AddComponent<platform::RectTransform>();
        // The object stays inactive until wire has run, so the component's fields are filled in
        // before the object becomes active.
        object->SetActive(false);
        auto* effect = object->AddComponent<T>();
        // Without a second argument wire is an empty std::function, and calling that would throw
        // std::bad_function_call.
        if (wire)
            wire(effect, object);
        object->SetActive(true);
        return object;
    });
}

class EffectManagerTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        // The money text of the interface, as the program installs it at start-up.
        LeanTweenHelper::InstallCashFormatter([](double cash, bool abbr, bool eight) {
            return UtilityFunctions::CashToString(cash, abbr, eight);
        });
        RegisterEffect<EffectTutorialArrow>("Effects/EffectTutorialArrow",
                                            [](auto* arrow, SceneObject* object) {
                                                arrow->childArrow = SceneObject::Create("Arrow", object);
                                            });
        RegisterEffect<EffectCreditsCounter>(
            "Effects/EffectCreditsCounter", [](auto* counter, SceneObject* object) {
                counter->canvasGroup = object->AddComponent<platform::FadeGroup>();
                counter->labelCredits = MakeText("LabelCredits", object);
            });
        // One lambda serves both particle types, since a pointer to either converts to
        // FlyingIconsEffect. It captures this, so iconCount is read when an effect is built and
        // not when the template is registered.
        auto icons = [this](FlyingIconsEffect* effect, SceneObject* object) {
            for (int i = 0; i < iconCount; ++i) {
                auto* icon = SceneObject::Create("Icon" + std::to_string(i), object);
                // Icons begin transparent, so an alpha of 1 after Setup proves that Setup made
                // them visible.
                icon->AddComponent<platform::FadeGroup>()->SetAlpha(0);
                effect->obj.push_back(icon);
            }
        };
        RegisterEffect<EffectCreditsParticle>("Effects/EffectCreditsParticle", icons);
        RegisterEffect<EffectPlusParticle>("Effects/EffectPlusParticle", icons);
        RegisterEffect<HandEffect>("Effects/HandEffect", [](auto* hand, SceneObject* object) {
            // Here the hand moves the effect's own object, which is why the hand test reads its
            // position through obj.
            hand->obj = object;
            hand->animator = object->AddComponent<StateAnimator>();
        });
        RegisterEffect<EffectBoughtStamp>("Effects/EffectBoughtStamp", [](auto* stamp, SceneObject* object) {
            stamp->labelBought = MakeText("LabelBought", object);
        });
    }
    // Icons per particle effect. A test may change it as long as it does so before ShowEffect
    // builds the effect.
    int iconCount = 5;
};

// The two effects leave by different routes, one through HideEffect and one through its own Hide.
// Both must be counted, because canvas and camera stay on until the second has gone.
TEST_F(EffectManagerTest, CanvasIsOnWhileAnEffectLives) {
    EXPECT_FALSE(effects->CanvasIsVisible());
    auto* arrow = effects->ShowEffect(EffectType::TUTORIAL_ARROW);
    auto* stamp = effects->ShowEffect(EffectType::BOUGHT_STAMP);
    ASSERT_TRUE(arrow && stamp);
    EXPECT_TRUE(effects->CanvasIsVisible());
    EXPECT_TRUE(effectCamera->Enabled());
    effects->HideEffect(arrow);
    EXPECT_TRUE(effects->CanvasIsVisible());
    stamp->Hide();
    EXPECT_FALSE(effects->CanvasIsVisible());
    EXPECT_FALSE(effectCamera->Enabled());
    world.Step();
    EXPECT_EQ(effects->effectHolder->ChildCount(), 0u);
}

// The arrow is held weakly because it is hidden twice more after HideAll: once before the step,
// and once when the handle is already dead. Neither call may disturb the manager.
TEST_F(EffectManagerTest, HideAllClearsEverythingAndLaterHidesDoNothing) {
    auto arrow = effects->ShowEffect(EffectType::TUTORIAL_ARROW)->WeakThis<OverlayEffect>();
    effects->ShowEffect(EffectType::CREDITS_COUNTER);
    // This child did not come from ShowEffect, so an empty holder at the end shows that HideAll
    // clears the holder itself and not just the effects it has counted.
    SceneObject::Create("Stray", effects->effectHolder);
    effects->HideAll();
    EXPECT_FALSE(effects->CanvasIsVisible());
    EXPECT_EQ(effects->EffectCount(), 0u);
    effects->HideEffect(arrow);
    world.Step();
    EXPECT_EQ(effects->effectHolder->ChildCount(), 0u);
    EXPECT_FALSE(arrow.Alive());
    effects->HideEffect(arrow);
    EXPECT_FALSE(effects->CanvasIsVisible());
}

TEST_F(EffectManagerTest, TypesOutsideTheTableHaveNoTemplate) {
    EXPECT_FALSE(EffectManager::GetPrefab(static_cast<EffectType>(7)));
    EXPECT_EQ(EffectManager::GetPrefab(EffectType::XP_PARTICLE), PrefabResourceType::EFFECT_CREDITS_XP);
    // The two failures happen at different stages: type 9 has no entry in the table, while
    // XP_PARTICLE has one but nothing is registered at its path. Each leaves its own log message,
    // and neither turns the canvas on.
    EXPECT_EQ(effects->ShowEffect(static_cast<EffectType>(9)), nullptr);
    // The experience effect has no template registered here.
    EXPECT_EQ(effects->ShowEffect(EffectType::XP_PARTICLE), nullptr);
    EXPECT_FALSE(effects->CanvasIsVisible());
    EXPECT_TRUE(world.Logged("no overlay effect of type 9"));
    EXPECT_TRUE(world.Logged("no template at \"Effects/EffectsXpParticle\""));
}

TEST_F(EffectManagerTest, CreditIconsFlyOneAfterAnotherAndTheEffectEndsWithTheLast) {
    auto* credits = effects->ShowEffect<EffectCreditsParticle>(EffectType::CREDITS_PARTICLE);
    ASSERT_NE(credits, nullptr);
    // The raw pointer must not be used once the effect has ended, so the last check asks this
    // handle instead.
    auto weak = credits->WeakThis<EffectCreditsParticle>();
    credits->Setup({400, 300});
    ASSERT_EQ(credits->spawnedIcons.size(), 5u);
    for (auto& icon : credits->spawnedIcons)
        EXPECT_FLOAT_EQ(icon.Get()->GetComponent<platform::FadeGroup>()->Alpha(), 1);
    // Positions are copied before any time passes, as the reference for how far the burst carries
    // each icon.
    std::vector<platform::Vec3> spawned;
    for (auto& icon : credits->spawnedIcons)
        spawned.push_back(icon.Get()->GetTransform().LocalPosition());
    const double start = platform::Time::TimeSinceStart();
    // Advances to a moment counted from Setup rather than by a step, so any overshoot of one
    // advance is not added to the next.
    auto at = [&](double seconds) { world.Advance(start + seconds - platform::Time::TimeSinceStart()); };
    at(0.1);
    EXPECT_EQ(Playing("CreditsGet"), 0);
    // MoveToTarget runs 0.2 s after Setup; icon i leaves 0.15 + 0.02 i s later and flies 0.5 s.
    at(0.25);
    EXPECT_EQ(Playing("CreditsGet"), 1);
    at(0.31); // the burst is over, no flight has started
    // The first flight starts at 0.2 + 0.15 = 0.35 s, so at 0.31 s only the burst has moved the
    // icons: at most 70 units on each axis, with 0.01 for rounding.
    for (std::size_t i = 0; i < spawned.size(); ++i) {
        auto p = credits->spawnedIcons[i].Get()->GetTransform().LocalPosition();
        EXPECT_LE(std::abs(p.x - spawned[i].x), 70.01f);
        EXPECT_LE(std::abs(p.y - spawned[i].y), 70.01f);
    }
    at(0.88); // the first icon has landed, the fifth is still on its way
    // Icon 0 lands at 0.2 + 0.15 + 0.5 = 0.85 s and icon 4, leaving 0.08 s later, at 0.93 s. At
    // 0.88 s the first is therefore destroyed, but the effect must still count as alive.
    EXPECT_FALSE(credits->spawnedIcons[0].Alive());
    EXPECT_TRUE(credits->spawnedIcons[4].Alive());
    EXPECT_EQ(effects->EffectCount(), 1u);
    at(1.0);
    EXPECT_FALSE(effects->CanvasIsVisible());
    EXPECT_EQ(effects->EffectCount(), 0u);
    world.Step();
    EXPECT_FALSE(weak.Alive());
}

TEST_F(EffectManagerTest, PlusIconsLandOnTheTargetTheyWereGiven) {
    // Has to come before ShowEffect, which builds the icons.
    iconCount = 2;
    auto* plus = effects->ShowEffect<EffectPlusParticle>(EffectType::PLUS_PARTICLE);
    ASSERT_NE(plus, nullptr);
    plus->Setup({0, 0}, {120, -40});
    auto icon = plus->spawnedIcons[0];
    // Stops just short of the landing: the icon still exists and is within 3 units of its target.
    // By 0.2 s later the whole effect has ended.
    world.Advance(0.82);
    ASSERT_TRUE(icon.Alive());
    // The target is compared in the holder's space, because the icon's own local position is
    // relative to its parent.
    auto p =
        effects->effectHolder->GetTransform().InverseTransformPoint(icon.Get()->GetTransform().Position());
    EXPECT_NEAR(p.x, 120, 3);
    EXPECT_NEAR(p.y, -40, 3);
    world.Advance(0.2);
    EXPECT_EQ(effects->EffectCount(), 0u);
}

TEST_F(EffectManagerTest, ArrowPointsAndBouncesWithOneTween) {
    auto* arrow = effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW);
    arrow->Setup({-273, 230}, 90, false);
    EXPECT_FLOAT_EQ(arrow->GetTransform().LocalPosition().x, -273);
    EXPECT_FLOAT_EQ(arrow->GetTransform().LocalEulerAngles().z, 90);
    // The id is kept to show that a second Setup moves the arrow without starting another tween.
    const auto bounce = arrow->TweenID();
    // One bounce takes a second: the child arrow is at -50 after half of it and back at 0 after
    // the whole.
    world.Advance(0.5);
    EXPECT_NEAR(arrow->childArrow->GetTransform().LocalPosition().y, -50, 0.5);
    world.Advance(0.5);
    EXPECT_NEAR(arrow->childArrow->GetTransform().LocalPosition().y, 0, 0.5);
    arrow->Setup({10, 10}, 0, false);
    EXPECT_EQ(arrow->TweenID(), bounce);
    // Ten more seconds are ten bounces, so a tween still running here repeats until the arrow is
    // hidden.
    world.Advance(10);
    EXPECT_TRUE(platform::Tweens::IsTweening(bounce));
    effects->HideEffect(arrow);
    world.Step();
    EXPECT_FALSE(platform::Tweens::IsTweening(bounce));
}

TEST_F(EffectManagerTest, HandPlaysTheNamedStatesAndReplaysTheLastForUnknownOnes) {
    auto* hand = effects->ShowEffect<HandEffect>(EffectType::HAND_EFFECT);
    hand->Setup({150, 0}, HandEffect::TutorialHandState::CLICK);
    EXPECT_FLOAT_EQ(hand->obj->GetTransform().LocalPosition().x, 150);
    EXPECT_EQ(hand->animator->CurrentState(), "handClickAnimation");
    struct Case {
        HandEffect::TutorialHandState state;
        const char* played;
    };
    // The order of the cases matters. The value 12 names no state, so it is expected to replay
    // what the case before it played.
    for (auto c : {Case{HandEffect::TutorialHandState::SWIPE_LEFT, "handSwipeLeftAnimation"},
                   Case{HandEffect::TutorialHandState::SWIPE_RIGHT, "handSwipeRightAnimation"},
                   Case{HandEffect::TutorialHandState::LONG_PRESS_ON_TACTICS, "handLongPressAnimation"},
                   Case{HandEffect::TutorialHandState::LONG_PRESS_TWEEN_TACTICS, "LongPressTweenAnimation"},
                   Case{static_cast<HandEffect::TutorialHandState>(12), "LongPressTweenAnimation"}}) {
        hand->SetupHand(c.state);
        EXPECT_EQ(hand->animator->CurrentState(), c.played);
        EXPECT_TRUE(hand->animator->IsPlaying());
    }
}

TEST_F(EffectManagerTest, CounterCountsToTheExactValueOnceAndHidesItself) {
    auto* counter = effects->ShowEffect<EffectCreditsCounter>(EffectType::CREDITS_COUNTER);
    auto weak = counter->WeakThis<EffectCreditsCounter>();
    int done = 0;
    counter->OnEffectDone = [&] { ++done; };
    counter->Setup(1000, 2500, 0.3f);
    // A second Setup while the first count runs must change nothing: the label still starts at
    // 1000 and ends at 2500, not 1.
    counter->Setup(0, 1, 0);
    EXPECT_EQ(counter->labelCredits->GetText(), UtilityFunctions::CashToString(1000, true));
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(counter->canvasGroup->Alpha(), 1);
    // At 0.9 s the label already shows the final amount but the callback has not run. By 2.1 s it
    // has run exactly once and the effect has hidden itself.
    world.Advance(0.4);
    EXPECT_EQ(counter->labelCredits->GetText(), UtilityFunctions::CashToString(2500, true));
    EXPECT_EQ(done, 0);
    world.Advance(1.2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(effects->EffectCount(), 0u);
    world.Step();
    EXPECT_FALSE(weak.Alive());
}

TEST_F(EffectManagerTest, BoughtStampShowsItsLabelAndStays) {
    auto* stamp = effects->ShowEffect<EffectBoughtStamp>(EffectType::BOUGHT_STAMP);
    stamp->Setup({-255, 28}, 2.76f);
    EXPECT_EQ(stamp->labelBought->GetText(), "Bought!");
    EXPECT_FLOAT_EQ(stamp->GetTransform().LocalPosition().x, -255);
    // The stamp reaches the scale given to Setup within a second and, unlike the counter, does not
    // end by itself, so it still counts as live.
    world.Advance(1);
    EXPECT_NEAR(stamp->GetTransform().LocalScale().x, 2.76f, 0.01f);
    EXPECT_EQ(effects->EffectCount(), 1u);
}

} // namespace
} // namespace Quorvela::testing_overlays
