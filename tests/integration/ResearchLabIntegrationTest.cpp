/*
 * Takes the recharger and the DNA lab through a full cycle by tapping their widgets, then checks
 * the slide's state and the order of the calls in the server's log. Both tests open their page
 * with OpenPage, which settles the traffic before handing back the slide. They keep that slide to
 * the end, since the page reloads its data in place. Positions found in the log serve as starting
 * points for later searches, so a call made before the step under test cannot satisfy a check.
 */
#include "CardIntegrationFixture.h"
#include "HttpTestSupport.h"

#include "research/lab/ResearchDNALab_Page.h"
#include "research/lab/ResearchDNALab_Slide.h"
#include "research/lab/SelectDNAButton.h"
#include "research/recharger/RechargerAbortConfirm_Modal.h"
#include "research/recharger/RechargerSelectPlayer_Modal.h"
#include "research/recharger/RechargerSelectPlayer_ScrollerController.h"
#include "research/recharger/ResearchRechargerButton.h"
#include "research/recharger/ResearchRecharger_Page.h"
#include "research/recharger/ResearchRecharger_Slide.h"
#include "tests/research/ResearchTestSupport.h"

#include "client/services/Vornic_PushNotifications.h"
#include "core/PlayerPrefsHelper.h"
#include "model/Player.h"
#include "shop/rewards/CanisterTemplate.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/buttons/CustomButton.h"
#include "ui/overlays/GameCardManager.h"

#include "platform/services/LocalNotificationScheduler.h"

#include <gtest/gtest.h>

// The recharger and the DNA lab over libcurl against the local game server: a robot is charged and,
// once the server says it is done, claimed into its card; six common strands are merged and the new
// strand claimed.
namespace Quorvela::testing_research {
namespace {

using State = ResearchRechargerButton::ButtonState;

class ResearchLabIntegrationTest : public CardIntegrationFixture<ResearchScene> {
protected:
    void SetUp() override {
        CardIntegrationFixture::SetUp();
        if (HasFatalFailure())
            return;
        ResearchRecharger_Page::RegisterTemplate();
        RechargerSelectPlayer_Modal::RegisterTemplate();
        RechargerAbortConfirm_Modal::RegisterTemplate();
        ResearchDNALab_Page::RegisterTemplate();
        Reward_Modal::RegisterTemplate();
        CanisterTemplate::Register();
        modals->modalConfig.modals.push_back(
            {ModalType::RECHARGER_SELECT_PLAYER, "RechargerSelectPlayer_Modal"});
        modals->modalConfig.modals.push_back(
            {ModalType::RECHARGER_ABORT_CONFIRM, "RechargerAbortConfirm_Modal"});
        modals->modalConfig.modals.push_back({ModalType::REWARD_CHESTS, "RewardChests_Modal"});
        ServePage(PageState::RESEARCH_RECHARGER, ResearchRecharger_Page::LOAD_PATH, true);
        ServePage(PageState::RESEARCH_DNA_LAB, ResearchDNALab_Page::LOAD_PATH, true);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_RECHARGER_FIRST_VISIT);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_RECHARGER_FIRST_RECHARGE);
        // The fake goes in ahead of InitLocalNotifications; the merge test later counts what was
        // scheduled on it.
        platform::LocalNotificationScheduler::Install(scheduler);
        Vornic_PushNotifications::Instance().InitLocalNotifications();
    }
    // Uses EXPECT_TRUE because gtest's ASSERT macros need a function returning void. A failed
    // Settle therefore does not stop the test, and the caller has to check the returned slide for
    // null.
    template <class S> S* OpenPage(PageState state) {
        pages->ShowPage(state, false);
        EXPECT_TRUE(Settle());
        return ShownSlide<S>();
    }

    // Held by the fixture as well as passed to Install, so a test can read the scheduled
    // notifications directly.
    std::shared_ptr<platform::FakeLocalNotificationScheduler> scheduler =
        std::make_shared<platform::FakeLocalNotificationScheduler>();
};

