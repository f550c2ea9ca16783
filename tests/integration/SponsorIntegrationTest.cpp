/*
 * Drives the scripted minigame step by step until it ends, waits for the game itself to open the
 * contract page, and signs there. The score is what ties the stages together: it is read from
 * platform::Settings once after the game, then expected in the slide's label and in the request
 * the server logged. Each stage starts from the state the previous one left, so the order of the
 * blocks matters.
 */
#include "ServerOverlayScene.h"

#include "ClientProcess.h"
#include "HttpTestSupport.h"

#include "tests/club/sponsor/HandshakeScript.h"

#include "club/sponsor/MinigameSponsor_Page.h"
#include "club/sponsor/Sponsor_Page.h"
#include "club/sponsor/Sponsor_Slide.h"

#include "ui/buttons/PPMainButton.h"
#include "ui/effects/CreditEffectTemplates.h"
#include "ui/effects/OverlayEffectTemplates.h"

#include "platform/engine/Settings.h"

#include <string>

// The sponsor road against the local game server: a negotiation played by a steady scripted hand on the
// engine's clock hands over to the contract page, whose signing sends the stored result and shows the
// running contract.
namespace Quorvela::testing_overlays {
namespace {

class SponsorIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure())
            return;
        Sponsor_Page::RegisterTemplate();
        MinigameSponsor_Page::RegisterTemplate();
        OverlayEffectTemplates::Register();
        CreditEffectTemplates::Register();
        ServePage(PageState::CLUB_SPONSOR, Sponsor_Page::LOAD_PATH, true);
        ServePage(PageState::MINIGAME_SPONSOR, MinigameSponsor_Page::LOAD_PATH, true);
        integration::SignInSampleClub();
        platform::Settings::SetInt(Sponsor_Slide::KEY_TUTORIAL_COMPLETED, 1);
    }
};

TEST_F(SponsorIntegrationTest, ANegotiationHandsOverAndTheSigningSendsTheStoredResult) {
    pages->ShowPage(PageState::MINIGAME_SPONSOR, false);
    ASSERT_TRUE(Settle(0.5));
    auto* game = ShownSlide<MinigameHandshake>();
    ASSERT_NE(game, nullptr);
    Click(game->startNegotiationButton);
    world.Advance(2.5);
    ASSERT_TRUE(game->playing);
    // The distractions are tapped away as they come.
    for (int i = 0; i < 30 * 22 && !game->gameEnded; ++i) {
        // SponsorX() is read anew for each step, so the hand follows the sponsor at a constant
        // offset of 405. Both the drag and the tapping come before Step(), which therefore runs
        // with no distraction active.
        testing_handshake::DragManagerTo(game, game->SponsorX() + 405);
        for (auto* distraction : game->distractions)
            if (distraction->isDistracting)
                distraction->DeactivateDistraction();
        world.Step();
    }
    // The loop gives up after 30 * 22 = 660 steps, so a game that does not end fails here instead
    // of hanging.
    ASSERT_TRUE(game->gameEnded);
    const int result = platform::Settings::GetInt(Sponsor_Slide::KEY_SCORE);
    EXPECT_GE(result, 110) << "a steady hand wins a good bonus";

    // No ShowPage call is made here: the finished game has to change the page within this wait.
    ASSERT_TRUE(Settle(4.5));
    ASSERT_EQ(ShownPage(), PageState::CLUB_SPONSOR);
    auto* slide = ShownSlide<Sponsor_Slide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->sponsorListDays.size(), 3u) << server.LogText();
    EXPECT_TRUE(slide->negotiationNumberHasNotBeenAnimatedYet);
    world.Advance(5);
    EXPECT_FALSE(slide->negotiationNumberHasNotBeenAnimatedYet);
    EXPECT_EQ(slide->negotiationPerformanceLabel->GetText(), std::to_string(result) + "%");

    Click(slide->buttonSignContract);
    ASSERT_TRUE(Settle(0.5));
    const std::string log = server.LogText();
    EXPECT_NE(log.find("/api/v1/club/sign-sponsor"), std::string::npos) << log;
    EXPECT_NE(log.find("minigame_result=" + std::to_string(result)), std::string::npos) << log;
    world.Advance(4);
    EXPECT_TRUE(slide->contractExpiration->ActiveSelf());
    EXPECT_TRUE(slide->timerHasBeenSet);
    // Signing also clears the played mark, not only the page's display.
    EXPECT_EQ(platform::Settings::GetInt(Sponsor_Slide::KEY_PLAYED), 0);

    // The contract now runs on the server too: the page shows it on the next visit.
    pages->ShowPage(PageState::CLUB_SPONSOR, false);
    ASSERT_TRUE(Settle(1));
    auto* again = ShownSlide<Sponsor_Slide>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->timerHasBeenSet);
    // 2 * 86400 is 172800 seconds, so more than two days must remain.
    EXPECT_GT(again->timerLeftBeforeExpire, 2 * 86400);
}

} // namespace
} // namespace Quorvela::testing_overlays
