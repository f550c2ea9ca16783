// The ladder and its ranks drawn offscreen as the client builds them against the local game server.
#include "competitions/ladder/LadderMatch_Page.h"
#include "competitions/ladder/LadderRanks_Page.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "ServerOverlayScene.h"
#include "tests/support/ScreenPixels.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Quorvela::testing_overlays {
namespace {

class LadderDrawingTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        platform::DeviceInfo::SetScreen(1080, 1920, 160);
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        integration::SignInSampleClub();
        auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
        canvas->SetReferenceResolution({1080, 1920});
        canvas->SetMatchWidthOrHeight(0.5f);
        LadderMatch_Page::RegisterTemplate();
        LadderRanks_Page::RegisterTemplate();
        ServePage(PageState::MATCHES_NEXTMATCH_LADDER, LadderMatch_Page::LOAD_PATH, true);
        ServePage(PageState::MATCHES_NEXTMATCH_LADDER_RANKS, LadderRanks_Page::LOAD_PATH, true);
    }
    std::shared_ptr<platform::Texture> Shoot(PageState state, const char* name) {
        auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
        if (!renderer)
            return nullptr;
        pages->ShowPage(state, false);
        if (!Settle(0.5))
            return nullptr;
        world.Advance(0.5);
        const auto file = world.DataFolder() / (std::string(name) + ".png");
        if (!renderer->Capture(file))
            return nullptr;
        if (const char* keep = std::getenv("QUORVELA_KEEP_LADDER_SHOTS"))
            platform::SavePng(*platform::LoadTexture(file), std::string(keep) + "/" + name + ".png");
        return platform::LoadTexture(file);
    }
};

TEST_F(LadderDrawingTest, TheLadderShowsItsOpponentsWithOrangeChallengeButtons) {
    const auto shot = Shoot(PageState::MATCHES_NEXTMATCH_LADDER, "ladder");
    ASSERT_TRUE(shot);
    // The three cards' buttons stand side by side in the lower half of the screen.
    for (int x0 : {60, 420, 760})
        EXPECT_TRUE(
            testing_support::BoxHas(*shot, x0, 300, x0 + 260, 900, MainButtonDefinitions::colorOrange))
            << "card at " << x0;
}

TEST_F(LadderDrawingTest, TheRanksListShowsTheOwnClubsRowInBlue) {
    const auto shot = Shoot(PageState::MATCHES_NEXTMATCH_LADDER_RANKS, "ranks");
    ASSERT_TRUE(shot);
    // Rows from the top of the list down: white ranks, then the own club's blue row among its own rows.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 100, 200, 1000, 1300, MainButtonDefinitions::colorWhite));
    EXPECT_TRUE(testing_support::BoxHas(*shot, 100, 200, 1000, 1300, MainButtonDefinitions::colorBlue));
}

} // namespace
} // namespace Quorvela::testing_overlays