TEST_F(ResearchLabIntegrationTest, ARobotIsChargedAndAFinishedChargeIsClaimedIntoTheCard) {
    auto* slide = OpenPage<ResearchRecharger_Slide>(PageState::RESEARCH_RECHARGER);
    ASSERT_NE(slide, nullptr);
    // Three chargers cover three states at once: slot 0 is free to charge, slot 1 is ready to
    // claim and slot 2 cannot be used. The taps below rely on this layout.
    ASSERT_EQ(slide->chargerInfos.size(), 3u) << server.LogText();
    EXPECT_EQ(slide->buttons[0]->State, State::EMPTY);
    EXPECT_EQ(slide->buttons[1]->State, State::READY_FOR_CLAIM) << "the sample robot's charge is done";
    EXPECT_EQ(slide->buttons[2]->State, State::UNAVAILABLE);

    Click(slide->buttons[0]->button);
    ASSERT_TRUE(Settle());
    auto* picker = dynamic_cast<RechargerSelectPlayer_Modal*>(modals->CurrentModal());
    ASSERT_NE(picker, nullptr);
    const auto robot = picker->scrollerController->dataList.at(0).leftPlayer;
    // Both pointers are checked before the charge is read through them.
    ASSERT_TRUE(robot && robot->status);
    EXPECT_EQ(robot->status->charge, 0) << "robots without charge come first";
    // Calls the list's click handler with the player itself, so no cell of the scroller has to be
    // located and tapped.
    picker->scrollerController->OnClick(robot);
    ASSERT_TRUE(Settle());
    const std::string log = server.LogText();
    // The position of the charge call is kept because opening the page already loads the chargers.
    // Searching for "club/get-chargers2" from here finds only a reload that came after the charge.
    const auto charged = log.find("player/charge-player2");
    ASSERT_NE(charged, std::string::npos) << log;
    EXPECT_NE(log.find("club/get-chargers2", charged), std::string::npos) << "reloaded after the charge";
    EXPECT_EQ(slide->buttons[0]->State, State::CHARGING);

    // The first charge's staff message is closed, then the finished charge is claimed.
    modals->ForceHide();
    ASSERT_TRUE(Settle());
    Click(slide->buttons[1]->button);
    ASSERT_TRUE(Settle());
    // Reuses the position on a freshly read log, which works because the log only grows and
    // earlier text keeps its place.
    EXPECT_NE(server.LogText().find("player/release-from-charger2", charged), std::string::npos);
    EXPECT_TRUE(GameCardManager::PlayerCardIsActive());
    EXPECT_EQ(slide->buttons[1]->State, State::COOLDOWN) << "the emptied charger reboots";
}

TEST_F(ResearchLabIntegrationTest, SixCommonStrandsAreMergedAndTheNewStrandClaimed) {
    world.ExpectLog("no template at \"Canister/Canister\"");
    auto* slide = OpenPage<ResearchDNALab_Slide>(PageState::RESEARCH_DNA_LAB);
    ASSERT_NE(slide, nullptr);
    // The sample club's merge left running has finished: claimed first, then the lab starts over.
    world.Advance(1);
    ASSERT_TRUE(slide->claimCanisterView->ActiveSelf()) << server.LogText();
    Click(slide->claimButton);
    ASSERT_TRUE(Settle());
    world.Advance(1);
    modals->ForceHide();
    world.Advance(2);
    ASSERT_TRUE(Settle());
    // The slots can be filled only once the lab is back in its picking mode, so the test stops
    // here if the old merge was not cleared.
    ASSERT_EQ(slide->_pageViewMode, ResearchDNALab_Slide::DNA_LAB_VIEW_MODE::PICK_DNA) << server.LogText();
    // Fills slots 0 to 5 one at a time. A tap on a slot opens the picker, the first common strand
    // in its list is chosen, and a second of frames passes before the next slot is tapped.
    for (int i = 0; i < 6; ++i) {
        Click(slide->selectDNAButtons[i]->dnaButton);
        world.Advance(1);
        auto* picker = dynamic_cast<DNAPicker_Modal*>(modals->CurrentModal());
        ASSERT_NE(picker, nullptr) << "slot " << i;
        // Stays null when the picker offers no common strand, and the ASSERT below then names the
        // slot that could not be filled.
        std::shared_ptr<DNAInfo> common;
        for (const auto& strand : picker->dnaScroller->dnaToShow)
            if (strand->Rarity == RarityConfig::Rarity::COMMON) {
                common = strand;
                break;
            }
        ASSERT_NE(common, nullptr) << "slot " << i;
        picker->dnaScroller->OnDNACardClick(common);
        world.Advance(1);
    }
    // Six picks must give six filled positions; a pick that was refused, or that replaced an
    // earlier one, would leave fewer.
    ASSERT_EQ(slide->currentDNALabData->CurrentlyFilledDnaPositions(), 6);
    Click(slide->mergeButton);
    ASSERT_TRUE(Settle());
    EXPECT_NE(server.LogText().find("player/upgrade-dnas"), std::string::npos);
    // The count covers the whole test so far, so claiming the earlier merge must have left no
    // entry in the list.
    EXPECT_EQ(scheduler->scheduled.size(), 1u) << "the merge's notification";
    world.Advance(2);
    ASSERT_TRUE(slide->claimCanisterView->ActiveSelf()) << "common strands merge at once on the local server";

    Click(slide->claimButton);
    ASSERT_TRUE(Settle());
    const std::string log = server.LogText();
    // The inner search finds the merge call and the outer one starts there, so the claim of the
    // earlier merge is passed over. If the merge call were absent, the inner result would be npos,
    // and a search starting at npos finds nothing either.
    const auto claimed = log.find("player/claim-upgraded-dna", log.find("player/upgrade-dnas"));
    ASSERT_NE(claimed, std::string::npos) << log;
    // The new strand's canister shows; the manager closes the rewards.
    world.Advance(1);
    modals->ForceHide();
    world.Advance(2);
    ASSERT_TRUE(Settle());
    EXPECT_NE(server.LogText().find("player/get-dna-lab", claimed), std::string::npos)
        << "the lab starts over";
    // The same lab data that counted six strands before the merge must count none after the
    // reload.
    EXPECT_EQ(slide->currentDNALabData->CurrentlyFilledDnaPositions(), 0);
}

} // namespace
} // namespace Quorvela::testing_research
