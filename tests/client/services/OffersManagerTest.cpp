/*
 * Tests the chain from OffersManager through the Vornic_IronSource wrapper to the ad service,
 * replaced here by a fake that records calls and lets tests raise ad events. Init picks the
 * provider and starts the service; availability questions and show requests then travel down,
 * while rewards and availability changes come back up as events. Init runs at each login, so it
 * must be repeatable without attaching handlers twice. Failures in the ad service or in a listener
 * are logged and stopped on the way.
 */
#include "client/services/OffersManager.h"
#include "client/services/Vornic_IronSource.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/AdMediation.h"
#include "tests/client/social/SocialTestSupport.h"
#include "tests/support/SceneQueries.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

using namespace Quorvela;

namespace {

constexpr char kAndroidKey[] = "a1b2c3d4";
constexpr char kIosKey[] = "e5f6a7b8";

// Records what OffersManager reports: rewards holds placement and amount in order of arrival, and
// the two counters tell how often each availability event was raised.
struct OffersManagerTest : social_test::SocialTest {
    std::shared_ptr<platform::FakeAdMediation> ads = std::make_shared<platform::FakeAdMediation>();
    std::vector<std::pair<std::string, int>> rewards;
    int availabilityChanges = 0;
    int offerwallChanges = 0;

    // The service, the keys and the user must be in place before a test calls Init, which reads
    // all three.
    OffersManagerTest() {
        platform::AdMediation::Install(ads);
        UseBuildSettings({{"IRONSOURCE_ANDROID_KEY", kAndroidKey}, {"IRONSOURCE_IOS_KEY", kIosKey}});
        LogIn(100001);
        auto& offers = OffersManager::Instance();
        offers.OnVideoRewarded.Add(
            [this](const std::string& p, int amount) { rewards.emplace_back(p, amount); });
        offers.OnVideoAvailabilityChanged.Add([this] { ++availabilityChanges; });
        offers.OnOfferWallAvailabilityChanged.Add([this] { ++offerwallChanges; });
    }
};

TEST_F(OffersManagerTest, InitStartsTheAdServiceOnceWithTheAndroidKeyAndTheUser) {
    OffersManager::Instance().Init(OffersManager::Providers::IronSource);
    // The second call must add nothing to the recorded calls. The expected order also matters:
    // tracking and the user id come before the two ad units are started, and validation comes
    // last.
    OffersManager::Instance().Init(OffersManager::Providers::IronSource);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"track:1", "user:100001", "init:video", "init:offerwall",
                                                    "validate"}));
    // One entry for each ad unit, video and offerwall.
    ASSERT_EQ(ads->initialized.size(), 2u);
    EXPECT_EQ(ads->initialized[0].first, kAndroidKey);
    EXPECT_TRUE(Vornic_IronSource::Instance().Initiated());
    EXPECT_NE(testing_support::Find("IronSource"), nullptr);
    EXPECT_NE(testing_support::Find("OffersManager"), nullptr);
}

TEST_F(OffersManagerTest, TheKeysNeverReachTheLog) {
    UseBuildSettings({{"IRONSOURCE_ANDROID_KEY", kAndroidKey}, {"IRONSOURCE_IOS_KEY", kIosKey}}, true);
    OffersManager::Instance().Init(OffersManager::Providers::IronSource);
    // Checked first because the absence of the keys would prove nothing if the wrapper had logged
    // nothing.
    EXPECT_TRUE(LogsContain("[IronSource]"));
    EXPECT_FALSE(LogsContain(kAndroidKey));
    EXPECT_FALSE(LogsContain(kIosKey));
}

