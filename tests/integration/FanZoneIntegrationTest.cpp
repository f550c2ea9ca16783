/*
 * Opens the fan zone's pages in the fixture's scene and checks each step twice: by the request
 * that reached the server's log and by what the shown slide holds. The club's franchise id, set
 * during setup, decides which section counts as the own one. From there the tests move on as a
 * player would, from a league row to another club's section and from a claim to the reward modal.
 * Every page change or claim has to settle before the next slide or modal is looked up.
 */
#include "ServerOverlayScene.h"

#include "ClientProcess.h"
#include "HttpTestSupport.h"

#include "core/PlayerPrefsHelper.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "shop/rewards/OpenRewardChest.h"
#include "shop/rewards/Reward_Modal.h"
#include "social/fanzone/FanLeagueScrollerController.h"
#include "social/fanzone/FanLeague_Page.h"
#include "social/fanzone/FanLeague_Slide.h"
#include "social/fanzone/FanSection_Page.h"
#include "social/fanzone/FanSection_Slide.h"

#include "ui/effects/CreditEffectTemplates.h"
#include "ui/effects/OverlayEffectTemplates.h"

#include "platform/ui/RecyclingListView.h"

#include <string>

// The fan zone against the local game server: the own fan section with its running duel, a rival's
// section from a fan-league row, and the personal goal's claim into the reward modal's chests.
namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

class FanZoneIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        // An ASSERT that fails in the base SetUp does not stop this function, so the failure has
        // to be asked for before pages are registered and served.
        if (HasFatalFailure())
            return;
        FanSection_Page::RegisterTemplate();
        FanLeague_Page::RegisterTemplate();
        Reward_Modal::RegisterTemplate();
        CreditEffectTemplates::Register();
        OverlayEffectTemplates::Register();
        ServePage(PageState::FANZONE_FANSECTION, FanSection_Page::LOAD_PATH, true);
        ServePage(PageState::FANZONE_FAN_LEAGUE, FanLeague_Page::LOAD_PATH, true);
        integration::SignInSampleClub();
        // The sample club's franchise, as its sign-in reads it.
        auto club = DataManager::Instance().Club();
        // Set after the sign-in, on the club that DataManager then holds. The id comes back as
        // franchise_id=3 in the own section's request, and the name as the section's title.
        club->FranchiseID = 3;
        club->SetNameMed("Dev Circuit");
        // Both first-visit flows are marked as done, so the pages open the way they do on a later
        // visit.
        for (auto event : {PlayerPrefsEvent::INTRO_FLOW_FRANCHISE_FAN_SECTION_FIST_VISIT,
                           PlayerPrefsEvent::INTRO_FLOW_FAN_LEAGUE_FIRST_VISIT})
            PlayerPrefsHelper::MarkAsComplete(event);
    }
};

TEST_F(FanZoneIntegrationTest, TheOwnSectionCountsItsDuelDownAndALeagueRowOpensARival) {
    pages->ShowPage(PageState::FANZONE_FANSECTION, false);
    ASSERT_TRUE(Settle(0.5));
    EXPECT_NE(server.LogText().find("POST /api/v1/club/get-club-fan-ranks franchise_id=3"), std::string::npos)
        << server.LogText();
    auto* own = ShownSlide<FanSection_Slide>();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->IsRivalView());
    EXPECT_EQ(own->clubTitleText->GetText(), "Dev Circuit");
    EXPECT_TRUE(own->questDuelHolder->ActiveSelf());
    EXPECT_EQ(own->questAwayTeamName->GetText(), "Rust Valley");
    // The value is read right before the clock moves, so two seconds of game time must take
    // exactly 2 off it.
    const auto before = own->timerValue;
    world.Advance(2);
    EXPECT_EQ(own->timerValue, before - 2);

    pages->ShowPage(PageState::FANZONE_FAN_LEAGUE, false);
    ASSERT_TRUE(Settle(0.5));
    auto* league = ShownSlide<FanLeague_Slide>();
    ASSERT_NE(league, nullptr);
    ASSERT_EQ(league->scroller->listOfCellData.size(), 20u) << server.LogText();
    // The league leader, franchise 7.
    dynamic_cast<FanLeagueCellView*>(league->scroller->scroller->GetCellViewAtDataIndex(0))->GoToClub();
    ASSERT_TRUE(Settle(0.5));
    // The id is part of the search because the log already holds the own section's request to the
    // same path, with franchise_id=3.
    EXPECT_NE(server.LogText().find("POST /api/v1/club/get-club-fan-ranks franchise_id=7"),
              std::string::npos);
    // The slide is looked up again after the page change, since the same slide type now shows the
    // other club. Its name matches the away team of the duel above, so the league leader is also
    // the duel's opponent.
    auto* rival = ShownSlide<FanSection_Slide>();
    ASSERT_NE(rival, nullptr);
    EXPECT_TRUE(rival->IsRivalView());
    EXPECT_EQ(rival->rivalTeamName->GetText(), "Rust Valley");
    EXPECT_EQ(rival->otherFranchiseactiveManagers->GetText(), "Active managers: <50");
}

TEST_F(FanZoneIntegrationTest, ThePersonalGoalsClaimOpensTheRewardModalWithThreeChestsOfItsRarity) {
    pages->ShowPage(PageState::FANZONE_FAN_LEAGUE, false);
    ASSERT_TRUE(Settle(0.5));
    auto* league = ShownSlide<FanLeague_Slide>();
    ASSERT_NE(league, nullptr);
    ASSERT_TRUE(league->personalClaimButton->GetSceneObject().ActiveSelf()) << server.LogText();
    Click(league->personalClaimButton);
    ASSERT_TRUE(Settle(0.5));
    EXPECT_NE(server.LogText().find("POST /api/v1/tournament/claim-fan-league-reward reward_type=personal"),
              std::string::npos)
        << server.LogText();
    // The waits are split: the modal must be up 1.5 seconds after the claim settles, and its
    // chests are counted 1.2 seconds later.
    world.Advance(1.5);
    auto* modal = dynamic_cast<Reward_Modal*>(modals->CurrentModal());
    ASSERT_NE(modal, nullptr);
    world.Advance(1.2);
    EXPECT_EQ(modal->Chests().size(), 3u);
    EXPECT_EQ(modal->chestRarityLevel, RarityConfig::Rarity::SUPER_RARE);

    // A second claim is refused and the button comes back.
    modals->ForceHide();
    // Called on the slide directly, so the second request does not depend on the button being
    // clickable.
    league->ClaimPersonalReward();
    ASSERT_TRUE(Settle(0.5));
    EXPECT_TRUE(league->personalClaimButton->GetSceneObject().ActiveSelf());
}

} // namespace
} // namespace Quorvela::testing_overlays
