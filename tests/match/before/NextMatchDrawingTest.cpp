// The next-match hub drawn offscreen on the sample club's league match.
#include "tests/match/before/NextMatchFixture.h"
#include "tests/support/ScreenPixels.h"

#include "ui/overlays/CameraManager.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Quorvela::next_match_test {
namespace {

using testing_support::BoxHas;
using testing_support::BoxHasNear;

// The pages get a screen canvas of their own below the modal layer, as in the program.
class NextMatchDrawingTest : public NextMatchScene {
protected:
    void SetUp() override {
        NextMatchScene::SetUp();
        auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
        canvas->SetReferenceResolution({OverlayLayers::REFERENCE_WIDTH, OverlayLayers::REFERENCE_HEIGHT});
        canvas->SetMatchWidthOrHeight(0.5f);
        canvas->SetSortOrder(CameraManager::ZONE_MAIN_DEPTH);
        std::string reason;
        auto backend = platform::GlRenderBackend::Create(&reason);
        ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
        platform::RenderSystem::Install(std::move(backend));
    }
    void TearDown() override {
        platform::RenderSystem::Install(nullptr);
        NextMatchScene::TearDown();
    }
};

TEST_F(NextMatchDrawingTest, TheLeagueTabShowsBothTeamsTheCountdownKickOffAndTheTabRow) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    // Players with their looks, as the sample match has them.
    Json match = SampleMatch();
    const Json fixture = match_test::MatchObject();
    for (const char* side : {"home", "away"}) {
        Json best = Json::array();
        for (const auto& player : fixture["clubs"][side]["players"])
            if (best.size() < 3 && !player.value("is_gk", false))
                best.push_back(player);
        match["l"]["best_players"][std::string(side) + "_team"] = best;
    }
    auto* slide = OpenHub(NextMatchReply(match));
    ASSERT_NE(slide, nullptr);
    // The teams slide in and the row fades in.
    Run(1.5);
    const auto file = world.DataFolder() / "nextmatch.png";
    ASSERT_TRUE(renderer->Capture(file));
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    if (const char* keep = std::getenv("QUORVELA_KEEP_NEXTMATCH_SHOT"))
        platform::SavePng(*shot, keep);

    const platform::Color light{0.92f, 0.94f, 0.98f, 1};
    // y from the bottom of the 1080 by 1920 screen. The team names stand high on either side.
    EXPECT_TRUE(BoxHasNear(*shot, 30, 1540, 250, 1600, light)) << "home team name";
    EXPECT_TRUE(BoxHasNear(*shot, 830, 1540, 1050, 1600, light)) << "away team name";
    // Each side's 3D players stand between the names and the countdown.
    auto drawn = [&](int x0, int x1) {
        for (int y = 900; y < 1200; y += 4)
            for (int x = x0; x < x1; x += 4) {
                const auto c = testing_support::At(*shot, x, y);
                if (c.r + c.g + c.b > 1.5f)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(drawn(120, 480)) << "home players";
    EXPECT_TRUE(drawn(620, 960)) << "away players";
    // The countdown label over the kick-off button, and the button's orange below it.
    EXPECT_TRUE(BoxHasNear(*shot, 300, 575, 780, 625, light)) << "countdown label";
    EXPECT_TRUE(BoxHas(*shot, 300, 430, 780, 490,
                       MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::ORANGE_IMPORTANT), 6))
        << "kick-off button";
    // The tab row along the bottom: the league tab shown in blue, the cup in white.
    EXPECT_TRUE(BoxHas(*shot, 40, 60, 240, 140,
                       MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::BLUE_ALTERNATIVE), 6))
        << "league tab";
    EXPECT_TRUE(BoxHas(*shot, 300, 60, 500, 140,
                       MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::WHITE_STANDARD), 6))
        << "cup tab";
}

} // namespace
} // namespace Quorvela::next_match_test