TEST_F(OffersManagerTest, RepeatedLoginsAttachTheHandlersOnce) {
    for (int login = 0; login < 3; ++login)
        OffersManager::Instance().Init(OffersManager::Providers::IronSource);
    // A handler attached at each of the three logins would deliver this reward three times.
    ads->RewardedVideoAdRewardedEvent("delta", 1);
    EXPECT_EQ(rewards, (std::vector<std::pair<std::string, int>>{{"delta", 1}}));
    ads->RewardedVideoAvailabilityChangedEvent(true);
    EXPECT_EQ(availabilityChanges, 1);
    // The event counts as a change whatever value it carries; listeners are told to look again and
    // get no value.
    ads->OfferwallAvailableEvent(false);
    EXPECT_EQ(offerwallChanges, 1);
}

TEST_F(OffersManagerTest, AnEmptyKeyLeavesTheServiceUnstartedButStillAsksIt) {
    UseBuildSettings({{"IRONSOURCE_ANDROID_KEY", ""}});
    OffersManager::Instance().Init(OffersManager::Providers::IronSource);
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_FALSE(Vornic_IronSource::Instance().Initiated());
    ads->videoAvailable = true;
    // Availability does not depend on Initiated: the question still reaches the service, including
    // the cap check for placement "delta".
    EXPECT_TRUE(OffersManager::Instance().IsVideoAvailable());
    EXPECT_EQ(ads->cappedAsked, (std::vector<std::string>{"delta"}));
}

TEST_F(OffersManagerTest, VideoAvailabilityNeedsAVideoAndAnUncappedPlacement) {
    auto& offers = OffersManager::Instance();
    struct Case {
        bool available, capped, expected;
    };
    // The cap matters only once a video is there: true and uncapped gives true, true and capped
    // gives false. No Init is needed for the answer.
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        ads->videoAvailable = c.available;
        ads->capped = c.capped;
        EXPECT_EQ(offers.IsVideoAvailable(), c.expected);
    }
    ads->offerwallAvailable = true;
    EXPECT_TRUE(offers.IsOfferwallAvailable());
}

TEST_F(OffersManagerTest, OnlyTheAdProviderShowsVideos) {
    auto& offers = OffersManager::Instance();
    offers.Init(OffersManager::Providers::DeltaDNA);
    ads->videoAvailable = true;
    // With DeltaDNA chosen the request is ignored, yet IsVideoAvailable still says true, so
    // availability alone does not promise that a video will be shown.
    offers.ShowVideo();
    EXPECT_TRUE(ads->shownVideos.empty());
    EXPECT_TRUE(offers.IsVideoAvailable());

    // A later Init may change the provider within the same run.
    offers.Init(OffersManager::Providers::IronSource);
    offers.ShowVideo();
    EXPECT_EQ(ads->shownVideos, (std::vector<std::string>{"delta"}));
    Vornic_IronSource::Instance().ShowOfferwall();
    EXPECT_EQ(ads->offerwallsShown, 1);
}

TEST_F(OffersManagerTest, OfferabilityRaisesItsEventOnlyWhenItChanges) {
    auto& offers = OffersManager::Instance();
    // Videos start out as not offerable, so setting false changes nothing and raises no event. The
    // count then goes 0, 1, 1, 2 over the four calls.
    offers.SetVideoOfferable(false);
    EXPECT_EQ(availabilityChanges, 0);
    offers.SetVideoOfferable(true);
    offers.SetVideoOfferable(true);
    EXPECT_EQ(availabilityChanges, 1);
    offers.SetVideoOfferable(false);
    EXPECT_EQ(availabilityChanges, 2);
}

TEST_F(OffersManagerTest, OfferwallCreditsAreReadFromTheCreditInfo) {
    OffersManager::Instance().Init(OffersManager::Providers::IronSource);
    std::vector<std::pair<std::string, int>> credited;
    Vornic_IronSource::Instance().OnOfferRewarded.Add(
        [&](const std::string& placement, int amount) { credited.emplace_back(placement, amount); });
    // Whole numbers count as they are and numeric text is converted, so "40" gives 40. A missing
    // field, other text, a fraction such as 1.5 or an array gives 0. The listener is called even
    // then, so it must accept an amount of 0 and an empty placement.
    for (const auto& info : {platform::Json{{"credits", 25}}, platform::Json{{"credits", "40"}},
                             platform::Json{{"totalCredits", 9}}, platform::Json{{"credits", "many"}},
                             platform::Json{{"credits", 1.5}}, platform::Json::array()})
        ads->OfferwallAdCreditedEvent(info);
    EXPECT_EQ(credited, (std::vector<std::pair<std::string, int>>{
                            {"", 25}, {"", 40}, {"", 0}, {"", 0}, {"", 0}, {"", 0}}));
    EXPECT_TRUE(rewards.empty()); // offerwall credits grant nothing
}

