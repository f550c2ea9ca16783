#include "app/MainScene.h"

#include "client/AppManager.h"
#include "client/services/DeltaDNAEngageHelper.h"
#include "club/page/Club_Page.h"
#include "core/Alerts.h"
#include "core/DateAndTimeHelper.h"
#include "home/hub/ManagerHub_Page.h"
#include "session/TimeChecker.h"
#include "shop/modal/Shop_Modal.h"
#include "tactics/Tactics_Page.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/AppStartState.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/sound/SoundManager.h"
#include "ui/topbar/TopBar.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/ui/Text.h"
#include "tests/support/SceneQueries.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/modals/OverlayScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace Quorvela;

namespace {

// The program's own boot scene on a fake clock. The connect call stays unanswered, so the client
// waits on the connecting page with start-up finished.
struct MainSceneTest : ::testing::Test {
    testing_support::TestWorld world;
    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();

    MainSceneTest() { testing_overlays::OverlayScene::UseFakeGameServer(http); }
    ~MainSceneTest() override { platform::HttpClient::Install(nullptr); }

    void Boot(bool testingMode) {
        MainScene::Build(testingMode, false);
        world.Step(30);
    }
};

TEST_F(MainSceneTest, TheClockDrivenAlertsRunFromTheStartOfTheScene) {
    // A tutorial that ended a day ago, with neither the league table nor the recharger visited.
    platform::Settings::SetString(
        "TutCompleteTime", DateAndTimeHelper::UtcTimeToText(world.Clock().UtcNow() - std::chrono::hours(25)));
    Boot(false);
    auto* checker = testing_support::Find("TimeChecker");
    ASSERT_NE(checker, nullptr);
    ASSERT_NE(checker->GetComponent<TimeChecker>(), nullptr);
    EXPECT_TRUE(Alerts::ForcedAlertExist(Alerts::AlertType::LEAGUE));
    EXPECT_TRUE(Alerts::ForcedAlertExist(Alerts::AlertType::RECHARGER));
}

// Nothing drawn, no sound: the start-up up to the connecting page loads none of the SDL libraries.
TEST_F(MainSceneTest, AStartWithoutRendererOrSoundLoadsNoSdlLibrary) {
    const char* libraries[] = {"SDL2", "SDL2_ttf", "SDL2_image"};
    for (const char* library : libraries)
        if (platform::SdlLibraries::Loaded(library))
            GTEST_SKIP() << library << " was loaded by an earlier test of this process";
    Boot(false);
    ASSERT_TRUE(AppManager::Instance().AppStarted);
    for (const char* library : libraries)
        EXPECT_FALSE(platform::SdlLibraries::Loaded(library)) << library;
}

TEST_F(MainSceneTest, TheInterfaceReadsTheApplicationObject) {
    Boot(true);
    ASSERT_TRUE(AppManager::Instance().AppStarted);
    EXPECT_TRUE(AppStartState::AppStarted());
    // The testing banner follows the testing mode chosen at start-up.
    auto* barObject = testing_support::Find("MainCanvas/TopBar");
    ASSERT_NE(barObject, nullptr);
    auto* bar = barObject->GetComponent<TopBar>();
    ASSERT_NE(bar, nullptr);
    bar->CheckTestingMode();
    EXPECT_EQ(bar->testingText->GetText(), " TESTING MODE ENABLED    ");
}

TEST_F(MainSceneTest, EngagementGuardsAndTheMusicFadeReachTheirServices) {
    Boot(false);
    // The link's music fade goes through the sound manager that start-up made.
    ASSERT_NE(SoundManager::Instance(), nullptr);
    // An error popup keeps the rating prompt away.
    auto* feedback = FeedbackModal::Instance();
    ASSERT_NE(feedback, nullptr);
    feedback->ShowError("Misc/Errors/Generic", false);
    world.Step(2);
    ASSERT_TRUE(feedback->ModalIsVisible());
    DeltaDNAEngageHelper::PopAppRating();
    world.Step(2);
    EXPECT_FALSE(ModalManager::CurrentType().has_value());
}

// The screens the start does not show register their templates once the first of them is asked for.
TEST_F(MainSceneTest, OtherScreensTemplatesWaitUntilOneIsAskedFor) {
    Boot(false);
    const std::string club = std::string("Pages/") + Club_Page::LOAD_PATH;
    const std::string shop = std::string("Modals/") + Shop_Modal::LOAD_PATH;
    const std::string tactics = std::string("Pages/") + Tactics_Page::LOAD_PATH;
    EXPECT_TRUE(platform::Resources::Registered(std::string("Pages/") + ManagerHub_Page::LOAD_PATH));
    for (const auto& path : {club, shop, tactics})
        EXPECT_FALSE(platform::Resources::Registered(path)) << path;
    EXPECT_TRUE(platform::Resources::Has(club));
    for (const auto& path : {club, shop, tactics})
        EXPECT_TRUE(platform::Resources::Registered(path)) << path;
}

} // namespace
