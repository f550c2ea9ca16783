/*
 * Checks the small visual components: text colours, screen ratio correction, the canister,
 * confetti, particle triggers, flicker, wobble and shake. Formulas are called directly as static
 * functions, while the components run on objects in a test world. Where a component depends on
 * chance or time, the test passes the values to Step or sets the random offset to 0, so the result
 * can be worked out beforehand.
 */
#include "ui/visuals/ScreenRatioCorrection.h"

#include "model/DNAInfo.h"
#include "tests/support/TestWorld.h"
#include "ui/visuals/Canister.h"
#include "ui/visuals/ColorSwatches.h"
#include "ui/visuals/ConfettiController.h"
#include "ui/visuals/Flicker.h"
#include "ui/visuals/FloatWobble.h"
#include "ui/visuals/ParticleEmitter.h"
#include "ui/visuals/ParticleTrigger.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;

TEST(ColorSwatchesTest, TableAndFallbackToWhite) {
    using T = ColorSwatches::TextColorPresets;
    ASSERT_EQ(ColorSwatches::colorPreSets().size(), 11u);
    EXPECT_EQ(ColorSwatches::colorPreSets()[10].colorName, "10 Ligther Grey");
    EXPECT_EQ(ColorSwatches::GetTextColor(T::YELLOW), (Color32{0xFF, 0xFF, 0x37, 0xFF}));
    EXPECT_EQ(ColorSwatches::GetTextColor(T::BLUE), (Color32{0x4C, 0x7C, 0xBA, 0xFF}));
    EXPECT_EQ(ColorSwatches::GetTextColor(T::LIGHTERGREY), (Color32{0xD2, 0xD2, 0xD2, 0xFF}));
    // The table ends at index 10, so 11 lies one past it and -1 before it. Both must give white
    // instead of reading outside the table, and 0 gives white too.
    for (int outside : {11, -1, 0})
        EXPECT_EQ(ColorSwatches::GetTextColor(static_cast<T>(outside)), (Color32{0xFF, 0xFF, 0xFF, 0xFF}))
            << outside;
}

TEST(AspectRatioMathTest, FieldOfViewCurvesAndScalerMatch) {
    const float r = 4.0f / 3.0f;
    // Lens curves exist for the base angles 30, 40, 50 and 60. The result is optional, and 45 has
    // none: nothing is interpolated between neighbouring curves.
    EXPECT_NEAR(*AspectRatioCorrecter::FieldOfViewFor(60, r), 73.06, 0.02);
    EXPECT_NEAR(*AspectRatioCorrecter::FieldOfViewFor(30, r), 39.06, 0.02);
    EXPECT_TRUE(AspectRatioCorrecter::FieldOfViewFor(40, r).has_value());
    EXPECT_TRUE(AspectRatioCorrecter::FieldOfViewFor(50, r).has_value());
    EXPECT_FALSE(AspectRatioCorrecter::FieldOfViewFor(45, r).has_value());
    // The match value is 0 at 16:9 and at the narrower 4:3, and 1 at the longer 19.5:9.
    EXPECT_FLOAT_EQ(AspectRatioCorrecter::MatchFor(16.0f / 9.0f), 0);
    EXPECT_FLOAT_EQ(AspectRatioCorrecter::MatchFor(19.5f / 9.0f), 1);
    EXPECT_FLOAT_EQ(AspectRatioCorrecter::MatchFor(r), 0);
    EXPECT_FLOAT_EQ(AspectRatioCorrecter::RoundedRatio(16.0f / 9.0f), 1.78f);
    // 1.125 lies exactly between two hundredths and goes to the even one, 1.12, where rounding
    // half up would give 1.13. 1.335 ends on 1.34, which is even as well.
    EXPECT_FLOAT_EQ(AspectRatioCorrecter::RoundedRatio(1.125f), 1.12f);
    EXPECT_FLOAT_EQ(AspectRatioCorrecter::RoundedRatio(1.335f), 1.34f);
    // The scale is linear in the ratio: for 4:3 the bracket is about 0.0750, and the factor 2
    // makes it about 0.1500.
    EXPECT_NEAR(AspectRatioCorrecter::ResizeScaleFor(r, 2), 2 * (0.0559991 * r + 0.000326031), 1e-6);
}

class VisualsTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
};

TEST_F(VisualsTest, CorrecterWidensTheLensOnNarrowScreensAndRestoresOnWideOnes) {
    platform::DeviceInfo::SetScreen(1024, 768, 160);
    auto* canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<platform::RectTransform>();
    auto* canvas = canvasObject->AddComponent<platform::Canvas>();
    auto* resized = SceneObject::Create("Model");
    resized->GetTransform().SetLocalScale({2, 2, 2});
    auto* cameraObject = SceneObject::Create("Camera");
    // The object stays inactive until its fields are filled. The correction runs on activation, so
    // activating it earlier would work with an unset canvas and lens angle.
    cameraObject->SetActive(false);
    cameraObject->AddComponent<CameraLens>()->fieldOfView = 60;
    auto* correcter = cameraObject->AddComponent<AspectRatioCorrecter>();
    correcter->canvasScalerForCam = canvas;
    correcter->shouldAlterCamFov = true;
    correcter->ShouldResizeObj = true;
    correcter->objToResize = {resized};
    cameraObject->SetActive(true);
    EXPECT_NEAR(correcter->Camera()->fieldOfView, 73.06, 0.02);
    EXPECT_FLOAT_EQ(canvas->MatchWidthOrHeight(), 0);
    // About 0.075: the computed scale replaces the starting scale of 2 and is not multiplied by
    // it.
    EXPECT_NEAR(resized->GetTransform().LocalScale().x, 0.0559991 * 4 / 3 + 0.000326031, 1e-5);
    // 16:9 needs no correction, so the lens and the model return to their starting values, 60 and
    // 2, which the correcter must have kept from before it changed them.
    correcter->Apply(1920, 1080);
    EXPECT_FLOAT_EQ(correcter->Camera()->fieldOfView, 60);
    EXPECT_FLOAT_EQ(resized->GetTransform().LocalScale().x, 2);
    correcter->Apply(2340, 1080);
    EXPECT_FLOAT_EQ(canvas->MatchWidthOrHeight(), 1);
}

TEST_F(VisualsTest, LoadingScalerMatchesHeightOnTallScreens) {
    platform::DeviceInfo::SetScreen(2340, 1080, 160);
    auto* object = SceneObject::Create("Loading");
    object->AddComponent<platform::RectTransform>();
    auto* canvas = object->AddComponent<platform::Canvas>();
    // The canvas is assigned after the component joined an active object, so the scaler has to
    // pick it up in the next frame.
    object->AddComponent<CanvasScalerLoading>()->canvasScalerForCam = canvas;
    world.Step();
    EXPECT_FLOAT_EQ(canvas->MatchWidthOrHeight(), 1);
}

