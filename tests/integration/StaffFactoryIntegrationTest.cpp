#include "ServerOverlayScene.h"

#include "HttpTestSupport.h"

#include "club/factory/FactoryUpgrade_Modal.h"
#include "club/factory/Factory_Slide.h"
#include "club/page/ClubStaff_Slide.h"
#include "club/page/Club_Page.h"
#include "club/staff/ClubStaffHires.h"

#include "core/APICallManager.h"
#include "core/PlayerPrefsHelper.h"
#include "session/DataManager.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/cards/CardTemplates.h"
#include "ui/effects/CreditEffectTemplates.h"
#include "ui/effects/OverlayEffectTemplates.h"
#include "ui/topbar/TopBar.h"

#include "platform/net/CurlHttpClient.h"

#include <string>

// The staff slide and the item factory against the local game server: a hire, a booster, building
// the factory, a production and an upgrade, each checked in the server's own answers.
namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

class StaffFactoryIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        CardTemplates::RegisterAll();
        CreditEffectTemplates::Register();
        OverlayEffectTemplates::Register();
        RegisterTutorialArrowTemplate();
        Club_Page::RegisterTemplate();
        Factory_Page::RegisterTemplate();
        FactoryUpgrade_Modal::RegisterTemplate();
        Reward_Modal::RegisterTemplate();
        ServePage(PageState::CLUB, Club_Page::LOAD_PATH, true);
        ServePage(PageState::RESEARCH_FACTORY, Factory_Page::LOAD_PATH, true);
        integration::SignInSampleClub();
    }
    void TearDown() override {
        TopBar::BlockMainMenuOpen = false;
        ServerOverlayScene::TearDown();
    }
    // What the server answers now.
    Json Ask(const std::string& endpoint, platform::HttpFields form = {}) {
        Json answer;
        APICallManager::Instance().Post(
            std::move(form), endpoint, {modals->WeakThis<ModalManager>(), [&](const Json& r) { answer = r; }},
            nullptr);
        EXPECT_TRUE(Settle(0.1));
        return answer;
    }
    std::int64_t Credits() { return Ask("club/get-item-factory")["user"]["credits"].get<std::int64_t>(); }
};

TEST_F(StaffFactoryIntegrationTest, AHireABoosterAFactoryAProductionAndAnUpgrade) {
    pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_slide", std::string("Staff")));
    ASSERT_TRUE(Settle(1));
    auto* staff = ShownSlide<ClubStaff_Slide>();
    ASSERT_NE(staff, nullptr);
    ASSERT_TRUE(staff->hireMode) << server.LogText();
    EXPECT_EQ(staff->hireCards[0]->typeOfStaff, 4);
    Click(staff->hireCards[0]->hireButton);
    ASSERT_TRUE(Settle(3));
    EXPECT_FALSE(staff->hireMode);
    EXPECT_TRUE(staff->unlockCountdownObj->ActiveSelf());
    EXPECT_EQ(DataManager::Instance().AvailableStaff->size(), 7u);

    staff->SelectSlot(1);
    world.Step();
    Click(staff->levelUpButton);
    ASSERT_TRUE(Settle(1));
    const Json data = Ask("club/get-staff", {{"club_id", "5001"}})["data"];
    EXPECT_EQ(data["staff"][1]["boost"], 2);
    EXPECT_EQ(data["manager_level"]["available_boosters"], 2);
    EXPECT_EQ(data["unlock"]["unlocked_staff"], (Json{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(staff->staffMembers[1].level, 1);

    // The first-production guidance has been seen on this device.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED);
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_APPLIED);
    const std::int64_t start = Credits();
    pages->ShowPage(PageState::RESEARCH_FACTORY, false);
    ASSERT_TRUE(Settle(1));
    auto* factory = ShownSlide<Factory_Slide>();
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(factory->tutorialBuildFactoryBtn->GetSceneObject().ActiveSelf()) << server.LogText();
    factory->BuildFactory();
    ASSERT_TRUE(Settle(1.5));
    EXPECT_EQ(Credits(), start - 2500);
    EXPECT_EQ(DataManager::Instance().FactoryLevel, 1);
    factory = ShownSlide<Factory_Slide>();
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(factory->startProductionBtn->GetSceneObject().ActiveSelf());
    Click(factory->startProductionBtn);
    ASSERT_TRUE(Settle(4));
    EXPECT_NE(dynamic_cast<Reward_Modal*>(modals->CurrentModal()), nullptr);
    EXPECT_EQ(factory->savedItemData.size(), 1u);
    EXPECT_GT(Ask("club/get-item-factory")["data"]["next_item"].get<int>(), 0);
    modals->ForceHide();
    ASSERT_TRUE(Settle(1));

    factory->OpenFactoryUpgradeModal();
    ASSERT_TRUE(Settle(0.5));
    auto* upgrade = dynamic_cast<FactoryUpgrade_Modal*>(modals->CurrentModal());
    ASSERT_NE(upgrade, nullptr);
    upgrade->ButtonPress();
    ASSERT_TRUE(Settle(5));
    EXPECT_EQ(Ask("club/get-item-factory")["data"]["level"], 2);
    EXPECT_EQ(Credits(), start - 2500 - 750);
    EXPECT_EQ(DataManager::Instance().FactoryLevel, 2);
    EXPECT_FALSE(modals->ModalIsVisible());
}

} // namespace
} // namespace Quorvela::testing_overlays
