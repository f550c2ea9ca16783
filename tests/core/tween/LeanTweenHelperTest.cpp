/*
 * Runs the tween helper's animations on a simulated clock and samples scale, alpha, label text and
 * callbacks at chosen moments. A test creates scene objects, starts an animation through a static
 * helper call, moves time on with Advance or Step, and reads the object back. Consecutive Advance
 * calls add up, so a sample's moment is the sum of the steps since the animation began.
 */
#include "core/tween/LeanTweenHelper.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using platform::Vec3;

namespace {

class LeanTweenHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The formatter is installed on the class, not on an object, and must be there before a
        // counter writes text. It cuts the amount to a whole number, so 73.6 reads "$73", and
        // ignores both flags.
        LeanTweenHelper::InstallCashFormatter(
            [](float cash, bool, bool) { return "$" + std::to_string(static_cast<int>(cash)); });
    }
    platform::FadeGroup* Group(const char* name) {
        return platform::SceneObject::Create(name)->AddComponent<platform::FadeGroup>();
    }
    static Vec3 ScaleOf(platform::Component* c) { return c->GetSceneObject().GetTransform().LocalScale(); }

    // GoogleTest builds a new fixture for each test, so every test gets its own world and clock.
    testing_support::TestWorld world;
};

TEST_F(LeanTweenHelperTest, ButtonPressShrinksAndReleaseRestores) {
    auto* button = platform::SceneObject::Create("Button");
    // A press shrinks all three axes, unlike the flash and the counter below, which leave z at 1
    // while they scale.
    LeanTweenHelper::ButtonInteractTween(button, true);
    world.Advance(0.2);
    EXPECT_EQ(button->GetTransform().LocalScale(), (Vec3{0.9f, 0.9f, 0.9f}));
    LeanTweenHelper::ButtonInteractTween(button, false);
    world.Advance(0.2);
    EXPECT_EQ(button->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    // Passes if the call returns: a null button is ignored.
    LeanTweenHelper::ButtonInteractTween(nullptr, true);
}

TEST_F(LeanTweenHelperTest, FadesRunToTheirEndAndCallBack) {
    auto* group = Group("Content");
    int completed = 0;
    LeanTweenHelper::FadeInContent(group, [&] { ++completed; });
    EXPECT_FLOAT_EQ(group->Alpha(), 0) << "a fade in starts from 0 even when already opaque";
    // 0.15 s falls inside the fade and 0.45 s after its end, so a fade in may last neither less
    // than the first nor more than the second.
    world.Advance(0.15);
    EXPECT_GT(group->Alpha(), 0);
    EXPECT_LT(group->Alpha(), 1);
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(completed, 1);

    // A fade out starts from the current alpha. Had it jumped to 1 first, the value after a single
    // step would be above 0.6.
    group->SetAlpha(0.6f);
    LeanTweenHelper::FadeOutContent(group, [&] { ++completed; });
    world.Step();
    EXPECT_LE(group->Alpha(), 0.6f);
    world.Advance(0.4);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_EQ(completed, 2);

    // A null group starts nothing and its callback is not called either, so the count stays at 2.
    LeanTweenHelper::FadeOutContent(nullptr, [&] { ++completed; });
    LeanTweenHelper::FadeInContent(nullptr);
    world.Advance(0.4);
    EXPECT_EQ(completed, 2);
}

TEST_F(LeanTweenHelperTest, CreditsCounterCountsAndScalesByDirection) {
    struct Case {
        float from, to, startScale;
    };
    // A falling amount shrinks the label towards half size, a rising one grows it towards double,
    // and an unchanged amount counts as falling.
    for (const Case c : {Case{100, 50, 0.5f}, Case{50, 100, 2.0f}, Case{70, 70, 0.5f}}) {
        SCOPED_TRACE(c.from);
        auto* label = platform::SceneObject::Create("Credits")->AddComponent<platform::Text>();
        bool done = false;
        LeanTweenHelper::AnimateCreditsCounter(label, c.from, c.to, 0.5f, true, [&] { done = true; });
        // The starting amount is written by the call itself, before the delay has passed.
        EXPECT_EQ(label->GetText(), "$" + std::to_string(static_cast<int>(c.from)));
        world.Advance(0.4);
        EXPECT_EQ(ScaleOf(label), (Vec3{1, 1, 1})) << "nothing moves before the delay";
        world.Advance(0.12);
        // This is 0.52 s in, just after the 0.5 s delay. The tolerance is 0.6 of the distance from
        // 1, so double size accepts 1.4 to 2.6 and half size 0.2 to 0.8; a label still at 1 fails
        // both.
        EXPECT_NEAR(ScaleOf(label).x, c.startScale, std::abs(c.startScale - 1) * 0.6f);
        EXPECT_FLOAT_EQ(ScaleOf(label).z, 1);
        world.Advance(0.6);
        EXPECT_TRUE(done);
        EXPECT_EQ(label->GetText(), "$" + std::to_string(static_cast<int>(c.to)));
        EXPECT_EQ(ScaleOf(label), (Vec3{1, 1, 1}));
    }
}

TEST_F(LeanTweenHelperTest, CreditsCounterWithoutScalingKeepsTheSize) {
    auto* label = platform::SceneObject::Create("Credits")->AddComponent<platform::Text>();
    LeanTweenHelper::AnimateCreditsCounter(label, 0, 1000, 0, false);
    // With no delay, 0.25 s lands in the middle of the count, so the text must be neither end
    // value.
    world.Advance(0.25);
    EXPECT_EQ(ScaleOf(label), (Vec3{1, 1, 1}));
    EXPECT_NE(label->GetText(), "$0");
    EXPECT_NE(label->GetText(), "$1000");
    world.Advance(0.4);
    EXPECT_EQ(label->GetText(), "$1000");
}

TEST_F(LeanTweenHelperTest, FlashPopsUpWaitsAndVanishes) {
    auto* cg = Group("Flash");
    // The group starts inactive and nearly transparent, so the checks after the call prove that
    // the flash itself activates and resets it.
    cg->GetSceneObject().SetActive(false);
    cg->SetAlpha(0.3f);
    auto unrelated = platform::Tweens::Scale(&cg->GetSceneObject(), 5.0f, 10.0f);
    LeanTweenHelper::FlashEffect(cg, 1.5f, 0.5f);
    EXPECT_FALSE(unrelated.IsActive()) << "a flash cancels the object's other tweens";
    EXPECT_TRUE(cg->GetSceneObject().ActiveSelf());
    EXPECT_EQ(ScaleOf(cg), (Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(cg->Alpha(), 1);
    world.Advance(0.25);
    // The pop-up scales x and y to the asked size and leaves z at 1.
    EXPECT_EQ(ScaleOf(cg), (Vec3{1.5f, 1.5f, 1}));
    world.Advance(0.4);
    EXPECT_FLOAT_EQ(cg->Alpha(), 1) << "still waiting before the fade";
    // 1.55 s in total covers the pop-up, the 0.5 s wait and the fade, after which the object is
    // switched off again.
    world.Advance(0.9);
    EXPECT_FLOAT_EQ(cg->Alpha(), 0);
    EXPECT_EQ(ScaleOf(cg), (Vec3{0, 0, 0}));
    EXPECT_FALSE(cg->GetSceneObject().ActiveSelf());
}

TEST_F(LeanTweenHelperTest, AFlashDeactivatedDuringThePopUpDoesNotFade) {
    auto* cg = Group("Flash");
    LeanTweenHelper::FlashEffect(cg, 1.0f);
    world.Advance(0.1);
    cg->GetSceneObject().SetActive(false);
    world.Advance(1.5);
    EXPECT_FALSE(cg->GetSceneObject().ActiveSelf());
    // Alpha is still 1 long after a fade would have ended, so none was started.
    EXPECT_FLOAT_EQ(cg->Alpha(), 1);
    LeanTweenHelper::FlashEffect(nullptr, 1.0f);
}

TEST_F(LeanTweenHelperTest, AnimationsEndWithTheirObject) {
    auto* cg = Group("Flash");
    LeanTweenHelper::FlashEffect(cg, 1.0f, 0.2f);
    auto* label = platform::SceneObject::Create("Credits")->AddComponent<platform::Text>();
    bool done = false;
    LeanTweenHelper::AnimateCreditsCounter(label, 1, 2, 0, true, [&] { done = true; });
    // One step gets both animations running before their objects are destroyed.
    world.Step();
    cg->GetSceneObject().Destroy();
    label->GetSceneObject().Destroy();
    world.Advance(2);
    EXPECT_FALSE(done);
}

} // namespace