TEST_F(VisualsTest, CanisterKeepsOnlyTheCurrentTierVisible) {
    auto* object = SceneObject::Create("Canister");
    auto* canister = object->AddComponent<Canister>();
    canister->meshRenderer = object->AddComponent<MeshMaterials>();
    // The canister swaps the glass in slot 1 and must leave the body in slot 0 alone.
    canister->meshRenderer->materials = {"Body", "Glass"};
    // The effects start on inactive objects, so one that is active later was switched on by the
    // canister.
    for (int i = 0; i < Canister::TIERS; ++i) {
        auto* idle = SceneObject::Create("Idle" + std::to_string(i), object);
        idle->SetActive(false);
        canister->psIdleSystems[static_cast<std::size_t>(i)] = idle->AddComponent<ParticleEmitter>();
        auto* charge = SceneObject::Create("Charge" + std::to_string(i), object);
        charge->SetActive(false);
        canister->psChargeSystems[static_cast<std::size_t>(i)] = charge->AddComponent<ParticleEmitter>();
    }
    // Drawn as a picture, the canister shows its tier's drawn glass.
    canister->picture = object->AddComponent<platform::Image>();
    auto pictureName = [canister] {
        const auto& sprite = canister->picture->GetSprite();
        return sprite ? sprite->name : std::string("none");
    };
    // No tier has been chosen yet, so both calls must pass without a current effect to work on.
    canister->ToggleParticleSystemIdle(true);
    canister->StartParticleSystemCharge();
    EXPECT_EQ(canister->psCurrentIdle, nullptr);

    DNAInfo rare;
    rare.Rarity = RarityConfig::Rarity::RARE;
    canister->SetMaterial(rare, true);
    EXPECT_EQ(canister->meshRenderer->materials[1], canister->config.materialRare);
    EXPECT_EQ(canister->meshRenderer->materials[0], "Body");
    EXPECT_EQ(pictureName(), "pictures/dna/canister_2.png");
    // Starts the charge effect of the rare tier, so the change to tier 5 has something to clear:
    // both the old idle effect and the old charge must go.
    canister->StartParticleSystemCharge();
    canister->SetMaterial(5, true);
    // Lists the tiers whose objects are active, so one comparison shows that the right one is on
    // and the others are off.
    auto visible = [&](const std::array<ParticleEmitter*, 7>& systems) {
        std::vector<int> shown;
        for (int i = 0; i < 7; ++i)
            if (systems[static_cast<std::size_t>(i)]->GetSceneObject().ActiveSelf())
                shown.push_back(i);
        return shown;
    };
    EXPECT_EQ(visible(canister->psIdleSystems), std::vector<int>{5});
    EXPECT_TRUE(visible(canister->psChargeSystems).empty());
    EXPECT_EQ(canister->meshRenderer->materials[1], canister->config.materialLegendary);
    canister->SetMaterial(5, false);
    EXPECT_TRUE(visible(canister->psIdleSystems).empty());
    // A rarity outside 1..7 falls back to the common glass and effects instead of reading past the arrays.
    canister->SetMaterial(9, true);
    EXPECT_EQ(canister->meshRenderer->materials[1], canister->config.materialCommon);
    EXPECT_EQ(pictureName(), "pictures/dna/canister_0.png");
    EXPECT_EQ(visible(canister->psIdleSystems), std::vector<int>{0});
    DNAInfo unset;
    canister->SetMaterial(unset, false);
    // With false the idle effect is not shown, but the current tier is still recorded. An unset
    // rarity counts as tier 0.
    EXPECT_EQ(canister->psCurrentIdle, canister->psIdleSystems[0]);
    // The lookup by number starts at 0: -3 falls back to common, and 6 is mythical, the last of
    // the seven tiers.
    EXPECT_EQ(canister->config.GetRarityMaterial(-3), canister->config.materialCommon);
    EXPECT_EQ(canister->config.GetRarityMaterial(6), canister->config.materialMythical);
}

