/*
 * Runs start-up in a world without the boot scene, stepping it frame by frame while the fixture
 * notes what happened and in which frame. Missing services are noticed by the log line start-up
 * writes about them, the shop and the DNA download by their state. Other tests work on AppManager
 * directly: starting the app once, the stamp behind the resume call, the session-length event and
 * the offline check. They move the simulated clock or set the device's state instead of really
 * waiting.
 */
#include "client/services/Vornic_SignIn.h"
#include "client/startup/IapApplicationQuitTempFix.h"
#include "client/startup/PlatformTokenStores.h"
#include "core/services/Vornic_FBModule.h"
#include "platform/engine/DeviceInfo.h"
#include "tests/client/startup/StartupTestSupport.h"

#include "client/startup/AppInitializer.h"
#include "client/startup/PerformanceMonitor.h"
#include "core/Alerts.h"
#include "core/PlayerPrefsHelper.h"
#include "model/DNAManager.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/services/FakeAppAnalyticsService.h"
#include "platform/ui/Text.h"
#include "shop/store/ShopManager.h"

#include <chrono>
#include <memory>

using namespace Quorvela;
using startup_test::StartupTest;

namespace {

struct StartupSequenceTest : StartupTest {
    // Name and frame number in order of notice: "progress" for a loader event, otherwise a service
    // name from NoteServices.
    std::vector<std::pair<std::string, long>> steps;
    int progressEvents = 0;
    AppInitializer* initializer = nullptr;
    // Index of the first log line not yet read. It relies on the log only growing: after a clear,
    // NoteServices would pass over new lines.
    std::size_t logsRead = 0;
    // The DNA and shop checks look at a state that can stay true over many frames, so a flag keeps
    // each to one entry.
    bool dnaNoted = false;
    bool shopNoted = false;
    // No screens: this world has none of the boot scene's services (a page manager would bring the
    // widget pool).
    StartupSequenceTest() : StartupTest(false) {
        // Without the boot scene the sound manager has no template, which start-up reports.
        world.ExpectLog("no template at \"Managers/SoundManager\"");
        // The definitions download stays open, so the step that starts it is seen.
        http->Route(platform::HttpMethod::Post, std::string("/api/v1/") + DNAManager::ENDPOINT,
                    platform::FakeHttpClient::Reply::With(200, "{}", 1000));
        // Services are noted before the event itself, so a service looked at since the last event
        // stands ahead of it in steps.
        AppInitializer::OnLoaderUpdate = [this] {
            NoteServices();
            ++progressEvents;
            steps.emplace_back("progress", platform::Time::FrameCount());
        };
    }
    // Notes each service start-up looked at since the last call, with the frame: this world has none of
    // the boot scene's services, so start-up says so, and it starts the definitions download.
    void NoteServices() {
        static const std::pair<const char*, const char*> kMissing[] = {
            {"start-up: no sound manager", "sound"},
            {"start-up: no widget pool", "pool"},
            {"start-up: no 3D render service", "photo"},
        };
        const auto& logs = world.Logs();
        for (; logsRead < logs.size(); ++logsRead)
            for (const auto& [line, name] : kMissing)
                if (logs[logsRead].text.starts_with(line))
                    steps.emplace_back(name, platform::Time::FrameCount());
        if (!shopNoted && ShopManager::IsInstantiated()) {
            shopNoted = true;
            steps.emplace_back("shop", platform::Time::FrameCount());
        }
        if (!dnaNoted && DNAManager::isLoadingAllDNA()) {
            dnaNoted = true;
            steps.emplace_back("dna", platform::Time::FrameCount());
        }
    }
    // Adds the component and steps nothing. Tests rely on this gap to set the initializer's fields
    // after Begin and before the first Step.
    void Begin() {
        initializer = platform::SceneObject::Create("AppInitializer")->AddComponent<AppInitializer>();
    }
};

TEST_F(StartupSequenceTest, StepsComeOnePerFrameWithNineProgressEvents) {
    Begin();
    // 20 frames are more than the 11 steps need, so an extra event or page would show up too.
    world.Step(20);
    EXPECT_EQ(progressEvents, AppInitializer::PROGRESS_STEPS);
    EXPECT_EQ(initializer->StepsDone(), 11);

    std::vector<std::string> order;
    for (const auto& [name, frame] : steps)
        order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"progress", "progress", "progress", "sound", "progress",
                                               "pool", "progress", "dna", "progress", "photo", "progress",
                                               "shop", "progress", "progress"}));
    // One service per frame: every service comes a frame after the one before.
    std::vector<long> serviceFrames;
    for (const auto& [name, frame] : steps)
        if (name != "progress")
            serviceFrames.push_back(frame);
    // If sound is noted in frame 7, pool must come in 8, dna in 9, photo in 10 and shop in 11; a
    // gap or a shared frame fails.
    for (std::size_t i = 1; i < serviceFrames.size(); ++i)
        EXPECT_EQ(serviceFrames[i], serviceFrames[i - 1] + 1);

    // The loading page first, the connecting page last, each once.
    EXPECT_EQ(Shown(), (std::vector<PageState>{PageState::LOADING, PageState::CONNECTING}));
    EXPECT_TRUE(App().AppStarted);
    EXPECT_EQ(App().FirstPageAfterLogin, PageState::MANAGER_HUB);
}

