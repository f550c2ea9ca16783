/*
 * Draws the dribbling minigame through a real OpenGL backend and judges captured frames by their
 * pixels. The fixture installs the backend and registers the page; the test then opens it, starts
 * a run, taps, and moves simulated time on with the world's Advance and Step. One capture is taken
 * during play and one after a hit. Both pass through the same PNG file and are sampled for the
 * pitch's green, the score's tint and the flash's red.
 */
#include "club/training/DoubleDribblePlayerMovement.h"
#include "club/training/DoubleDribbleUI.h"

#include "core/PlayerPrefsHelper.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Random.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Quorvela {
namespace {

class DoubleDribbleDrawingTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        std::string reason;
        auto backend = platform::GlRenderBackend::Create(&reason);
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown.
        ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
        platform::RenderSystem::Install(std::move(backend));
        PlayerModelTemplate::Register();
        // The fixed seed makes the run's random draws repeat, so the pixel counts meet the same
        // scene each time.
        platform::Random::InitState(99);
        auto* holder = platform::RectTransform::Create("PageHolder", canvas);
        holder->Stretch();
        pages->mainCanvas = canvas;
        pages->pageHolder = &holder->GetSceneObject();
        WidgetTemplates::RegisterAll();
        Training_Page::RegisterTemplate();
        auto config = pages->PageConfig();
        config.pages.push_back({PageState::MINIGAME_TRAINING, Training_Page::LOAD_PATH, 0, false});
        pages->SetPageConfig(config);
        // With this flag complete, a start leads to PLAYING instead of the tutorial.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::MINIGAME_DRIBBLE);
    }
    void TearDown() override {
        platform::RenderSystem::Install(nullptr);
        WidgetFixture::TearDown();
    }
};

// Every 16th pixel of a region that is plainly green (the pitch) or plainly red (the hit flash).
int Count(const platform::Texture& shot, int x0, int y0, int x1, int y1, bool green) {
    int n = 0;
    for (int y = y0; y < y1; y += 4)
        for (int x = x0; x < x1; x += 4) {
            const auto c = testing_support::At(shot, x, y);
            // Green is judged by its lead over the other channels, so dark and light grass both
            // count: (0.3, 0.5, 0.3) passes. Red needs a strong channel of its own, and white
            // fails both tests.
            if (green ? (c.g > c.r + 0.15f && c.g > c.b + 0.1f) : (c.r > 0.5f && c.g < 0.3f && c.b < 0.3f))
                ++n;
        }
    return n;
}

TEST_F(DoubleDribbleDrawingTest, AFrameOfPlayShowsThePitchTheScoreAndTheFlashOfAHit) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    pages->ShowPage(PageState::MINIGAME_TRAINING, PageOptions::GetInstance("skip_cost", 150), false);
    world.Advance(0.5);
    auto* game = canvas->GetComponentInChildren<DoubleDribbleUI>();
    ASSERT_NE(game, nullptr);
    game->StartGame();
    world.Advance(1.5);
    ASSERT_EQ(game->currentGameState, DoubleDribbleUI::GameState::PLAYING);
    // x 100 lies on the side of the runner's own lane, so these presses add points without
    // switching lanes.
    for (int i = 0; i < 12; ++i) {
        platform::PointerEventData press;
        press.position = {100, 900};
        game->OnPointerDown(press);
        world.Step(2);
    }
    world.Advance(0.3);
    // The run clip's foot events touch the ball along: it has left its rest at the runner's feet.
    auto* runner = Quorvela::DoubleDribblePlayerMovement::instance;
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(runner->thisPlayerModel, nullptr) << "the runner took the game's model";
    EXPECT_NE(runner->ballToDribble->GetTransform().LocalPosition(), runner->ballPositionOne);
    const std::string score = game->scoreCountText->GetText();
    EXPECT_GT(std::stoi(score), 95) << "the taps raised the score";

    auto file = world.DataFolder() / "dribble.png";
    ASSERT_TRUE(renderer->Capture(file));
    // The variable's value is the path for a copy of the shot; when it is unset no copy is
    // written.
    if (const char* keep = std::getenv("QUORVELA_KEEP_DRIBBLE_SHOT"))
        platform::SavePng(*platform::LoadTexture(file), keep);
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    // The boxes below are absolute pixels, so a capture of another width would be sampled in the
    // wrong places.
    ASSERT_EQ(shot->Width(), 1080);
    // The pitch fills the lower middle of the screen (y from the bottom), the runner on it.
    EXPECT_GT(Count(*shot, 200, 300, 880, 900, true), 200);
    // The score's number at the top, in the pulse's tint of this intensity.
    const auto tint = platform::Lerp(game->startColor, game->endColor, game->intensity);
    EXPECT_TRUE(testing_support::BoxHas(*shot, 400, 1560, 680, 1800, tint, 8)) << score;
    // Before a hit only a tackling tackler is red.
    const int redBefore = Count(*shot, 0, 0, 1080, 1920, false);

    // Called directly, so the flash does not depend on a tackler reaching the runner.
    game->HitObstacle(20);
    world.Advance(0.3);
    ASSERT_TRUE(renderer->Capture(file));
    shot = platform::LoadTexture(file);
    // Both counts are samples: the full screen gives 270 x 480 = 129600 of them, so the flash must
    // turn about 15% more of them red.
    EXPECT_GT(Count(*shot, 0, 0, 1080, 1920, false), redBefore + 20000) << "the red flash covers the screen";
}

} // namespace
} // namespace Quorvela
