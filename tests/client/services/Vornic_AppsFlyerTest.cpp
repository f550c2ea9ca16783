/*
 * Tests the static AppsFlyer wrapper against a fake attribution service and a fake link opener.
 * Init starts the service and creates the callbacks object, which receives messages from the
 * service by name and also runs the first-session timers. TrackRichEvent passes events on and
 * starts such a timer on a signup, so Init has to come first for signups to be sent. The wrapper
 * also forwards user ids, push tokens and copies of events for app analytics.
 */
#include "client/services/Vornic_AppsFlyer.h"
#include "client/services/AppsFlyerTrackerCallbacks.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/FakeAppAnalyticsService.h"
#include "platform/services/FakeAttributionService.h"
#include "platform/services/UrlOpener.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using Values = std::map<std::string, std::string>;

namespace {

struct Vornic_AppsFlyerTest : ::testing::Test {
    testing_support::TestWorld world;
    std::shared_ptr<platform::FakeAttributionService> service =
        std::make_shared<platform::FakeAttributionService>();
    std::shared_ptr<platform::FakeUrlOpener> opener = std::make_shared<platform::FakeUrlOpener>();

    // Installs the fakes but does not start the wrapper, so a test can also check behaviour before
    // Init.
    Vornic_AppsFlyerTest() {
        platform::AttributionService::Install(service);
        platform::UrlOpener::Install(opener);
    }
    // Passes an id for each platform; the tests expect the third argument, the Android package
    // name, to become the app id.
    void Start() { Vornic_AppsFlyer::Init("devkey1234567890123456", "ios-id", "com.vornicgames.quorvela"); }
};

TEST_F(Vornic_AppsFlyerTest, InitStartsTheServiceForTheCallbacksObject) {
    Start();
    EXPECT_EQ(service->startedWith, std::vector<std::string>{"devkey1234567890123456"});
    EXPECT_EQ(service->appId, "com.vornicgames.quorvela");
    EXPECT_EQ(service->conversionReceivers, std::vector<std::string>{"AppsFlyerTrackerCallbacks"});
    auto* tracker = Vornic_AppsFlyer::TrackerCallbacks();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->GetSceneObject().Name(), "AppsFlyerTrackerCallbacks");
    // A second start keeps the one receiver.
    Start();
    EXPECT_EQ(Vornic_AppsFlyer::TrackerCallbacks(), tracker);
}

TEST_F(Vornic_AppsFlyerTest, SignupStartsTheFirstSessionEventsInGameTime) {
    Start();
    Vornic_AppsFlyer::TrackRichEvent("Signup",
                                     Values{{"userId", "100001"}, {"clubId", "5001"}, {"creationDate", "1"}});
    EXPECT_EQ(service->EventNames(), std::vector<std::string>{"Signup"});
    // Total time runs 179, 181, 301 and 421 seconds, which passes the marks at 180, 300 and 420
    // one at a time.
    world.Advance(179);
    EXPECT_EQ(service->events.size(), 1u);
    world.Advance(2);
    EXPECT_EQ(service->EventNames(), (std::vector<std::string>{"Signup", "Session3"}));
    world.Advance(120);
    world.Advance(120);
    EXPECT_EQ(service->EventNames(),
              (std::vector<std::string>{"Signup", "Session3", "Session5", "Session7"}));
    // Session events carry just the two ids kept from the signup; its creationDate is not
    // repeated.
    EXPECT_EQ(service->events[3].second, (Values{{"userId", "100001"}, {"clubId", "5001"}}));
    // After the third event the timer is finished, so more time adds nothing.
    world.Advance(600);
    EXPECT_EQ(service->events.size(), 4u);
}

TEST_F(Vornic_AppsFlyerTest, OnlyTheTwoSpellingsOfSignupStartTheTimer) {
    Start();
    Vornic_AppsFlyer::TrackRichEvent("SIGNUP", Values{});
    Vornic_AppsFlyer::TrackRichEvent("signup", std::nullopt);
    world.Advance(181);
    // Both events are sent as they are, but a single Session3 follows, so the spelling in capitals
    // started no timer.
    EXPECT_EQ(service->EventNames(), (std::vector<std::string>{"SIGNUP", "signup", "Session3"}));
    // Missing ids travel as empty texts; a missing map as an empty one.
    EXPECT_EQ(service->events[1].second, Values{});
    EXPECT_EQ(service->events[2].second, (Values{{"userId", ""}, {"clubId", ""}}));
}

