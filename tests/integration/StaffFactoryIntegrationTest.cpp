/*
 * Gives orders through the client's own screens and compares what those screens and DataManager
 * show with what the server answers. The first test is one long session in which credits and
 * factory level build up from step to step. The second runs a table of orders through one loop:
 * open the screen, plan the loss of the reply, give the order, then look for a fresh load in the
 * server's log. Ask() serves both as the direct question to the server, but it goes through the
 * client's APICallManager and so also adds to the log and can refresh the client's state.
 */
#include "ServerOverlayScene.h"

#include "ClientProcess.h"
#include "HttpTestSupport.h"

#include "client/AppManager.h"

#include "club/factory/FactoryUpgrade_Modal.h"
#include "club/factory/Factory_Slide.h"
#include "club/page/ClubStaff_Slide.h"
#include "club/page/Club_Page.h"
#include "club/stadium/ClubStadium_Page.h"
#include "club/stadium/ClubStadium_Slide.h"
#include "club/stadium/StadiumUpgradeScrollerController.h"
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

#include <functional>
#include <string>

// The staff slide, the item factory and the stadium against the local game server: a hire, a booster,
// building the factory, a production and an upgrade, each checked in the server's own answers, and
// orders whose replies are lost.
namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

class StaffFactoryIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        // Templates are registered before the pages that use them are served, and signing in comes
        // last.
        CardTemplates::RegisterAll();
        CreditEffectTemplates::Register();
        OverlayEffectTemplates::Register();
        RegisterTutorialArrowTemplate();
        Club_Page::RegisterTemplate();
        Factory_Page::RegisterTemplate();
        FactoryUpgrade_Modal::RegisterTemplate();
        Reward_Modal::RegisterTemplate();
        ClubStadium_Page::RegisterTemplate();
        ServePage(PageState::CLUB, Club_Page::LOAD_PATH, true);
        ServePage(PageState::RESEARCH_FACTORY, Factory_Page::LOAD_PATH, true);
        ServePage(PageState::CLUB_STADIUM, ClubStadium_Page::LOAD_PATH, true);
        integration::SignInSampleClub();
    }
    void TearDown() override {
        // The flag is static and would outlive this test, so it is put back before the scene is
        // torn down.
        TopBar::BlockMainMenuOpen = false;
        ServerOverlayScene::TearDown();
    }
    // What the server answers now.
    Json Ask(const std::string& endpoint, platform::HttpFields form = {}) {
        // The callback writes into this local by reference, so the reply has to arrive during the
        // Settle below. If none arrives, the caller gets a null Json, and indexing it further
        // yields no usable value.
        Json answer;
        APICallManager::Instance().Post(
            std::move(form), endpoint, {modals->WeakThis<ModalManager>(), [&](const Json& r) { answer = r; }},
            nullptr);
        EXPECT_TRUE(Settle(0.1));
        return answer;
    }
    // Each call sends a get-item-factory request, which matters wherever requests to that endpoint
    // are counted.
    std::int64_t Credits() { return Ask("club/get-item-factory")["user"]["credits"].get<std::int64_t>(); }
};

