// The built-in overlay effect templates, as the program registers them: every effect type comes up wired
// and plays to its end without a complaint.
#include "tests/ui/effects/ArrowAim.h"
#include "tests/ui/modals/OverlayScene.h"

#include "ui/effects/CreditEffectTemplates.h"
#include "ui/effects/EffectBoughtStamp.h"
#include "ui/effects/EffectPlusParticle.h"
#include "ui/effects/EffectsXpParticle.h"
#include "ui/effects/HandEffect.h"
#include "ui/effects/OverlayEffectTemplates.h"

namespace Quorvela::testing_overlays {
namespace {

class OverlayEffectTemplatesTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        CreditEffectTemplates::Register();
        OverlayEffectTemplates::Register();
    }
};

TEST_F(OverlayEffectTemplatesTest, EveryEffectTypeComesUpWiredAndEnds) {
    auto* arrow = effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->childArrow, nullptr);
    arrow->Setup({100, 200}, 180, false);

    auto* hand = effects->ShowEffect<HandEffect>(EffectType::HAND_EFFECT);
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->obj && hand->animator && hand->handObj);
    hand->Setup({0, 0}, HandEffect::TutorialHandState::CLICK);

    auto* stamp = effects->ShowEffect<EffectBoughtStamp>(EffectType::BOUGHT_STAMP);
    ASSERT_NE(stamp, nullptr);
    ASSERT_NE(stamp->labelBought, nullptr);
    stamp->Setup({0, 0}, 1);

    auto* plus = effects->ShowEffect<EffectPlusParticle>(EffectType::PLUS_PARTICLE);
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->obj.size(), static_cast<std::size_t>(OverlayEffectTemplates::ICONS));
    plus->Setup({0, 0}, {300, 400});

    auto* xp = effects->ShowEffect<EffectsXpParticle>(EffectType::XP_PARTICLE);
    ASSERT_NE(xp, nullptr);
    xp->Setup({0, 0});

    ASSERT_NE(effects->ShowEffect(EffectType::CREDITS_COUNTER), nullptr);
    ASSERT_NE(effects->ShowEffect(EffectType::CREDITS_PARTICLE), nullptr);
    world.Advance(5);
    // The bursts end by themselves; the rest go when hidden.
    effects->HideAll();
    world.Step();
    EXPECT_EQ(effects->effectHolder->ChildCount(), 0u);
}

// A control wherever the layout puts it, scaled by its frame, in another layer than the arrow's and moved
// after the arrow came: at the end of each bounce the arrow's tip rests on the control's edge, on the line
// from the arrow to its centre.
TEST_F(OverlayEffectTemplatesTest, AnArrowPointedAtAControlEndsItsBounceOnTheControl) {
    struct Case {
        platform::Vec2 at, size;
        float frameScale, rotation;
    };
    const Case cases[] = {
        {.at = {0, 300}, .size = {580, 130}, .frameScale = 1, .rotation = 135},
        {.at = {-300, -500}, .size = {400, 110}, .frameScale = 1, .rotation = -90},
        {.at = {250, 700}, .size = {120, 120}, .frameScale = 1.35f, .rotation = -45},
        {.at = {100, -200}, .size = {170, 210}, .frameScale = 0.8f, .rotation = 0},
        {.at = {-200, 100}, .size = {300, 80}, .frameScale = 1, .rotation = 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation);
        auto* frame = platform::RectTransform::Create("Frame", modalHolder);
        auto* control = platform::RectTransform::Create("Control", &frame->GetSceneObject());
        control->SetSizeDelta(c.size);
        platform::Weak<EffectTutorialArrow> shown;
        EffectTutorialArrow::ShowAt(shown, &control->GetSceneObject(), c.rotation);
        auto* arrow = shown.Get();
        ASSERT_NE(arrow, nullptr);
        // The layout moves the control after the arrow came.
        frame->GetTransform().SetLocalScale({c.frameScale, c.frameScale, 1});
        control->SetAnchoredPosition(c.at);
        world.Step();
        EXPECT_TRUE(testing_effects::AimsAt(arrow, &control->GetSceneObject()));
        EffectTutorialArrow::HideIn(shown);
        frame->GetSceneObject().Destroy();
        world.Step();
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
