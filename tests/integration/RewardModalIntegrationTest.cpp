/*
 * Follows rewards from the server's reply to the closing tap in the reward modal. They arrive by
 * three routes: a signed purchase posted by Purchase, an engagement claim, and a gift in the
 * planned hub reply from OpenHubWithGift. The tests alternate Settle, which waits for replies,
 * with plain Advance calls, which let animations run until a button accepts taps. SetUp has to
 * fill the session with a token and a club and switch off the login reward, which the first-day
 * test turns on again.
 */
#include "ClientProcess.h"
#include "ServerOverlayScene.h"

#include "HttpTestSupport.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "client/services/Vornic_PushNotifications.h"
#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "home/hub/ManagerHub_Page.h"
#include "home/rewards/LoginRewardDay1_Modal.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "shop/rewards/CanisterTemplate.h"
#include "shop/rewards/OpenRewardChest.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/effects/CreditEffectTemplates.h"
#include "ui/effects/EffectCreditsCounter.h"
#include "ui/effects/OverlayEffectTemplates.h"

#include "platform/services/LocalNotificationScheduler.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"

#include <cstddef>
#include <memory>
#include <string>

// The reward modal shows what the local game server grants: a validated purchase's credits, item and
// match card, the engagement reward's world-tour ticket, which reloads the hub, and the hub's first-day
// gift out of three chests.
namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

class RewardModalIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        Reward_Modal::RegisterTemplate();
        CanisterTemplate::Register();
        CreditEffectTemplates::Register();
        OverlayEffectTemplates::Register();
        ManagerHub_Page::RegisterTemplate();
        ServePage(PageState::MANAGER_HUB, ManagerHub_Page::LOAD_PATH, true);
        auto& session = DataManager::Instance();
        session.ApiToken = "d0d0c1ab-0000-4000-8000-000000000001";
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        session.SetClub(club);
        // Both flags are cleared so the hub opens without a reward of its own; a test that wants
        // the login gift sets its flag before showing the page.
        session.hasReturnReward = false;
        session.SetLoginRewardShowValue(false);
        platform::LocalNotificationScheduler::Install(scheduler);
        Vornic_PushNotifications::Instance().InitLocalNotifications();
    }

    // Gives null both when no modal is open and when another kind is open, so the tests use it to
    // check opening as well as closing.
    Reward_Modal* Modal() const { return dynamic_cast<Reward_Modal*>(modals->CurrentModal()); }
    // Counts over the whole log since the server started, so a repeated call shows as a higher
    // total, such as 1 and then 2.
    std::size_t Requests(const std::string& line) const {
        return integration::Occurrences(server.LogText(), line);
    }
    // A tap counts as possible when the button has been placed, is interactable and is active
    // along with its parents. The placed button is tested first because it may be null.
    bool ContinueTakesTaps(Reward_Modal* modal) const {
        auto* button = modal->continueBtn->PlacedPrefab();
        return button && button->IsInteractable() && modal->continueBtn->GetSceneObject().ActiveInHierarchy();
    }
    // The hub, answered by the server with this gift.
    void OpenHubWithGift(const Json& gift) {
        const Json hub = {
            {"data", {{"league_status", "entered"}, {"gifts", gift}, {"quests", Json::array()}}},
            {"error", nullptr}};
        // Both answers are planned before the page is shown, because showing it sends the request
        // they reply to.
        Plan({{"endpoint", "club/get-manager-hub"}, {"status", 200}, {"json", hub}, {"times", 0}});
        integration::PlanWorldGiftClaim(server, gift.value("type", std::string()));
        pages->ShowPage(PageState::MANAGER_HUB, false);
        // Several rounds, since a reply can start an animation or another request that the next
        // round has to wait for. A failed ASSERT leaves only this helper, so the tests check the
        // outcome again themselves.
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(Settle(0.5));
    }

    // What the app does with an accepted purchase's rewards.
    static void Purchase(const std::string& payload) {
        // Only sends the request; the callback runs while frames advance, so callers must Settle
        // before looking for the modal.
        APICallManager::Instance().Post(
            platform::HttpFields{{"payload", integration::DevServerProcess::SignedPayload(payload)},
                                 {"platform", "googleplay"}},
            "shop/validate-payment",
            [](const Json& reply) {
                // Walks from data to purchase to rewards, carrying null forward when a level is
                // absent. In that case no modal opens, and the caller's null check reports it.
                const Json* data = JsonRead::Present(reply, "data");
                const Json* purchase = data ? JsonRead::Present(*data, "purchase") : nullptr;
                if (const Json* rewards = purchase ? JsonRead::Present(*purchase, "rewards") : nullptr)
                    ModalHelper::PopRewardsModal(*rewards);
            },
            nullptr);
    }
    static bool Shown(PPMainButton* button) {
        auto* placed = button->PlacedPrefab();
        return placed && placed->IsInteractable() && button->GetSceneObject().ActiveInHierarchy();
    }

    std::shared_ptr<platform::FakeLocalNotificationScheduler> scheduler =
        std::make_shared<platform::FakeLocalNotificationScheduler>();
};

