/*
 * Tests the analytics front, which passes events to two services: attribution, through the
 * AppsFlyer wrapper, and app analytics. Both are replaced by fakes that record what arrives, or by
 * versions that throw. Init starts attribution and connects it to the session, so that game
 * progress is reported as well. SetFirstSession starts a separate timer that sends session-length
 * events as frames advance.
 */
#include "client/services/Vornic_Analytics.h"
#include "core/ManagerHost.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/services/FakeAppAnalyticsService.h"
#include "platform/services/FakeAttributionService.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "tests/core/PipelineTestSupport.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Quorvela;
using Values = std::map<std::string, std::string>;

namespace {

// An attribution service whose every call fails, as a broken client library would.
struct FailingAttribution : platform::FakeAttributionService {
    void TrackRichEvent(const std::string&, const Parameters&) override {
        throw std::runtime_error("offline");
    }
    void SetCustomerUserId(const std::string&) override { throw std::runtime_error("offline"); }
    void Start(const std::string&) override { throw std::runtime_error("no key"); }
};
// Builds on the service interface and not on the recording fake, and fails in all three forms of
// LogEvent: name alone, one parameter and a map.
struct FailingAppAnalytics : platform::AppAnalyticsService {
    void LogEvent(const std::string&) override { throw std::runtime_error("offline"); }
    void LogEvent(const std::string&, const std::string&, const std::string&) override {
        throw std::runtime_error("offline");
    }
    void LogEvent(const std::string&, const std::map<std::string, std::string>&) override {
        throw std::runtime_error("offline");
    }
};

struct Vornic_AnalyticsTest : core_test::PipelineTest {
    std::shared_ptr<platform::FakeAttributionService> attribution =
        std::make_shared<platform::FakeAttributionService>();
    std::shared_ptr<platform::FakeAppAnalyticsService> analytics =
        std::make_shared<platform::FakeAppAnalyticsService>();

