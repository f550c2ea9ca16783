// A goal's overlay drawn offscreen through OpenGL, one second into the effect: the goal picture on the
// left and the scorer's card, with its live model picture, on the right.
#include "presentation/effects/MatchEffectAnimatedPlayerCard.h"
#include "presentation/effects/MatchEffectsPresenter.h"

#include "model/MatchPlayer.h"
#include "model/PlayerAppearance.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/overlays/CameraDepthAssigner.h"
#include "ui/overlays/CameraManager.h"
#include "ui/scene/OverlayLayers.h"

#include "platform/engine/Resources.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Quorvela {
namespace {

// The backend is installed in the test body but removed in TearDown, which gtest runs even when an
// ASSERT ends the body early.
class MatchEffectsDrawingTest : public WidgetFixture {
protected:
    void TearDown() override { platform::RenderSystem::Install(nullptr); }
};

TEST_F(MatchEffectsDrawingTest, AGoalShowsItsPictureAndTheScorersCardAfterOneSecond) {
    std::string reason;
    auto backend = platform::GlRenderBackend::Create(&reason);
    ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
    platform::RenderSystem::Install(std::move(backend));
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    OverlayLayers layers{platform::SceneObject::Create("Overlays")};
    // The overlay cameras are built before the effect is shown, so that there is one for the card
    // to be assigned to, as checked further down.
    layers.BuildCameras();
    canvas->GetComponent<platform::Canvas>()->SetSortOrder(CameraManager::ZONE_MAIN_DEPTH);
    // The card and its model are created from templates while the effect is shown, so both
    // registrations come before the overlay is made.
    PlayerModelTemplate::Register();
    MatchEffectsPresenter::RegisterTemplate();
    world.Step();

    auto* overlay = platform::Resources::Instantiate(MatchEffectsPresenter::PREFAB, canvas)
                        ->GetComponent<MatchEffectsPresenter>();
    MatchControllerData::MatchAction goal;
    goal.effect = MatchControllerData::MatchEffect::GOAL;
    goal.p1 = std::make_shared<MatchPlayer>();
    // The look is random, so the checks on the model go by coverage and not by colour.
    goal.p1->appearance = PlayerAppearance::CreateRandomAppearance();
    goal.p1->status = std::make_shared<Player::Status>();
    overlay->ShowMatchEffect(false, goal, 5, false);
    world.Advance(1.0);

    auto* card = overlay->matchEffectAnimatedPlayerCardRight.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->cardCameraAssigner->IsAssigned());
    int modelPixels = 0;
    const auto& picture = *card->PlayerModelRenderTexture();
    // Takes one pixel in eight in both directions and counts the mostly opaque ones, so each hit
    // stands for a block of 64 pixels. The empty background has to be transparent for this to tell
    // a model from nothing.
    for (int y = 0; y < picture.Height(); y += 8)
        for (int x = 0; x < picture.Width(); x += 8)
            modelPixels += picture.GetPixel(x, y).a > 0.5f;
    EXPECT_GT(modelPixels, 200) << "the model is drawn into the card's picture";

    auto file = world.DataFolder() / "goal-overlay.png";
    ASSERT_TRUE(renderer->Capture(file));
    if (const char* keep = std::getenv("QUORVELA_KEEP_GOAL_SHOT"))
        platform::SavePng(*platform::LoadTexture(file), keep);
    // The boxes follow from a screen centred at 540, 960 with y counted upwards. The goal picture
    // rests at 540 - 75 = 465 and 960 + 250 = 1210, the middle of its box. The card lies 3.65 /
    // 7.5 of the 540 pixels to the right, about 263, so near x 803, inside 720 to 890.
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    // The goal picture: its holder rests 75 left of the centre, 250 above it.
    EXPECT_TRUE(
        testing_support::BoxHasNear(*shot, 330, 1080, 600, 1340, platform::Color::FromBytes(20, 170, 70)))
        << "goal picture";
    // The card: 3.65 units right of its camera's centre (7.5 units to the edge), a little below the middle.
    EXPECT_TRUE(
        testing_support::BoxHasNear(*shot, 720, 700, 890, 1020, platform::Color::FromBytes(34, 44, 74)))
        << "card face";
    // The same rows and the same card colour on the other side: a mirrored card would stand near x
    // 277, so one shown for the wrong team would be caught here.
    EXPECT_FALSE(
        testing_support::BoxHasNear(*shot, 100, 700, 300, 1020, platform::Color::FromBytes(34, 44, 74)))
        << "no card on the left";
}

} // namespace
} // namespace Quorvela
