/*
 * Drives the club's achievements and manager ranking pages against a server that runs as its own
 * process. The fixture registers the templates, serves both pages, signs in the sample club and
 * empties the shared lists. A test then shows a page, lets the scene settle and compares the
 * slide's rows with what the server's log says was asked. Each action that sends a request needs a
 * Settle before its checks, because the rows and modals read next come from the reply.
 */
#include "ServerOverlayScene.h"

#include "ClientProcess.h"
#include "HttpTestSupport.h"

#include "club/info/AchievementCellView.h"
#include "club/info/AchievementCompleted_Modal.h"
#include "club/info/AchievementScrollerController.h"
#include "club/info/ClubAchievements_Slide.h"
#include "club/info/ClubManagerRanking_Slide.h"
#include "club/info/ClubRankingControllers.h"

#include "session/DataManager.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/effects/CreditEffectTemplates.h"
#include "ui/effects/OverlayEffectTemplates.h"
#include "ui/navigation/PageOptions.h"

#include "platform/ui/RecyclingListView.h"

#include <string>

// The club's achievements and rankings against the local game server: a claim opens the reward modal
// with the claim's credits, and "Show more" asks the rankings for the next twenty clubs.
namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

class ClubInfoIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // rest would go on with a half-built scene.
        if (HasFatalFailure())
            return;
        CreditEffectTemplates::Register();
        OverlayEffectTemplates::Register();
        Reward_Modal::RegisterTemplate();
        ClubAchievements_Page::RegisterTemplate();
        AchievementCompleted_Modal::RegisterTemplate();
        ClubManagerRanking_Page::RegisterTemplate();
        ServePage(PageState::CLUB_ACHIEVEMENTS, ClubAchievements_Page::LOAD_PATH, true);
        ServePage(PageState::CLUB_MANAGER_RANKING, ClubManagerRanking_Page::LOAD_PATH, true);
        integration::SignInSampleClub();
        // These three collections are reached through statics and outlive a test; an entry left by
        // an earlier test in the same program would still be there when the page loads.
        DataManager::Instance().AchievementCompletedPopped.clear();
        AchievementScrollerController::PoppedKeys().clear();
        AchievementCompleted_Modal::Waiting().clear();
    }
};

TEST_F(ClubInfoIntegrationTest, AClaimOpensTheRewardModalWithTheClaimsCredits) {
    pages->ShowPage(PageState::CLUB_ACHIEVEMENTS, false);
    ASSERT_TRUE(Settle(1));
    auto* slide = ShownSlide<ClubAchievements_Slide>();
    ASSERT_NE(slide, nullptr);
    const auto& rows = slide->achScrollerController->listData;
    ASSERT_GE(rows.size(), 3u) << server.LogText();
    EXPECT_EQ(rows[0].name, "play_ball");
    EXPECT_EQ(rows[1].name, "powerhouse");
    // "powerhouse" was newly completed: its modal came first.
    auto* completed = dynamic_cast<AchievementCompleted_Modal*>(modals->CurrentModal());
    ASSERT_NE(completed, nullptr);
    // The completion modal has to go first: CurrentModal is read again below and must then give
    // the reward modal.
    completed->ButtonPress();
    ASSERT_TRUE(Settle(1));

    auto* row = dynamic_cast<AchievementCellView*>(
        slide->achScrollerController->myReportScroller->GetCellViewAtDataIndex(0));
    // Null here means either that the list has no view for row 0 or that the view is of another
    // type.
    ASSERT_NE(row, nullptr);
    row->ClaimAchievement();
    ASSERT_TRUE(Settle(1));
    EXPECT_NE(server.LogText().find("POST /api/v1/club/claim-achievement type=play_ball"), std::string::npos)
        << server.LogText();
    auto* rewards = dynamic_cast<Reward_Modal*>(modals->CurrentModal());
    ASSERT_NE(rewards, nullptr);
    EXPECT_NE(Json(rewards->rewardList).dump().find("\"amount\":250"), std::string::npos)
        << Json(rewards->rewardList).dump();
}

TEST_F(ClubInfoIntegrationTest, ShowMoreAsksTheRankingsForTheNextTwenty) {
    auto options = PageOptions::GetInstance();
    options->Add("sort_type", std::string()).Add("franchise_id", std::int64_t{0});
    pages->ShowPage(PageState::CLUB_MANAGER_RANKING, options, false);
    ASSERT_TRUE(Settle(1));
    auto* slide = ShownSlide<ClubManagerRanking_Slide>();
    ASSERT_NE(slide, nullptr);
    // Bound by reference, so the same name shows the longer list after "Show more".
    const auto& rows = slide->clubStrengthScrollerController->listData;
    // Indexes 0 to 19 are the first twenty, club 5001 follows at 20 and the button stands at 21,
    // which makes 22.
    ASSERT_EQ(rows.size(), 22u) << server.LogText();
    EXPECT_EQ(rows[20].clubId, 5001);
    EXPECT_TRUE(rows[21].isShowMoreButton);
    slide->clubStrengthScrollerController->OnCellClick("-1");
    ASSERT_TRUE(Settle(1));
    EXPECT_NE(server.LogText().find("offset=20"), std::string::npos) << server.LogText();
    // The list grows by 19, from 22 to 41, and club 5001 has moved from index 20 to 27, inside the
    // second twenty.
    EXPECT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows[27].clubId, 5001);
}

} // namespace
} // namespace Quorvela::testing_overlays
