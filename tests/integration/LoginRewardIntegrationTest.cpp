#include "ServerOverlayScene.h"

#include "HttpTestSupport.h"

#include "home/hub/ManagerHub_Page.h"
#include "home/rewards/LoginReward2to4_Modal.h"
#include "home/rewards/LoginReward5to11_Modal.h"
#include "home/rewards/LoginRewardDay1_Modal.h"
#include "shop/rewards/CanisterTemplate.h"
#include "shop/rewards/OpenRewardChest.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/confirm/RewardModal.h"
#include "ui/effects/CreditEffectTemplates.h"
#include "ui/effects/OverlayEffectTemplates.h"

#include "client/services/LocalNotificationHelper.h"
#include "client/services/Vornic_PushNotifications.h"
#include "model/Club.h"
#include "model/DNAInfo.h"
#include "session/DataManager.h"

#include "platform/engine/Clock.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/services/LocalNotificationScheduler.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

// The hub offers a claimable first-day gift from the local game server; claiming it there schedules the
// second day's reminder with the countdown the server sends back. The canister after day 11 shows the DNA
// the server grants, looked up in the server's DNA definitions.
namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

class GiftRewardModal : public RewardModal {
public:
    static inline int shown = 0;
    void SpawnMultipleRewards(const Json&, int, RarityConfig::Rarity) override { ++shown; }
    static inline std::vector<std::int64_t> dnaIds;
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>& dnaList) override {
        ++shown;
        for (const auto& dna : dnaList)
            dnaIds.push_back(dna ? dna->ID : -1);
    }
    void SpawnGift(int, RarityConfig::Rarity, const Json&, const Json&) override {}
    void PrepareStaffModalPopAfterInvestorFlow(bool) override {}
};

class LoginRewardIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        ManagerHub_Page::RegisterTemplate();
        CanisterTemplate::Register();
        LoginRewardDay1_Modal::RegisterTemplate();
        LoginReward5to11_Modal::RegisterTemplate();
        platform::Resources::Register("Modals/RewardChests_Modal", [](SceneObject* parent) {
            auto* object = SceneObject::Create("RewardChests_Modal", parent);
            object->AddComponent<platform::RectTransform>();
            object->AddComponent<GiftRewardModal>()->modalType = ModalType::REWARD_CHESTS;
            return object;
        });
        ServePage(PageState::MANAGER_HUB, ManagerHub_Page::LOAD_PATH, true);
        auto& session = DataManager::Instance();
        session.ApiToken = "d0d0c1ab-0000-4000-8000-000000000001";
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        session.SetClub(club);
        session.hasReturnReward = false;
        session.SetLoginRewardShowValue(true);
        platform::LocalNotificationScheduler::Install(scheduler);
        Vornic_PushNotifications::Instance().InitLocalNotifications();
    }

    // The hub, answered by the server with this gift.
    void OpenHubWithGift(const Json& gift) {
        Json hub = {{"data", {{"league_status", "entered"}, {"gifts", gift}, {"quests", Json::array()}}},
                    {"error", nullptr}};
        Plan({{"endpoint", "club/get-manager-hub"}, {"status", 200}, {"json", hub}, {"times", 0}});
        integration::PlanWorldGiftClaim(server, gift.value("type", std::string()));
        pages->ShowPage(PageState::MANAGER_HUB, false);
        // The hub asks the engagement service first, then loads; each reply passes through libcurl.
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(Settle(0.5));
    }

    std::shared_ptr<platform::FakeLocalNotificationScheduler> scheduler =
        std::make_shared<platform::FakeLocalNotificationScheduler>();
};

TEST_F(LoginRewardIntegrationTest, AClaimableFirstGiftIsClaimedAtTheServer) {
    OpenHubWithGift({{"type", "day1"}, {"countdown", 0}, {"days", 0}});
    ASSERT_EQ(ModalManager::CurrentType(), ModalType::LOGIN_REWARD_DAY_1) << server.LogText();
    auto* modal = dynamic_cast<LoginRewardDay1_Modal*>(modals->CurrentModal());
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(modal->Claimable());
    ASSERT_TRUE(Settle(1));

    const auto before = platform::Clock::Current().UtcNow();
    Click(modal->continueBtn);
    ASSERT_TRUE(Settle(0.2));
    const std::string log = server.LogText();
    EXPECT_NE(log.find("POST /api/v1/tutorial/claim-gift type=day1"), std::string::npos) << log;
    ASSERT_EQ(scheduler->scheduled.size(), 1u);
    // The sample world's next gift comes a day later.
    EXPECT_GE(scheduler->scheduled[0].deliveryTime, before + std::chrono::seconds(86400));
    EXPECT_LE(scheduler->scheduled[0].deliveryTime, before + std::chrono::seconds(86402));
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::REWARD_CHESTS);
    // The rewards go in once the reward modal has faded in.
    world.Advance(1);
    EXPECT_EQ(GiftRewardModal::shown, 1);
}