TEST_F(StartupSequenceTest, TheQuitFixComesFirstAndOnlyOnce) {
    Begin();
    world.Step();
    auto* fix = IapApplicationQuitTempFix::Instance();
    ASSERT_NE(fix, nullptr);
    EXPECT_EQ(fix->GetSceneObject().Name(), IapApplicationQuitTempFix::OBJECT_NAME);
    // A second one removes its object; the first stays.
    auto* second = platform::SceneObject::Create(IapApplicationQuitTempFix::OBJECT_NAME);
    second->AddComponent<IapApplicationQuitTempFix>();
    // The duplicate is marked for removal as soon as it is added. The step below lets that removal
    // run before Instance() is compared again, so the first one is shown to outlast it.
    EXPECT_TRUE(second->DestroyPending());
    world.Step();
    EXPECT_EQ(IapApplicationQuitTempFix::Instance(), fix);
    // Only an Android process is ended at quit.
    EXPECT_TRUE(IapApplicationQuitTempFix::EndsProcessOn("Android"));
    EXPECT_FALSE(IapApplicationQuitTempFix::EndsProcessOn(platform::DeviceInfo::RuntimePlatformName()));
}

TEST_F(StartupSequenceTest, TestingFieldsDoNothingWhenTestingModeIsOff) {
    Begin();
    // isInTestingMode keeps its default here; the fields below are filled in and must still have
    // no effect.
    initializer->accessToken = "social-token";
    initializer->isTestOptionSpecific = true;
    initializer->testPageStateSpecific = PageState::INBOX;
    world.Step(20);
    EXPECT_EQ(App().FirstPageAfterLogin, PageState::MANAGER_HUB);
    EXPECT_TRUE(Session().FacebookToken.empty());
}

TEST_F(StartupSequenceTest, TestingModeTakesTheTestTokenAndPage) {
    Begin();
    initializer->isInTestingMode = true;
    initializer->mobileToken = "mobile-test-token";
    initializer->buildWithToken = true;
    initializer->isTestOptionSpecific = true;
    initializer->testPageStateSpecific = PageState::INBOX;
    world.Step(20);
    EXPECT_EQ(Session().ApiToken, "mobile-test-token");
    EXPECT_TRUE(Session().BuildWithTokenAndroid);
    EXPECT_EQ(App().FirstPageAfterLogin, PageState::INBOX);
    EXPECT_TRUE(App().IsInTestingMode);
}