TEST_F(RewardModalIntegrationTest, AValidatedPurchaseShowsItsCreditsThenItsItemAndCardTogetherAndCloses) {
    // The professional bundle: credits, an item and match cards.
    Purchase("sandbox-quorvela.bundle.professional:receipt-1");
    ASSERT_TRUE(Settle(0.5)) << server.LogText();
    auto* modal = Modal();
    ASSERT_NE(modal, nullptr) << server.LogText();
    // The reward's entrance has to play out before the continue button takes a tap.
    world.Advance(4.5);
    EXPECT_EQ(modal->rewardType, "credits");
    EXPECT_EQ(modal->rewardAmount, 2000);
    ASSERT_TRUE(ContinueTakesTaps(modal));
    Click(modal->continueBtn);
    world.Advance(4.5);
    EXPECT_EQ(modal->rewardType, "item");
    // The item and the match card share one step, so the row must hold both, with the item first.
    // That is why the single tap that follows closes the modal.
    const auto& row = modal->itemLayoutGroup->GetSceneObject().Children();
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0]->Name(), "itemContainer");
    EXPECT_EQ(row[1]->Name(), "CardContainer");
    ASSERT_TRUE(ContinueTakesTaps(modal));
    Click(modal->continueBtn);
    world.Advance(1);
    EXPECT_EQ(Modal(), nullptr);
}

TEST_F(RewardModalIntegrationTest, APurchasedPackOfSevenDnaOpensInPacksOfFiveAndTwoThenTheOverview) {
    Purchase("sandbox-quorvela.dna.star:pack-1");
    ASSERT_TRUE(Settle(0.5)) << server.LogText();
    auto* modal = Modal();
    ASSERT_NE(modal, nullptr) << server.LogText();
    std::vector<int> packs;
    // Presses whichever button is on offer until the overview appears. The limit of 12 steps ends
    // the loop if the modal gets stuck, and the state check after it then fails.
    for (int step = 0; step < 12 && modal->currentState != Reward_Modal::CurrentOjectType::DNA_OVERVIEW;
         ++step) {
        // Three rounds of 1.5 seconds give the opening animations at least 4.5 seconds before the
        // buttons are examined.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(Settle(1.5));
        if (Shown(modal->revealBtn)) {
            // The pack size is noted before the tap, while this pack is still the current one.
            // Seven strands are recorded as 5 and then 2.
            packs.push_back(modal->canisterSpawnAmount);
            Click(modal->revealBtn);
        } else if (Shown(modal->nextPackBtn)) {
            Click(modal->nextPackBtn);
        } else if (ContinueTakesTaps(modal)) {
            Click(modal->continueBtn);
        }
    }
    // Checks the order as well as the sizes: 2 before 5, or a single pack of 7, would fail.
    EXPECT_EQ(packs, (std::vector<int>{5, 2}));
    ASSERT_EQ(modal->currentState, Reward_Modal::CurrentOjectType::DNA_OVERVIEW);
    EXPECT_TRUE(modal->canisterOverviewObj->ActiveSelf());
    int counted = 0;
    // Adds up the counters of the overview, which must come to the seven strands bought. std::stoi
    // throws if a label does not start with a number.
    for (auto* label : modal->canisterCounterOverviewLabels)
        counted += std::stoi(label->GetText());
    EXPECT_EQ(counted, 7);
    world.Advance(1.5);
    ASSERT_TRUE(ContinueTakesTaps(modal));
    Click(modal->continueBtn);
    world.Advance(1);
    EXPECT_EQ(Modal(), nullptr);
}

