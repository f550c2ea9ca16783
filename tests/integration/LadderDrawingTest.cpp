// The ladder and its ranks drawn offscreen as the client builds them against the local game server.
#include "competitions/ladder/LadderMatch_Page.h"
#include "competitions/ladder/LadderRanks_Page.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "ServerOverlayScene.h"
#include "tests/support/ScreenPixels.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

class LadderDrawingTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        UseClientScreen();
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        integration::SignInSampleClub();
        AddPageCanvas();
        LadderMatch_Page::RegisterTemplate();
        LadderRanks_Page::RegisterTemplate();
        ServePage(PageState::MATCHES_NEXTMATCH_LADDER, LadderMatch_Page::LOAD_PATH, true);
        ServePage(PageState::MATCHES_NEXTMATCH_LADDER_RANKS, LadderRanks_Page::LOAD_PATH, true);
    }
    std::shared_ptr<platform::Texture> Open(PageState state, const char* name) {
        pages->ShowPage(state, false);
        if (!Settle(0.5))
            return nullptr;
        return Shoot(name, 0.5);
    }
};

TEST_F(LadderDrawingTest, TheLadderShowsItsOpponentsWithOrangeChallengeButtons) {
    const auto shot = Open(PageState::MATCHES_NEXTMATCH_LADDER, "ladder");
    ASSERT_TRUE(shot);
    // The three cards' buttons stand side by side in the lower half of the screen.
    for (int x0 : {60, 420, 760})
        EXPECT_TRUE(
            testing_support::BoxHas(*shot, x0, 300, x0 + 260, 900, MainButtonDefinitions::colorOrange))
            << "card at " << x0;
}

TEST_F(LadderDrawingTest, TheRanksListShowsTheOwnClubsRowInBlue) {
    const auto shot = Open(PageState::MATCHES_NEXTMATCH_LADDER_RANKS, "ranks");
    ASSERT_TRUE(shot);
    // Rows from the top of the list down: white ranks, then the own club's blue row among its own rows.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 100, 200, 1000, 1300, MainButtonDefinitions::colorWhite));
    EXPECT_TRUE(testing_support::BoxHas(*shot, 100, 200, 1000, 1300, MainButtonDefinitions::colorBlue));
}

} // namespace
} // namespace Quorvela::testing_overlays