TEST_F(LoginRewardIntegrationTest, TheCanisterAfterDayElevenShowsTheServersDNA) {
    GiftRewardModal::dnaIds.clear();
    OpenHubWithGift({{"type", "day11"}, {"countdown", 0}, {"days", 7}});
    ASSERT_EQ(ModalManager::CurrentType(), ModalType::LOGIN_REWARD_5_TO_11) << server.LogText();
    auto* modal = dynamic_cast<LoginReward5to11_Modal*>(modals->CurrentModal());
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(modal->giftClaimable);
    ASSERT_TRUE(Settle(1));

    Click(modal->claimBtn);
    // The claim, then the DNA definitions once the reward modal shows.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Settle(0.5));
    const std::string log = server.LogText();
    EXPECT_NE(log.find("POST /api/v1/tutorial/claim-gift type=day11"), std::string::npos) << log;
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::REWARD_CHESTS);
    EXPECT_EQ(GiftRewardModal::dnaIds, (std::vector<std::int64_t>{205, 311}));
}

// A page opened over the hub (a tapped push) takes the gift modal the hub opened with it, and the next
// visit of the hub offers the gift again.
TEST_F(LoginRewardIntegrationTest, APageOpenedOverTheHubTakesItsGiftModalAway) {
    RegisterPageTemplate("Pushed", PageState::MATCHES_TACTICS);
    ServePage(PageState::MATCHES_TACTICS, "Pushed", false);
    OpenHubWithGift({{"type", "day1"}, {"countdown", 0}, {"days", 0}});
    ASSERT_EQ(ModalManager::CurrentType(), ModalType::LOGIN_REWARD_DAY_1) << server.LogText();
    EXPECT_FALSE(DataManager::Instance().SHOWLOGINREWARDMODAL());

    pages->ShowPage(PageState::MATCHES_TACTICS, true);
    ASSERT_TRUE(Settle(0.5));
    EXPECT_FALSE(ModalManager::CurrentType().has_value());
    EXPECT_FALSE(modals->BlockHide());
    EXPECT_TRUE(DataManager::Instance().SHOWLOGINREWARDMODAL());

    pages->ShowPage(PageState::MANAGER_HUB, false);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Settle(0.5));
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::LOGIN_REWARD_DAY_1);
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

// The hub's day-two gift claimed at the local server and shown by the client's own reward modal.
class HubGiftRewardsTest : public LoginRewardIntegrationTest {
protected:
    void SetUp() override {
        LoginRewardIntegrationTest::SetUp();
        if (HasFatalFailure())
            return;
        LoginReward2to4_Modal::RegisterTemplate();
        Reward_Modal::RegisterTemplate();
        CreditEffectTemplates::Register();
        OverlayEffectTemplates::Register();
    }
    Reward_Modal* Rewards() const { return dynamic_cast<Reward_Modal*>(modals->CurrentModal()); }
    void ClaimAndTapThrough(double pause);
};

// The sample club's day-two gift, claimed at the local server: three credit rewards, the first out of the
// chest chosen. Whenever the "Awesome" button is up it takes the tap, whether tapped at once (while the
// coins still fly) or after the flight; after the last reward the modal closes and the hub, reloaded,
// offers the next day's gift counting down.
void HubGiftRewardsTest::ClaimAndTapThrough(double pause) {
    DataManager::Instance().SetLoginRewardShowValue(true);
    pages->ShowPage(PageState::MANAGER_HUB, false);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Settle(0.5));
    ASSERT_EQ(ModalManager::CurrentType(), ModalType::LOGIN_REWARD_2_TO_4) << server.LogText();
    auto* gift = dynamic_cast<LoginReward2to4_Modal*>(modals->CurrentModal());
    ASSERT_TRUE(gift && gift->giftClaimable);
    ASSERT_TRUE(Settle(1.5));
    Click(gift->claimBtn[0]);
    ASSERT_TRUE(Settle(0.5));
    auto* rewards = Rewards();
    ASSERT_NE(rewards, nullptr) << server.LogText();
    ASSERT_TRUE(Settle(1.5));
    ASSERT_EQ(rewards->Chests().size(), 3u);
    Click(rewards->Chests()[1]->collider.Get());
    std::vector<int> taken;
    for (int step = 0; step < 200 && Rewards() == rewards; ++step) {
        world.Advance(0.25);
        if (Rewards() != rewards)
            break;
        auto& object = rewards->continueBtn->GetSceneObject();
        if (!object.ActiveInHierarchy() || object.GetTransform().LocalScale().x < 0.5f)
            continue;
        auto* button = rewards->continueBtn->PlacedPrefab();
        ASSERT_TRUE(button && button->IsInteractable()) << "shown but dead after " << taken.size();
        if (taken.empty() || taken.back() != rewards->rewardAmount)
            taken.push_back(rewards->rewardAmount);
        Click(rewards->continueBtn);
        world.Advance(pause);
    }
    EXPECT_EQ(taken, (std::vector<int>{800, 1000, 1200}));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Settle(0.5));
    ASSERT_EQ(ModalManager::CurrentType(), ModalType::LOGIN_REWARD_2_TO_4);
    auto* next = dynamic_cast<LoginReward2to4_Modal*>(modals->CurrentModal());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->giftType, "day3");
    EXPECT_FALSE(next->giftClaimable);
    modals->ForceHide();
    world.Advance(1);
}

TEST_F(HubGiftRewardsTest, AwesomeTappedAtOnceCutsTheCoinsFlightShortAndGoesOn) {
    ClaimAndTapThrough(0);
}

TEST_F(HubGiftRewardsTest, AwesomeTappedAfterTheCoinsFlightGoesOn) {
    ClaimAndTapThrough(3);
}

} // namespace
} // namespace Quorvela::testing_overlays