TEST_F(VisualsTest, ConfettiRestartsFromEmptyAndColoursByStyle) {
    auto* object = SceneObject::Create("Confetti");
    auto* confetti = object->AddComponent<ConfettiController>();
    // Holds the addresses of the three members, so the loop can fill them in.
    ParticleEmitter** systems[] = {&confetti->system1, &confetti->system2, &confetti->system3};
    for (int i = 0; i < 3; ++i)
        *systems[i] = SceneObject::Create("S" + std::to_string(i), object)->AddComponent<ParticleEmitter>();
    confetti->styleController = ConfettiController::ColorStyles::style2;
    confetti->StartEmission();
    EXPECT_TRUE(confetti->isEmitting);
    world.Advance(1);
    EXPECT_GT(confetti->system1->ParticleCount(), 0);
    // Starting again clears the particles of the first run: the count is 0 in the same frame,
    // though the systems are playing.
    confetti->StartEmission();
    EXPECT_EQ(confetti->system1->ParticleCount(), 0);
    EXPECT_TRUE(confetti->system3->IsPlaying());
    // The colours are compared exactly: the yellow is 235/255 green and 4/255 blue.
    EXPECT_EQ(confetti->system1->startColor, (platform::Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_EQ(confetti->system2->startColor, (platform::Color{0, 0, 1, 1}));
    // No style has the number 7. The grey set by hand is a marker: SetStats must leave it as it is
    // and not fall back to some other style.
    confetti->styleController = static_cast<ConfettiController::ColorStyles>(7);
    confetti->system1->startColor = {0.5f, 0.5f, 0.5f, 1};
    confetti->SetStats();
    EXPECT_EQ(confetti->system1->startColor, (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    confetti->ClearEmission();
    EXPECT_FALSE(confetti->isEmitting);
    EXPECT_FALSE(confetti->system2->IsPlaying());
    ASSERT_TRUE(ConfettiController::StyleColors(ConfettiController::ColorStyles::style4));
    EXPECT_EQ((*ConfettiController::StyleColors(ConfettiController::ColorStyles::style4))[0],
              (platform::Color{0, 0, 0, 1}));
}

TEST_F(VisualsTest, ParticleTriggerFiresOnlyActiveSystems) {
    // The emitters sit on the holder itself, two levels below it and on an inactive child. The
    // search must cover the first two depths and skip the third, and the 12 particles go to each
    // emitter in full rather than being shared out.
    auto* holder = SceneObject::Create("Holder");
    auto* a = holder->AddComponent<ParticleEmitter>();
    auto* b =
        SceneObject::Create("Deep", SceneObject::Create("Child", holder))->AddComponent<ParticleEmitter>();
    auto* off = SceneObject::Create("Off", holder);
    auto* c = off->AddComponent<ParticleEmitter>();
    off->SetActive(false);
    auto* trigger = SceneObject::Create("Trigger")->AddComponent<ParticleTrigger>();
    trigger->particleSystemHolder = holder;
    trigger->EmitParticles(12);
    EXPECT_EQ(a->ParticleCount(), 12);
    EXPECT_EQ(b->ParticleCount(), 12);
    EXPECT_EQ(c->ParticleCount(), 0);
}

TEST_F(VisualsTest, FlickerDipsDownAndBackAndNeverWithZeroChance) {
    auto* object = SceneObject::Create("Sign");
    auto* group = object->AddComponent<platform::FadeGroup>();
    auto* flicker = object->AddComponent<Flicker>();
    flicker->dimChance = 0;
    group->SetAlpha(0.7f);
    // A roll of 0 is the lowest there is and still must not start a dip when the chance is 0. The
    // steps also bring the alpha back from 0.7 to 1.
    for (int i = 0; i < 200; ++i)
        flicker->Step(0.0f, 1.0f);
    EXPECT_EQ(flicker->tweening, Flicker::Tweening::None);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    flicker->dimChance = 0.5f;
    flicker->flickerTransition = false;
    // The roll 0.1 is below the chance of 0.5 and starts a dip. The later rolls of 0.9 are above
    // it, so no new dip follows the first.
    flicker->Step(0.1f, 0);
    EXPECT_EQ(flicker->tweening, Flicker::Tweening::Down);
    int frames = 0;
    // The limit of 100 frames makes a dip that never ends fail the test instead of hanging it.
    while (flicker->tweening != Flicker::Tweening::None && frames < 100) {
        flicker->Step(0.9f, 0);
        ++frames;
        EXPECT_GE(group->Alpha(), 0.39f);
    }
    EXPECT_EQ(flicker->tweening, Flicker::Tweening::None);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    // Going from 1 to about 0.4 and back covers 1.2 of alpha, so 10 to 14 frames stand for roughly
    // 0.1 a frame.
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 14);
}

TEST_F(VisualsTest, FlickerSpriteDrivesTheSpriteColour) {
    auto* object = SceneObject::Create("Sprite");
    object->AddComponent<platform::RectTransform>();
    auto* image = object->AddComponent<platform::Image>();
    auto* flicker = object->AddComponent<FlickerSprite>();
    flicker->flickerTransition = true;
    flicker->Step(0.0f, -1.0f);
    // The second argument, times 0.3, is added on top of the brightness. This step starts the dip
    // at brightness 1, which gives 0.7.
    EXPECT_NEAR(image->Alpha(), 1 - 0.3f, 1e-5);
    flicker->Step(0.9f, 1.0f);
    // The dip has lowered the brightness to 0.9 and the addition is now +0.3, which makes 1.2. The
    // earlier -0.3 is not carried over, and the sum is not cut off at 1.
    EXPECT_NEAR(image->Alpha(), 1 - 0.1f + 0.3f, 1e-5);
}

TEST_F(VisualsTest, WobbleBobsFromItsStartAndStopFreezesIt) {
    // Both formulas are read at their peak, where the result equals the amplitude: 0.5 for the bob
    // and 2 for the swing.
    EXPECT_NEAR(FloatWobble::BobAt(0.5f, 1, 0.5, 0), 0.5f, 1e-6);
    EXPECT_NEAR(FloatWobble::SwingAt(2, 3.14159265 / 2, 0), 2, 1e-5);
    auto* object = SceneObject::Create("Float");
    object->GetTransform().SetLocalPosition({1, 2, 3});
    auto* wobble = object->AddComponent<FloatWobble>();
    world.Step();
    EXPECT_EQ(wobble->posOffset, (platform::Vec3{1, 2, 3}));
    EXPECT_GE(wobble->randomOffset, 0);
    EXPECT_LE(wobble->randomOffset, 99);
    // Removes the random phase, so the values below can be computed. At 0.5 s the bob is at its
    // peak and adds 0.5 to the starting height of 2.
    wobble->randomOffset = 0;
    wobble->Step(0.5, 0.1f);
    EXPECT_NEAR(object->GetTransform().LocalPosition().y, 2.5f, 1e-5);
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().y, std::sin(0.5), 1e-5);
    wobble->sineRotation = false;
    wobble->rotationMultiplier = 90;
    float before = object->GetTransform().LocalEulerAngles().y;
    wobble->Step(0.5, 0.1f);
    // Without the sine the rotation grows by speed times frame time: 90 degrees a second for 0.1 s
    // adds 9.
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().y, before + 9, 1e-4);

    auto* frozen = SceneObject::Create("Frozen");
    auto* execute = frozen->AddComponent<FloatWobbleEXECUTE>();
    world.Step();
    // Set after one frame has run, so the object must hold the place where it was stopped,
    // wherever in the motion that is.
    execute->stop = true;
    auto at = frozen->GetTransform().Position();
    world.Advance(1);
    EXPECT_EQ(frozen->GetTransform().Position(), at);
    execute->stop = false;
    world.Advance(0.7);
    EXPECT_NE(frozen->GetTransform().Position(), at);
}

TEST_F(VisualsTest, ShakeMovesAroundItsStartWhileActive) {
    auto* object = SceneObject::Create("Shake");
    object->AddComponent<platform::RectTransform>();
    auto* shake = object->AddComponent<ObjectShake>();
    world.Step();
    shake->randomOffset = 0;
    shake->horizontalAmplitude = 4;
    shake->verticalAmplitude = 2;
    // At 0.5 s with no random offset both axes are at their peak, so the distance from the start
    // equals the amplitudes 4 and 2.
    shake->Step(0.5);
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 4, 1e-5);
    EXPECT_NEAR(object->GetTransform().LocalPosition().y, 2, 1e-5);
    // Switching the shake off leaves the object where it is and does not move it back to its
    // start.
    shake->active = false;
    auto at = object->GetTransform().LocalPosition();
    world.Advance(0.5);
    EXPECT_EQ(object->GetTransform().LocalPosition(), at);
}

} // namespace
} // namespace Quorvela