TEST_F(StaffFactoryIntegrationTest, AHireABoosterAFactoryAProductionAndAnUpgrade) {
    // The "club_slide" option opens the club page directly on its staff slide.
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
    // Index 1 is the member picked with SelectSlot(1). The booster shows in the server's boost
    // value, while the level checked on the client below stays at 1.
    const Json data = Ask("club/get-staff", {{"club_id", "5001"}})["data"];
    EXPECT_EQ(data["staff"][1]["boost"], 2);
    EXPECT_EQ(data["manager_level"]["available_boosters"], 2);
    EXPECT_EQ(data["unlock"]["unlocked_staff"], (Json{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(staff->staffMembers[1].level, 1);

    // The first-production guidance has been seen on this device.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED);
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_APPLIED);
    // The baseline is taken after the hire and the booster, so the differences below hold the
    // factory's costs alone.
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
    // The slide is looked up again because building may have replaced the one found earlier.
    factory = ShownSlide<Factory_Slide>();
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(factory->startProductionBtn->GetSceneObject().ActiveSelf());
    Click(factory->startProductionBtn);
    ASSERT_TRUE(Settle(4));
    EXPECT_NE(dynamic_cast<Reward_Modal*>(modals->CurrentModal()), nullptr);
    EXPECT_EQ(factory->savedItemData.size(), 1u);
    EXPECT_GT(Ask("club/get-item-factory")["data"]["next_item"].get<int>(), 0);
    // The reward has to be closed first, since the upgrade modal is looked up as the current modal
    // below.
    modals->ForceHide();
    ASSERT_TRUE(Settle(1));

    factory->OpenFactoryUpgradeModal();
    ASSERT_TRUE(Settle(0.5));
    auto* upgrade = dynamic_cast<FactoryUpgrade_Modal*>(modals->CurrentModal());
    ASSERT_NE(upgrade, nullptr);
    upgrade->ButtonPress();
    ASSERT_TRUE(Settle(5));
    EXPECT_EQ(Ask("club/get-item-factory")["data"]["level"], 2);
    // Both charges count from the same baseline: 2500 for building and 750 for the upgrade, 3250
    // in all.
    EXPECT_EQ(Credits(), start - 2500 - 750);
    EXPECT_EQ(DataManager::Instance().FactoryLevel, 2);
    // Nothing here hides the modal, so a successful upgrade must close it by itself. After a lost
    // reply, as the next test shows, it stays open instead.
    EXPECT_FALSE(modals->ModalIsVisible());
}

// Orders whose reply is lost after the server carried them out: the screen loads what the server holds
// instead of only reporting the failure.
TEST_F(StaffFactoryIntegrationTest, AnOrderWhoseReplyIsLostShowsTheServersStateAfterwards) {
    // Each row names the endpoint whose reply is lost and the endpoint that must be loaded
    // afterwards. The first two functions return void, which ASSERT macros require; a failed one
    // leaves only that function, and the loop goes on. The last returns a bool and so tests its
    // pointers by hand.
    const struct {
        const char* change;
        const char* reload;
        // Opens the screen and gives the order; answers whether the screen then shows the order carried
        // out, read from the server's own state.
        std::function<void()> open;
        std::function<void()> order;
        std::function<bool()> showsTheOrder;
    } cases[] = {
        {"club/upgrade-facility", "club/get-stadium",
         [&] { pages->ShowPage(PageState::CLUB_STADIUM, false); },
         [&] {
             auto* slide = ShownSlide<ClubStadium_Slide>();
             ASSERT_NE(slide, nullptr);
             slide->scroller->PressRow(2);
             Click(slide->btnUpgrade->PlacedPrefab()->clickBehaviour);
         },
         [&] {
             // The stadium loaded again shows the build under way.
             auto* slide = ShownSlide<ClubStadium_Slide>();
             return slide && slide->countdownHolder->ActiveSelf();
         }},
        {"club/hire-staff", "club/get-staff",
         [&] {
             pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_slide", std::string("Staff")));
         },
         [&] {
             auto* staff = ShownSlide<ClubStaff_Slide>();
             ASSERT_NE(staff, nullptr);
             ASSERT_TRUE(staff->hireMode);
             Click(staff->hireCards[0]->hireButton);
         },
         [&] {
             auto* staff = ShownSlide<ClubStaff_Slide>();
             // The list is checked for null before its size is read; 7 is the count that a
             // successful hire gives in the test above.
             return staff && !staff->hireMode && DataManager::Instance().AvailableStaff &&
                    DataManager::Instance().AvailableStaff->size() == 7u;
         }},
        {"club/create-item-factory", "club/get-item-factory",
         [&] { pages->ShowPage(PageState::RESEARCH_FACTORY, false); },
         [&] {
             auto* factory = ShownSlide<Factory_Slide>();
             ASSERT_NE(factory, nullptr);
             factory->BuildFactory();
         },
         [&] {
             // The level and the credits the server now holds (read before asking, which shows them too).
             const auto shownCredits = DataManager::Instance().Credits;
             const int shownLevel = DataManager::Instance().FactoryLevel;
             const Json held = Ask("club/get-item-factory");
             return shownLevel == 1 && held["data"]["level"] == 1 &&
                    shownCredits == held["user"]["credits"].get<std::int64_t>();
         }},
        {"club/upgrade-item-factory", "club/get-item-factory",
         [&] {
             // This row depends on the one before it: the factory built there at level 1 is the
             // one raised to level 2 here. The page must also have settled before its slide can
             // open the modal, hence the extra wait inside this function.
             pages->ShowPage(PageState::RESEARCH_FACTORY, false);
             ASSERT_TRUE(Settle(1));
             auto* factory = ShownSlide<Factory_Slide>();
             ASSERT_NE(factory, nullptr);
             factory->OpenFactoryUpgradeModal();
         },
         [&] {
             auto* upgrade = dynamic_cast<FactoryUpgrade_Modal*>(modals->CurrentModal());
             ASSERT_NE(upgrade, nullptr);
             upgrade->ButtonPress();
         },
         [&] {
             // The open modal and the credits show the level the server now holds.
             const auto shownCredits = DataManager::Instance().Credits;
             // The level and the credits are taken before Ask(), whose reply could bring them up
             // to date and hide a missing reload.
             const int shownLevel = FactoryUpgrade_Modal::CurrentLevel();
             const Json held = Ask("club/get-item-factory");
             return held["data"]["level"] == 2 && shownLevel == 2 &&
                    dynamic_cast<FactoryUpgrade_Modal*>(modals->CurrentModal()) != nullptr &&
                    shownCredits == held["user"]["credits"].get<std::int64_t>();
         }},
    };
    // Called only for the effect of creating the manager; the result is not needed.
    AppManager::Instance(); // reports failures and hands them back to their callers
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED);
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_APPLIED);
    // The rows share one server and one signed-in client, so their effects and the log add up from
    // row to row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.open();
        ASSERT_TRUE(Settle(1)) << server.LogText();
        // The plan is set after the screen has opened and just before the order, so that it meets
        // the order's request.
        Plan({{"endpoint", c.change}, {"lose", true}});
        // Counted after opening, so the screen's own first load is not mistaken for the reload. If
        // opening left one get-stadium entry, only a second one satisfies the check: 2 > 1.
        const std::size_t loadsBefore =
            integration::Occurrences(server.LogText(), std::string("/api/v1/") + c.reload);
        c.order();
        ASSERT_TRUE(Settle(2));
        const std::string log = server.LogText();
        // An exact count over the whole log works because each change endpoint belongs to a single
        // row. It also shows that the client does not send the order again after the loss.
        EXPECT_EQ(integration::Occurrences(log, std::string("/api/v1/") + c.change), 1u)
            << "carried out once";
        EXPECT_GT(integration::Occurrences(log, std::string("/api/v1/") + c.reload), loadsBefore) << log;
        // The last positions are compared, so earlier loads do not matter. A missing order would
        // give npos, the largest position, and fail here.
        EXPECT_LT(log.rfind(c.change), log.rfind(c.reload)) << "loaded again after the lost reply";
        // Runs after the log was copied, because the factory rows send a get-item-factory request
        // of their own.
        EXPECT_TRUE(c.showsTheOrder());
        // The upgrade row leaves its modal open, and a failure report may be showing, so modals
        // are cleared before the next row.
        modals->ForceHide();
        ASSERT_TRUE(Settle(0.5));
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