TEST_F(RewardModalIntegrationTest, AWorldTourTicketFromTheEngagementRewardReloadsTheHub) {
    OpenHubWithGift({{"type", "day2"}, {"countdown", 3600}, {"days", 1}});
    const std::string hubCall = "POST /api/v1/club/get-manager-hub";
    // One call so far is the baseline; the ticket's reload must raise it to exactly two.
    ASSERT_EQ(Requests(hubCall), 1u) << server.LogText();

    DeltaDNAEngageHelper::ClaimEngagement();
    ASSERT_TRUE(Settle(0.5));
    auto* modal = Modal();
    ASSERT_NE(modal, nullptr) << server.LogText();
    world.Advance(1.2);
    ASSERT_EQ(modal->Chests().size(), 3u);
    Click(modal->Chests()[0]->collider.Get());
    world.Advance(6);
    EXPECT_EQ(modal->rewardAmount, 25);
    ASSERT_TRUE(ContinueTakesTaps(modal));
    Click(modal->continueBtn);
    world.Advance(2.5);
    // Continuing starts the hub's reload, so further rounds wait for its request and for what the
    // reply sets off.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Settle(0.5));
    EXPECT_EQ(Requests(hubCall), 2u) << server.LogText();
    // The ticket leaves the modal open, free to close.
    EXPECT_EQ(Modal(), modal);
    EXPECT_FALSE(modals->BlockHide());
}

TEST_F(RewardModalIntegrationTest, TheHubsFirstDayGiftOpensThreeChestsAndItsCreditsCountUp) {
    LoginRewardDay1_Modal::RegisterTemplate();
    // Must come before the hub opens, because SetUp has switched the login reward off.
    DataManager::Instance().SetLoginRewardShowValue(true);
    OpenHubWithGift({{"type", "day1"}, {"countdown", 0}, {"days", 0}});
    auto* gift = dynamic_cast<LoginRewardDay1_Modal*>(modals->CurrentModal());
    ASSERT_NE(gift, nullptr) << server.LogText();
    ASSERT_TRUE(Settle(1));
    Click(gift->continueBtn);
    ASSERT_TRUE(Settle(0.5));
    auto* modal = Modal();
    ASSERT_NE(modal, nullptr) << server.LogText();
    world.Advance(1.2);
    ASSERT_EQ(modal->Chests().size(), 3u);
    Click(modal->Chests()[2]->collider.Get());
    world.Advance(6);
    EXPECT_EQ(modal->rewardType, "credits");
    EXPECT_EQ(modal->rewardAmount, 500);
    ASSERT_TRUE(ContinueTakesTaps(modal));
    Click(modal->continueBtn);
    // Only half a second passes, so that the counter is still running when it is checked.
    world.Advance(0.5);
    std::vector<EffectCreditsCounter*> counters;
    effects->GetSceneObject().GetComponentsInChildren(counters, true);
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_TRUE(counters[0]->IsRunning());
}

} // namespace
} // namespace Quorvela::testing_overlays