// The monitor is the client's own template: made when asked for in testing mode, it shows its figures
// twice a second over every canvas.
TEST_F(StartupSequenceTest, TestingModeShowsThePerformanceMonitorWhenAskedFor) {
    // The template has to be registered before start-up runs, or there would be nothing to make
    // the monitor from.
    PerformanceMonitor::RegisterTemplate();
    Begin();
    initializer->isInTestingMode = true;
    initializer->showPerformanceMonitor = true;
    world.Step(20);
    EXPECT_FALSE(world.Logged("no performance monitor", platform::LogLevel::Info));
    auto* object = platform::SceneManager::Instance().Find("PerformanceMonitor");
    ASSERT_NE(object, nullptr);
    auto* monitor = object->GetComponent<PerformanceMonitor>();
    ASSERT_NE(monitor, nullptr);
    world.Advance(PerformanceMonitor::SAMPLE_SECONDS + 0.1);
    const std::string line = monitor->label->GetText();
    EXPECT_NE(line.find(" ms  "), std::string::npos) << line;
    EXPECT_NE(line.find(" fps  "), std::string::npos) << line;
    EXPECT_NE(line.find(" MB  "), std::string::npos) << line;
    EXPECT_NE(line.find(" drawn"), std::string::npos) << line;
}

TEST(PerformanceMonitorTest, TheLineReadsFrameTimeRateMemoryAndDrawnItems) {
    // 0.025 s is 25.0 ms and 1 / 0.025 = 40 fps; 3 * 1048576 bytes is 3 MB.
    EXPECT_EQ(PerformanceMonitor::Line(0.025, 3 * 1048576, 12), "25.0 ms  40 fps  3 MB  12 drawn");
    // A frame time of 0 has no rate, so both figures become a dash instead of a division by zero.
    // Unknown memory is a dash too, while a count of 0 is a real value and is printed.
    EXPECT_EQ(PerformanceMonitor::Line(0, std::nullopt, 0), "- ms  - fps  - MB  0 drawn");
}

TEST_F(StartupSequenceTest, StartAppRunsOnce) {
    App().StartApp();
    // The second call must change nothing: one connecting page and one purchase handler, since a
    // second handler would run for the same purchase.
    App().StartApp();
    EXPECT_EQ(Shown(), std::vector<PageState>{PageState::CONNECTING});
    EXPECT_EQ(ShopManager::Instance().OnPurchaseProcess.Count(), 1u)
        << "the second call must not hook the purchase handler again";
}

TEST_F(StartupSequenceTest, StartAppRaisesTheBuildChamberAlertForDnaNotYetUsed) {
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_BRUT_DNA_GOTTEN);
    App().StartApp();
    EXPECT_TRUE(Alerts::ForcedAlertExist(Alerts::AlertType::BUILD_CHAMBER));
}

TEST_F(StartupSequenceTest, TheApplicationObjectHoldsTheSocialNetworkAndSteamModules) {
    auto& app = App();
    ASSERT_NE(app.steamModule, nullptr);
    EXPECT_EQ(&app.steamModule->GetSceneObject(), &app.GetSceneObject());
    EXPECT_EQ(&AppManager::faceBookModule(), &Vornic_FBModule::Shared());
    // The Steam token store keeps the application object's module.
    auto store = VornicGames::TokenStores::StoreFor(VornicGames::Platforms::STEAM);
    // The cast to a reference throws std::bad_cast when StoreFor gives another kind of store, so a
    // wrong type fails the test instead of reading through a null pointer.
    EXPECT_EQ(dynamic_cast<VornicGames::SteamTokenStore&>(*store).Module(), app.steamModule);
}

TEST_F(StartupSequenceTest, AppManagerCreationStampsTheResumeTime) {
    // Creating the manager writes the stamp, so this call comes before the setting is read.
    App();
    const auto stamp =
        AppManager::FromWindowsFileTime(platform::Settings::GetString(AppManager::PLAYERPREF_APP_RESUME));
    ASSERT_TRUE(stamp.has_value());
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         platform::Clock::Current().UtcNow().time_since_epoch())
                         .count();
    EXPECT_NEAR(static_cast<double>(*stamp), static_cast<double>(now), 1.0);
    // 1601 to 1970 in 100 ns units: the Windows file time of the Unix epoch.
    EXPECT_EQ(AppManager::ToWindowsFileTime(std::chrono::system_clock::time_point{}), "116444736000000000");
    // Text that is no number gives an empty result, which CheckAppResume takes for a stamp from
    // long ago.
    EXPECT_FALSE(AppManager::FromWindowsFileTime("not a number").has_value());
    EXPECT_FALSE(AppManager::FromWindowsFileTime("").has_value());
}

