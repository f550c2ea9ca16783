#include "ServerOverlayScene.h"

#include "ClientProcess.h"
#include "HttpTestSupport.h"

#include "client/AppManager.h"
#include "club/stadium/ClubStadium_Page.h"
#include "club/stadium/ClubStadium_Slide.h"
#include "club/stadium/StadiumUpgradeScrollerController.h"

#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/effects/OverlayEffectTemplates.h"

#include "platform/net/CurlHttpClient.h"

#include <string>

// The stadium against the local game server: an upgrade with a short build planned by the test counts
// down on the engine's clock, ends in the completion banner and reloads the stadium from the server.
namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

class StadiumIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        ClubStadium_Page::RegisterTemplate();
        OverlayEffectTemplates::Register();
        ServePage(PageState::CLUB_STADIUM, ClubStadium_Page::LOAD_PATH, true);
        integration::SignInSampleClub();
    }
};

TEST_F(StadiumIntegrationTest, AnUpgradeCountsDownEndsInTheBannerAndReloadsTheStadium) {
    pages->ShowPage(PageState::CLUB_STADIUM, false);
    ASSERT_TRUE(Settle(1));
    auto* slide = ShownSlide<ClubStadium_Slide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->scroller->listData.size(), 10u) << server.LogText();
    EXPECT_EQ(slide->stadiumLevel, 2);

    Plan({{"endpoint", "club/upgrade-facility"},
          {"json",
           {{"data", {{"upgrade_finished", 3}}}, {"error", nullptr}, {"user", {{"credits", 19400}}}}}});
    slide->scroller->PressRow(2);
    ASSERT_EQ(slide->currentFacilitySelection, "toilets");
    Click(slide->btnUpgrade->PlacedPrefab()->clickBehaviour);
    ASSERT_TRUE(Settle(0.2));
    EXPECT_TRUE(slide->countdownHolder->ActiveSelf());
    EXPECT_NE(server.LogText().find("POST /api/v1/club/upgrade-facility facility_name=toilets"),
              std::string::npos)
        << server.LogText();

    world.Advance(3.1);
    EXPECT_TRUE(slide->upgradeDoneBanner->ActiveSelf());
    EXPECT_EQ(integration::Occurrences(server.LogText(), "/api/v1/club/get-stadium"), 1u);
    // The banner's 2.45 s and the reload 1.5 s after it.
    ASSERT_TRUE(Settle(4.2));
    const std::string log = server.LogText();
    EXPECT_EQ(integration::Occurrences(log, "/api/v1/club/get-stadium"), 2u) << log;
    EXPECT_LT(log.find("club/upgrade-facility"), log.rfind("club/get-stadium"));
    auto* reloaded = ShownSlide<ClubStadium_Slide>();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, slide);
    EXPECT_FALSE(reloaded->upgradeDoneBanner->ActiveSelf());
}

// A gateway's page after the server started the upgrade: the stadium loads what the server holds, the
// upgrade under way, instead of offering it again.
TEST_F(StadiumIntegrationTest, AGatewaysPageAfterTheUpgradeShowsTheServersStadium) {
    AppManager::Instance(); // hands failures back to their callers
    world.ExpectLog("API CALL ERROR");
    pages->ShowPage(PageState::CLUB_STADIUM, false);
    ASSERT_TRUE(Settle(1));
    auto* slide = ShownSlide<ClubStadium_Slide>();
    ASSERT_NE(slide, nullptr);
    Plan({{"endpoint", "club/upgrade-facility"},
          {"status", 502},
          {"body", "<html>bad gateway</html>"},
          {"carry_out", true}});
    slide->scroller->PressRow(2);
    Click(slide->btnUpgrade->PlacedPrefab()->clickBehaviour);
    ASSERT_TRUE(Settle(1));
    modals->ForceHide();
    const std::string log = server.LogText();
    const auto upgrade = log.find("/api/v1/club/upgrade-facility facility_name=toilets");
    ASSERT_NE(upgrade, std::string::npos) << log;
    EXPECT_LT(log.find("-> 502", upgrade), log.find('\n', upgrade)) << log;
    EXPECT_EQ(integration::Occurrences(log, "/api/v1/club/get-stadium"), 2u) << log;
    auto* shown = ShownSlide<ClubStadium_Slide>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->countdownHolder->ActiveSelf()) << "the server's upgrade under way";
}

} // namespace
} // namespace Quorvela::testing_overlays
