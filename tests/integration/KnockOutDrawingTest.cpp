// The cup's bracket and a champions-league group drawn offscreen as the client builds them against the
// local game server.
#include "competitions/knockout/ChampionsLeaguePages.h"
#include "competitions/knockout/TournamentsChampionsLeagueGroupView_Page.h"
#include "competitions/knockout/TournamentsCup_Page.h"
#include "session/DataManager.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"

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

class KnockOutDrawingTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        UseClientScreen();
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        integration::SignInSampleClub();
        AddPageCanvas();
        TournamentsCup_Page::RegisterTemplate();
        TournamentsChampionsLeagueHub_Page::RegisterTemplate();
        TournamentsChampionsLeagueGroupView_Page::RegisterTemplate();
        ServePage(PageState::TOURNAMENTS_CUP, TournamentsCup_Page::LOAD_PATH, true);
        ServePage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE, TournamentsChampionsLeagueHub_Page::LOAD_PATH,
                  true);
        ServePage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_GROUP_VIEW,
                  TournamentsChampionsLeagueGroupView_Page::LOAD_PATH, true);
    }
    std::shared_ptr<platform::Texture> Open(PageState state, const char* name) {
        pages->ShowPage(state, false);
        if (!Settle(0.5) || !Settle(0.5))
            return nullptr;
        // The bracket fades in after the reply.
        return Shoot(name, 1);
    }
};

TEST_F(KnockOutDrawingTest, TheCupBracketShowsThreeRoundsWithTheOwnClubInBlue) {
    const auto shot = Open(PageState::TOURNAMENTS_CUP, "cup");
    ASSERT_TRUE(shot);
    // Boxes are counted from the bottom. The own club's strip heads the first round's column, top left.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 0, 1300, 360, 1700, MainButtonDefinitions::colorBlue));
    // Played matches colour their score boxes; the drawn round waits with grey ones.
    EXPECT_TRUE(
        testing_support::BoxHas(*shot, 0, 100, 360, 1700, UIColorPresets::GetColorF(ColorPresets::GREEN)));
    EXPECT_TRUE(
        testing_support::BoxHas(*shot, 720, 100, 1080, 1700,
                                MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::GREY_DISABLED)));
}

TEST_F(KnockOutDrawingTest, TheFinalsClubsGroupShowsItsRowInBlueBetweenTheZoneStrips) {
    DataManager::Instance().ApiToken = "d0d0f1f1-0000-4000-8000-000000000004";
    DataManager::Instance().Club()->ID = 5004;
    const auto shot = Open(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE, "group");
    ASSERT_TRUE(shot);
    // The table's rows in the upper part of the screen (boxes counted from the bottom): the own club's
    // blue row, the green and red zone strips at their left.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 100, 1100, 1000, 1700, MainButtonDefinitions::colorBlue));
    EXPECT_TRUE(testing_support::BoxHas(
        *shot, 0, 1100, 100, 1700, MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::GREEN_WIN)));
    EXPECT_TRUE(testing_support::BoxHas(
        *shot, 0, 1100, 100, 1700, MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::RED_LOSE)));
}

} // namespace
} // namespace Quorvela::testing_overlays