    // Both fakes are installed before the front is first used, so no test reaches a real service.
    Vornic_AnalyticsTest() {
        platform::AttributionService::Install(attribution);
        platform::AppAnalyticsService::Install(analytics);
    }
};

TEST_F(Vornic_AnalyticsTest, TheFrontLivesWithTheManagers) {
    // IsInstantiated turns true with the first Instance call, while IsInitialized is a separate
    // state that creating the front leaves false.
    EXPECT_FALSE(Vornic_Analytics::IsInstantiated);
    auto& front = Vornic_Analytics::Instance();
    EXPECT_TRUE(Vornic_Analytics::IsInstantiated);
    EXPECT_EQ(&front.GetSceneObject(), &ManagerHost::Object());
    EXPECT_EQ(&Vornic_Analytics::Instance(), &front);
    EXPECT_FALSE(Vornic_Analytics::IsInitialized);
}

TEST_F(Vornic_AnalyticsTest, InitStartsAttributionAndBecomesTheSessionsAttributionSender) {
    auto& front = Vornic_Analytics::Instance();
    // The argument becomes the DEBUG flag.
    front.Init(true);
    EXPECT_TRUE(Vornic_Analytics::DEBUG);
    EXPECT_EQ(attribution->conversionReceivers, std::vector<std::string>{"AppsFlyerTrackerCallbacks"});
    EXPECT_EQ(attribution->appId, Config::APPSFLYER_ANDROID_PACKAGE_NAME());

    // The session cache's tenth dribble start and the tutorial's end now reach the attribution service.
    LogIn(100001, 5001);
    // The stored count is set to 9, so the next call makes it ten, the value at which the event is
    // sent. Its user and club ids come from the login above.
    platform::Settings::SetInt("DoubleDribble10", 9);
    EXPECT_TRUE(Session().DOUBLEDRIBBLE10());
    ASSERT_EQ(attribution->events.size(), 1u);
    EXPECT_EQ(attribution->events[0].first, "10_double_dribble_trainings");
    EXPECT_EQ(attribution->events[0].second, (Values{{"userId", "100001"}, {"clubId", "5001"}}));
}

TEST_F(Vornic_AnalyticsTest, AttributionCallsGoThroughTheWrapper) {
    auto& front = Vornic_Analytics::Instance();
    front.Init(false);
    front.SetUserId("100001");
    // Parameters reach the service unchanged; the front adds no ids of its own to them.
    front.LogApsFlyerEvent("1st_purchase", {{"af_quantity", "1"}, {"af_currency", "EUR"}});
    EXPECT_EQ(attribution->customerUserIds, std::vector<std::string>{"100001"});
    ASSERT_EQ(attribution->events.size(), 1u);
    EXPECT_EQ(attribution->events[0].second.at("af_currency"), "EUR");
}

TEST_F(Vornic_AnalyticsTest, AppAnalyticsEventsWithAtMostOneParameter) {
    auto& front = Vornic_Analytics::Instance();
    front.LogFirebaseAnalyticsEvent("LoginDay5");
    front.LogFirebaseAnalyticsEvent("First Session Lenght", "minutes", "12.5");
    front.LogFirebaseAcheivementEvent("first_win");
    front.LogFirebaseSignupEvent();
    ASSERT_EQ(analytics->events.size(), 4u);
    EXPECT_EQ(analytics->events[0].name, "LoginDay5");
    // An event without a parameter leaves the optional empty, which differs from a parameter with
    // empty texts.
    EXPECT_FALSE(analytics->events[0].parameter.has_value());
    EXPECT_EQ(analytics->events[1].parameter, std::make_pair(std::string("minutes"), std::string("12.5")));
    // Achievement and sign-up events use the service's predefined names, not texts chosen by the
    // caller.
    EXPECT_EQ(analytics->events[2].name, platform::AppAnalyticsService::EventUnlockAchievement);
    EXPECT_EQ(analytics->events[2].parameter->first, platform::AppAnalyticsService::ParameterAchievementId);
    EXPECT_EQ(analytics->events[3].name, platform::AppAnalyticsService::EventSignUp);
    EXPECT_TRUE(world.Logged("LOG ANALYTICS EVENT: LoginDay5", platform::LogLevel::Info));
}

TEST_F(Vornic_AnalyticsTest, TheFirstSessionTimerCountsRealTime) {
    auto& front = Vornic_Analytics::Instance();
    front.SetFirstSession();
    platform::Time::SetTimeScale(0); // game time stands still; the timer does not care
    // The marks lie at 180, 300 and 420 seconds. 179 is just short of the first and 181 just past
    // it; the next 240 seconds reach 421 and so pass the other two in a single advance.
    world.Advance(179);
    EXPECT_TRUE(analytics->events.empty());
    world.Advance(2);
    EXPECT_EQ(analytics->EventNames(), std::vector<std::string>{"3_min_session"});
    world.Advance(240);
    EXPECT_EQ(analytics->EventNames(),
              (std::vector<std::string>{"3_min_session", "5_min_session", "7_min_session"}));
    // The time scale is global and would slow down later tests. The checks above are EXPECT, which
    // carry on after a failure, so this line is still reached.
    platform::Time::SetTimeScale(1);
}

TEST_F(Vornic_AnalyticsTest, AnHourInTheBackgroundEndsTheFirstSession) {
    auto& front = Vornic_Analytics::Instance();
    front.SetFirstSession();
    world.Advance(181);
    // The app sleeps in the background; the next frame comes more than an hour after the start.
    world.Clock().Advance(3600);
    world.Advance(300);
    EXPECT_EQ(analytics->EventNames(), std::vector<std::string>{"3_min_session"});
}

TEST_F(Vornic_AnalyticsTest, ServiceFailuresAreLoggedAndGoNoFurther) {
    platform::AttributionService::Install(std::make_shared<FailingAttribution>());
    platform::AppAnalyticsService::Install(std::make_shared<FailingAppAnalytics>());
    auto& front = Vornic_Analytics::Instance();
    // A failed start must leave the front usable: the calls that follow still go to the service
    // and fail one by one, each logged with the operation that failed.
    EXPECT_NO_THROW(front.Init(false));
    EXPECT_TRUE(world.Logged("attribution start-up failed: no key"));
    EXPECT_NO_THROW(front.SetUserId("1"));
    EXPECT_TRUE(world.Logged("attribution customer user id failed: offline"));
    EXPECT_NO_THROW(front.LogApsFlyerEvent("total_revenue", {}));
    EXPECT_NO_THROW(front.LogFirebaseAnalyticsEvent("LoginDay5"));
    EXPECT_NO_THROW(front.LogFirebaseAnalyticsEvent("x", "y", "z"));
    EXPECT_TRUE(world.Logged("app analytics failed: offline"));
}

} // namespace
