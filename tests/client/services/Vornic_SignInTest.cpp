#include "client/services/Vornic_SignIn.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/GoogleSignIn.h"
#include "platform/services/IdentityService.h"
#include "tests/client/social/SocialTestSupport.h"
#include "tests/core/DebugSwitch.h"

#include <gtest/gtest.h>
#include <thread>

using namespace Quorvela;
using GoogleResult = platform::GoogleSignInResult;
using Identity = platform::IdentityService;

namespace {

constexpr char kIdToken[] = "google-id-token-7f3a";
constexpr char kUserToken[] = "identity-user-token-91bc";

struct Vornic_SignInTest : social_test::SocialTest {
    std::shared_ptr<platform::FakeGoogleSignIn> google = std::make_shared<platform::FakeGoogleSignIn>();
    std::shared_ptr<platform::FakeIdentityService> identity =
        std::make_shared<platform::FakeIdentityService>();
    std::vector<std::optional<std::string>> callbacks;
    std::vector<bool> changes;

    Vornic_SignInTest() {
        platform::GoogleSignIn::Install(google);
        platform::IdentityService::Install(identity);
        Vornic_SignIn::OnSignInChange.Add([this](bool signedIn) { changes.push_back(signedIn); });
    }

    // Runs the work on a thread of its own, as the services do, and waits for that thread only.
    static void FromServiceThread(const std::function<void()>& work) { std::thread(work).join(); }