TEST_F(StartupSequenceTest, ResumeCallComesAfterThirtyMinutesAway) {
    AnswerPost("user/get-resume", 200, R"({"data":{"success":true},"error":null})");
    App();
    App().CheckAppResume();
    Settle();
    EXPECT_TRUE(Sent("user/get-resume").empty()) << "not logged in";

    LogIn();
    Session().IsLoggedIn = true;
    // The stamp dates from the creation of the manager: 29 minutes is below the limit of 30, and
    // the 2 added later make 31, which is past it.
    world.Clock().Advance(29 * 60);
    App().OnAppResume();
    Settle();
    EXPECT_TRUE(Sent("user/get-resume").empty());

    world.Clock().Advance(2 * 60);
    App().OnAppResume();
    Settle();
    ASSERT_EQ(Sent("user/get-resume").size(), 1u);
    EXPECT_EQ(platform::FakeHttpClient::Field(Sent("user/get-resume")[0].request, "type"), "resume");

    // The successful call restamped: a return within 30 minutes sends nothing.
    world.Clock().Advance(10 * 60);
    // Without a new stamp the time away would be 31 + 10 = 41 minutes, and a second call would go
    // out.
    App().OnAppResume();
    Settle();
    EXPECT_EQ(Sent("user/get-resume").size(), 1u);
}

TEST_F(StartupSequenceTest, UnreadableStampCountsAsLongAgo) {
    AnswerPost("user/get-resume", 200, R"({"data":{"success":true},"error":null})");
    App();
    LogIn();
    Session().IsLoggedIn = true;
    // Written after App(), since creating the manager stores a good stamp that would replace this
    // one.
    platform::Settings::SetString(AppManager::PLAYERPREF_APP_RESUME, "garbage");
    App().CheckAppResume();
    Settle();
    EXPECT_EQ(Sent("user/get-resume").size(), 1u);
}

TEST_F(StartupSequenceTest, TheFirstPauseOfTheFirstSessionReportsItsLengthOnce) {
    auto analytics = std::make_shared<platform::FakeAppAnalyticsService>();
    platform::AppAnalyticsService::Install(analytics);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         platform::Clock::Current().UtcNow().time_since_epoch())
                         .count();
    // 750 s ago is 750 / 60 = 12.5 minutes, the length expected in the event.
    Session().SetCreatedDate(now - 750);
    Session().SetLoginFirstSession(true);
    App();
    world.Engine().SendApplicationPause(true);
    world.Engine().SendApplicationPause(false);
    world.Engine().SendApplicationPause(true);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "First Session Lenght");
    EXPECT_EQ(analytics->events[0].parameter, std::make_pair(std::string("minutes"), std::string("12.5")));
}

TEST_F(StartupSequenceTest, DisconnectedEventEveryFiveSecondsWhileOffline) {
    int calls = 0;
    App().OnCheckNetworkDisconnected = [&] { ++calls; };
    platform::DeviceInfo::SetInternetReachability(platform::DeviceInfo::Reachability::ViaLocalAreaNetwork);
    // With a check every 5 s, 12 s online covers those at 5 and 10 s, and neither raises the
    // event.
    world.Advance(12);
    EXPECT_EQ(calls, 0);

    platform::DeviceInfo::SetInternetReachability(platform::DeviceInfo::Reachability::NotReachable);
    // The clock passes 15 s, where the change is first seen and raises two calls; the next stretch
    // passes 20 s and adds one, making 3.
    world.Advance(5.2);
    EXPECT_EQ(calls, 2) << "the check that sees the change raises it twice";
    world.Advance(5.1);
    EXPECT_EQ(calls, 3);
    platform::DeviceInfo::SetInternetReachability(platform::DeviceInfo::Reachability::ViaCarrierDataNetwork);
    // Long enough for two more checks; a mobile connection must count as online just as the local
    // network does.
    world.Advance(11);
    EXPECT_EQ(calls, 3);
    // Reachability is set on DeviceInfo itself and not on this fixture, so it is put back for the
    // tests that follow.
    platform::DeviceInfo::Reset();
}

} // namespace