TEST_F(OffersManagerTest, AFailingListenerStaysInsideTheWrapper) {
    OffersManager::Instance().Init(OffersManager::Providers::IronSource);
    OffersManager::Instance().OnVideoRewarded.Add(
        [](const std::string&, int) { throw std::runtime_error("boom"); });
    // An exception leaving the handler would otherwise travel up into the ad service that raised
    // the event.
    EXPECT_NO_THROW(ads->RewardedVideoAdRewardedEvent("delta", 3));
    EXPECT_TRUE(world.Logged("boom"));
}

// An ad service whose client library fails: its start-up once, its questions and shows always.
struct FailingAdMediation : platform::FakeAdMediation {
    bool failStart = true;
    void Init(const std::string& appKey, AdUnit unit) override {
        // The exchange returns the old value and clears the flag before the throw, so the first
        // start fails and each later one goes through to the fake.
        if (std::exchange(failStart, false))
            throw std::runtime_error("ad sdk start failed");
        FakeAdMediation::Init(appKey, unit);
    }
    bool IsRewardedVideoAvailable() const override { throw std::runtime_error("ad sdk query failed"); }
    bool IsOfferwallAvailable() const override { throw std::runtime_error("ad sdk query failed"); }
    void ShowRewardedVideo(const std::string&) override { throw std::runtime_error("ad sdk show failed"); }
    void ShowOfferwall() override { throw std::runtime_error("ad sdk show failed"); }
};

TEST_F(OffersManagerTest, AFailingAdServiceIsLoggedAndRetriedWithoutDoubleHandlers) {
    auto failing = std::make_shared<FailingAdMediation>();
    // Replaces the fixture's fake, so events in this test must be raised on failing and not on
    // ads.
    platform::AdMediation::Install(failing);
    auto& offers = OffersManager::Instance();
    EXPECT_NO_THROW(offers.Init(OffersManager::Providers::IronSource));
    EXPECT_TRUE(world.Logged("ad sdk start failed"));
    EXPECT_FALSE(Vornic_IronSource::Instance().Initiated());

    offers.Init(OffersManager::Providers::IronSource); // the next login starts it
    EXPECT_TRUE(Vornic_IronSource::Instance().Initiated());
    const auto roots = platform::SceneManager::Instance().Roots();
    // The failed start must not leave a second scene object behind after the retry. The single
    // reward below checks the same for the handlers.
    EXPECT_EQ(std::count_if(roots.begin(), roots.end(),
                            [](const platform::SceneObject* root) { return root->Name() == "IronSource"; }),
              1);
    failing->RewardedVideoAdRewardedEvent("delta", 2);
    EXPECT_EQ(rewards, (std::vector<std::pair<std::string, int>>{{"delta", 2}}));

    // A question that fails counts as "not available", so the caller gets a plain false.
    EXPECT_FALSE(offers.IsVideoAvailable());
    EXPECT_FALSE(offers.IsOfferwallAvailable());
    EXPECT_TRUE(world.Logged("Ads: video availability failed: ad sdk query failed"));
    EXPECT_TRUE(world.Logged("Ads: offerwall availability failed: ad sdk query failed"));
    EXPECT_NO_THROW(offers.ShowVideo());
    EXPECT_NO_THROW(Vornic_IronSource::Instance().ShowOfferwall());
    EXPECT_TRUE(world.Logged("ad sdk show failed"));
}

} // namespace