    void Ready() {
        auto& signIn = Vornic_SignIn::Instance();
        signIn.webClientId = "web-client-1";
        signIn.InitSignIn();
        FromServiceThread([this] { identity->pendingChecks.at(0)(Identity::DependencyStatus::Available); });
        world.Step();
    }
    void StartSignIn() {
        Vornic_SignIn::Instance().SignIn(
            [this](const std::optional<std::string>& token) { callbacks.push_back(token); });
    }
    // Both sign-in steps succeed; the token request is left waiting.
    void SignInUpToTheTokenRequest() {
        StartSignIn();
        FromServiceThread([this] { google->Complete(GoogleSucceeded()); });
        world.Step();
        FromServiceThread([this] { identity->pendingSignIns.at(0)(IdentitySucceeded()); });
        world.Step();
    }
    static GoogleResult GoogleSucceeded() {
        GoogleResult result;
        result.status = GoogleResult::Status::Succeeded;
        result.idToken = kIdToken;
        result.displayName = "Ada Manager";
        result.email = "ada@example.test";
        result.familyName = "Manager";
        result.userId = "g-5501";
        return result;
    }
    static Identity::SignInResult IdentitySucceeded() {
        Identity::SignInResult result;
        result.status = Identity::SignInResult::Status::Succeeded;
        result.user = {"Ada Manager", "ada@example.test", "uid-5501"};
        return result;
    }
};

TEST_F(Vornic_SignInTest, CompletionsFromServiceThreadsTakeEffectOnlyOnTheMainThread) {
    auto& signIn = Vornic_SignIn::Instance();
    signIn.InitSignIn();
    FromServiceThread([this] { identity->pendingChecks.at(0)(Identity::DependencyStatus::Available); });
    EXPECT_FALSE(Vornic_SignIn::IsInitialized);
    EXPECT_EQ(platform::MainThreadQueue::Instance().Pending(), 1u);
    world.Step();
    EXPECT_TRUE(Vornic_SignIn::IsInitialized);

    StartSignIn();
    FromServiceThread([this] { google->Complete(GoogleSucceeded()); });
    EXPECT_FALSE(Vornic_SignIn::SignedIn);
    EXPECT_TRUE(changes.empty());
    world.Step();
    EXPECT_TRUE(Vornic_SignIn::SignedIn);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(Vornic_SignInTest, AFullSignInHandsTheIdentityTokenToTheCaller) {
    Ready();
    StartSignIn();
    ASSERT_EQ(google->configurations.size(), 1u);
    EXPECT_EQ(google->configurations[0].webClientId, "web-client-1");
    EXPECT_FALSE(google->configurations[0].useGameSignIn);
    EXPECT_TRUE(google->configurations[0].requestIdToken);

    FromServiceThread([this] { google->Complete(GoogleSucceeded()); });
    world.Step();
    EXPECT_EQ(identity->idTokens, (std::vector<std::string>{kIdToken}));
    FromServiceThread([this] { identity->pendingSignIns.at(0)(IdentitySucceeded()); });
    world.Step();
    EXPECT_EQ(Vornic_SignIn::UserName, "Ada Manager");
    EXPECT_EQ(identity->calls.back(), "token"); // no forced refresh
    EXPECT_TRUE(callbacks.empty());
    FromServiceThread([this] { identity->pendingTokens.at(0)(Identity::TokenResult{kUserToken, ""}); });
    world.Step();
    EXPECT_EQ(callbacks, (std::vector<std::optional<std::string>>{kUserToken}));
}

TEST_F(Vornic_SignInTest, PersonalDataAndTokensStayOutOfTheLog) {
    core_test::SetDebug(true);
    Ready();
    SignInUpToTheTokenRequest();
    FromServiceThread([this] { identity->pendingTokens.at(0)(Identity::TokenResult{kUserToken, ""}); });
    world.Step();
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_TRUE(LogsContain("Identity-service sign-in done")); // the debug lines are written
    for (const char* secret : {"Ada", "ada@example.test", "uid-5501", "g-5501", kIdToken, kUserToken})
        EXPECT_FALSE(LogsContain(secret)) << secret;
}

TEST_F(Vornic_SignInTest, AClosedAccountPickerEndsSilently) {
    Ready();
    StartSignIn();
    FromServiceThread([this] { google->Complete(GoogleResult{}); });
    world.Step();
    EXPECT_TRUE(callbacks.empty());
    EXPECT_FALSE(Vornic_SignIn::SignedIn);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(identity->idTokens.empty());
    EXPECT_FALSE(screens->Overlay());
}

TEST_F(Vornic_SignInTest, AFailedGoogleStepEndsWithoutACallback) {
    Ready();
    StartSignIn();
    GoogleResult failed;
    failed.status = GoogleResult::Status::Faulted;
    failed.hasInnerError = true;
    failed.errorCode = 12500;
    failed.errorMessage = "sign-in failed";
    FromServiceThread([&] { google->Complete(failed); });
    world.Step();
    EXPECT_TRUE(callbacks.empty());
    EXPECT_FALSE(Vornic_SignIn::SignedIn);
}

TEST_F(Vornic_SignInTest, BeforeTheIdentityServiceIsReadyGoogleSignsInButNobodyIsCalledBack) {
    Vornic_SignIn::Instance().InitSignIn(); // the check has not answered yet
    StartSignIn();
    FromServiceThread([this] { google->Complete(GoogleSucceeded()); });
    world.Step();
    EXPECT_TRUE(Vornic_SignIn::SignedIn);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    EXPECT_TRUE(identity->idTokens.empty());
    EXPECT_TRUE(callbacks.empty());
}

TEST_F(Vornic_SignInTest, ACancelledOrFailedIdentityStepCallsBackWithNone) {
    Ready();
    for (auto status : {Identity::SignInResult::Status::Canceled, Identity::SignInResult::Status::Faulted}) {
        StartSignIn();
        FromServiceThread([this] { google->Complete(GoogleSucceeded()); });
        world.Step();
        Identity::SignInResult result;
        result.status = status;
        result.error = "credential rejected";
        FromServiceThread([&] { identity->pendingSignIns.back()(result); });
        world.Step();
    }
    EXPECT_EQ(callbacks, (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt}));
    EXPECT_TRUE(identity->pendingTokens.empty());
}

TEST_F(Vornic_SignInTest, AFailedTokenRequestEndsWithoutACallback) {
    Ready();
    SignInUpToTheTokenRequest();
    FromServiceThread([this] {
        identity->pendingTokens.at(0)(Identity::TokenResult{std::nullopt, "expired"});
    });
    world.Step();
    EXPECT_TRUE(callbacks.empty());
}

TEST_F(Vornic_SignInTest, AnUnavailableIdentityServiceIsLoggedAndStaysNotReady) {
    Vornic_SignIn::Instance().InitSignIn();
    FromServiceThread(
        [this] { identity->pendingChecks.at(0)(Identity::DependencyStatus::UnavailableMissing); });
    world.Step();
    EXPECT_FALSE(Vornic_SignIn::IsInitialized);
    EXPECT_TRUE(world.Logged("UnavailableMissing"));
}

TEST_F(Vornic_SignInTest, SignOutAlwaysRaisesTheChange) {
    Vornic_SignIn::Instance().SignOut();
    EXPECT_EQ(changes, (std::vector<bool>{false}));
    EXPECT_EQ(google->calls, (std::vector<std::string>{"signout"}));
    EXPECT_EQ(identity->calls, (std::vector<std::string>{"signout"}));
    EXPECT_FALSE(Vornic_SignIn::Instance().IsSignedIn());
}

TEST_F(Vornic_SignInTest, TheOtherSignInFormsUseTheirConfigurations) {
    auto& signIn = Vornic_SignIn::Instance();
    signIn.OnSignInSilently();
    signIn.OnGamesSignIn();
    signIn.OnDisconnect();
    EXPECT_EQ(google->calls, (std::vector<std::string>{"silent", "signin", "disconnect"}));
    ASSERT_EQ(google->configurations.size(), 2u);
    EXPECT_TRUE(google->configurations[0].requestIdToken);
    EXPECT_TRUE(google->configurations[1].useGameSignIn);
    EXPECT_FALSE(google->configurations[1].requestIdToken);
}

TEST_F(Vornic_SignInTest, ACompletionForAComponentThatIsGoneIsDropped) {
    Ready();
    StartSignIn();
    Vornic_SignIn::Instance().GetSceneObject().Destroy();
    world.Step();
    EXPECT_FALSE(Vornic_SignIn::IsInstantiated());
    FromServiceThread([this] { google->Complete(GoogleSucceeded()); });
    world.Step();
    EXPECT_FALSE(Vornic_SignIn::SignedIn);
    EXPECT_TRUE(callbacks.empty());
}

TEST_F(Vornic_SignInTest, TheLocalServicesReportACancelledSignIn) {
    platform::GoogleSignIn::Install(nullptr);
    platform::IdentityService::Install(nullptr);
    Vornic_SignIn::Instance().InitSignIn();
    world.Step();
    EXPECT_TRUE(Vornic_SignIn::IsInitialized);
    StartSignIn();
    world.Step();
    EXPECT_FALSE(Vornic_SignIn::SignedIn);
    EXPECT_TRUE(callbacks.empty());
}

TEST_F(Vornic_SignInTest, TheWebClientIdIsABuildSetting) {
    UseBuildSettings({{"GOOGLE_WEB_CLIENT_ID", "web-client-from-build"}});
    auto& signIn = Vornic_SignIn::Instance();
    EXPECT_EQ(signIn.webClientId, "web-client-from-build");
    signIn.InitSignIn();
    StartSignIn();
    ASSERT_EQ(google->configurations.size(), 1u);
    EXPECT_EQ(google->configurations[0].webClientId, "web-client-from-build");
    EXPECT_TRUE(google->configurations[0].requestIdToken);
    EXPECT_FALSE(google->configurations[0].useGameSignIn);
}

} // namespace