TEST_F(Vornic_AppsFlyerTest, ASecondSignupRunsASecondTimerWithTheLatestIds) {
    Start();
    Vornic_AppsFlyer::TrackRichEvent("Signup", Values{{"userId", "1"}, {"clubId", "2"}});
    world.Advance(100);
    Vornic_AppsFlyer::TrackRichEvent("Signup", Values{{"userId", "3"}, {"clubId", "4"}});
    // The first timer is now at 181 seconds and the second at 81, so one Session3 is sent. It
    // carries user 3 because the ids are shared and read when the event is sent, not kept by each
    // timer.
    world.Advance(81);
    ASSERT_EQ(service->EventNames(), (std::vector<std::string>{"Signup", "Signup", "Session3"}));
    EXPECT_EQ(service->events[2].second.at("userId"), "3");
}

TEST_F(Vornic_AppsFlyerTest, WithoutTheCallbacksObjectASignupIsDropped) {
    // The whole event is lost here, not just its timer, because a signup goes through the
    // callbacks object. Other events do not need that object and still arrive.
    Vornic_AppsFlyer::TrackRichEvent("Signup", Values{{"userId", "1"}});
    Vornic_AppsFlyer::TrackRichEvent("total_revenue", Values{{"af_quantity", "1"}});
    EXPECT_EQ(service->EventNames(), std::vector<std::string>{"total_revenue"});
}

TEST_F(Vornic_AppsFlyerTest, TheCustomerUserIdGoesToTheService) {
    // Works without Init, unlike a signup.
    Vornic_AppsFlyer::SetGameUserId("100001");
    EXPECT_EQ(service->customerUserIds, std::vector<std::string>{"100001"});
}

TEST_F(Vornic_AppsFlyerTest, CallbacksAreLoggedAndOnlySafeStoreLinksOpened) {
    Start();
    // Drops the lines logged during start-up, so the checks below see only what the callbacks
    // wrote.
    world.ClearLogs();
    service->Raise("didReceiveConversionData", R"({"af_status":"Organic"})");
    service->Raise("onInAppBillingSuccess", "");
    service->Raise("onOpenStoreLinkGenerated", "https://play.example/store/app");
    // Links come from outside the app, so the scheme is checked before opening. The https link
    // goes to the opener, while this one is refused with a warning.
    service->Raise("onOpenStoreLinkGenerated", "javascript:alert(1)");
    service->Raise("noSuchCallback", "x");
    // Callbacks addressed to another receiver are not this object's.
    platform::AttributionService::Callbacks().Invoke("SomeoneElse", "didReceiveConversionData", "other");
    EXPECT_TRUE(world.Logged(R"(got conversion data = {"af_status":"Organic"})", platform::LogLevel::Info));
    EXPECT_TRUE(world.Logged("onInAppBillingSuccess", platform::LogLevel::Info));
    EXPECT_TRUE(world.Logged("unknown callback noSuchCallback", platform::LogLevel::Info));
    EXPECT_FALSE(world.Logged("other", platform::LogLevel::Info));
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://play.example/store/app"});
    EXPECT_TRUE(world.Logged("attribution store link not opened", platform::LogLevel::Warning));
}

TEST_F(Vornic_AppsFlyerTest, DebugLinesNeedTheDebugFlag) {
    // The flag is off at the start of a test, and the event is then sent without a log line.
    Vornic_AppsFlyer::TrackRichEvent("total_revenue", Values{});
    EXPECT_FALSE(world.Logged("RICH EVENT:", platform::LogLevel::Info));
    Vornic_AppsFlyer::SetDebug(true);
    // The wrapper passes the flag on to the service as well as using it for its own lines.
    EXPECT_TRUE(service->debug);
    Vornic_AppsFlyer::TrackRichEvent("total_revenue", Values{});
    EXPECT_TRUE(world.Logged("[AppsFlyer] RICH EVENT: total_revenue ", platform::LogLevel::Info));
}

} // namespace

namespace {

TEST_F(Vornic_AppsFlyerTest, PushTokensAndCopiedEventsReachTheirServices) {
    auto analytics = std::make_shared<platform::FakeAppAnalyticsService>();
    platform::AppAnalyticsService::Install(analytics);
    // Debug logging is on so that the search below covers the fullest log the wrapper writes; the
    // token must not appear in any line of it.
    Vornic_AppsFlyer::SetDebug(true);
    Vornic_AppsFlyer::OnTokenReceived("push-registration-token");
    EXPECT_EQ(service->uninstallTokens, std::vector<std::string>{"push-registration-token"});
    for (const auto& line : world.Logs())
        EXPECT_EQ(line.text.find("push-registration-token"), std::string::npos) << line.text;

    // The copy keeps the whole map, here two parameters, where the front's own app-analytics calls
    // take at most one.
    Vornic_AppsFlyer::LogFirebaseFromAppsFlyerEvent("purchase", Values{{"sku", "pack1"}, {"price", "0.99"}});
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "purchase");
    EXPECT_EQ(analytics->events[0].parameters, (Values{{"sku", "pack1"}, {"price", "0.99"}}));
    EXPECT_TRUE(service->events.empty()) << "the copy goes to the app-analytics service only";
}

} // namespace
