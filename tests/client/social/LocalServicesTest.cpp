#include "platform/services/AdMediation.h"
#include "platform/services/GoogleSignIn.h"
#include "platform/services/IdentityService.h"
#include "platform/services/SocialNetwork.h"
#include "platform/services/UrlOpener.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// The local implementations answer as a machine without these services would.
struct LocalServicesTest : ::testing::Test {
    testing_support::TestWorld world;
};

TEST_F(LocalServicesTest, OnlyHttpsAndStoreLinksAreSafeToOpen) {
    struct Case {
        const char* url;
        bool safe;
    };
    for (const Case c :
         {Case{"https://support.quorvela.example/faq", true}, Case{"HTTPS://support.quorvela.example", true},
          Case{"market://details?id=com.vornicgames.quorvela", true},
          Case{"itms-apps://itunes.apple.com/app/id1", true}, Case{"amzn://apps/android?p=x", true},
          Case{"samsungapps://ProductDetail/x", true}, Case{"http://support.quorvela.example", false},
          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
          Case{"intent://x#Intent;end", false}, Case{"https:", false}, Case{"", false},
          Case{"support.quorvela.example", false}}) {
        EXPECT_EQ(platform::UrlOpener::IsSafeToOpen(c.url), c.safe) << c.url;
    }
}

TEST_F(LocalServicesTest, TheLocalOpenerOnlyLogsAndAFakeRecords) {
    platform::UrlOpener::Installed().OpenUrl("https://support.quorvela.example");
    EXPECT_TRUE(world.Logged("would open https://support.quorvela.example", platform::LogLevel::Info));
    auto fake = std::make_shared<platform::FakeUrlOpener>();
    platform::UrlOpener::Install(fake);
    platform::UrlOpener::Installed().OpenUrl("market://details?id=x");
    EXPECT_EQ(fake->opened, (std::vector<std::string>{"market://details?id=x"}));
}

TEST_F(LocalServicesTest, LocalAdsNeverHaveAVideoOrAnOfferwall) {
    auto& ads = platform::AdMediation::Installed();
    ads.Init("a1b2c3d4", platform::AdMediation::AdUnit::RewardedVideo);
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    EXPECT_FALSE(ads.IsOfferwallAvailable());
    int rewards = 0;
    ads.RewardedVideoAdRewardedEvent.Add([&](const std::string&, int) { ++rewards; });
    ads.ShowRewardedVideo("delta");
    EXPECT_EQ(rewards, 0);
}

TEST_F(LocalServicesTest, LocalSignInAndSocialNetworkReportCancelled) {
    int googleAnswers = 0;
    platform::GoogleSignIn::Installed().SignIn([&](const platform::GoogleSignInResult& r) {
        ++googleAnswers;
        EXPECT_EQ(r.status, platform::GoogleSignInResult::Status::Canceled);
    });
    EXPECT_EQ(googleAnswers, 1);

    auto& network = platform::SocialNetwork::Installed();
    EXPECT_FALSE(network.IsLoggedIn());
    EXPECT_FALSE(network.CurrentAccessToken());
    int logins = 0;
    network.LogInWithReadPermissions({"public_profile"}, [&](const platform::SocialNetwork::Result& r) {
        ++logins;
        EXPECT_TRUE(r.cancelled);
    });
    EXPECT_EQ(logins, 1);

    bool tokenAnswered = false;
    platform::IdentityService::Installed().GetUserToken(false,
                                                        [&](const platform::IdentityService::TokenResult& r) {
                                                            tokenAnswered = true;
                                                            EXPECT_FALSE(r.token);
                                                        });
    EXPECT_TRUE(tokenAnswered);
}

} // namespace
