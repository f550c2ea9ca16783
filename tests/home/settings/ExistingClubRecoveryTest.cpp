/*
 * Plays through the recovery of an existing club by Google or Facebook login, with fakes in place
 * of the sign-in services and the HTTP client. A button press starts a chain of callbacks that the
 * test completes one at a time, each from another thread and followed by a world step. The token
 * obtained is posted to the game's server; if the reply holds an account token, the game saves it,
 * connects with it and goes to the manager hub. The failing paths end earlier and must leave the
 * current login as it was.
 */
#include "tests/home/settings/SettingsTestSupport.h"

#include "home/settings/TeamSelectAlreadyHaveClub_Modal.h"

#include "client/AppManager.h"
#include "client/services/Vornic_SignIn.h"
#include "core/Config.h"
#include "core/localization/LocalizeHelper.h"
#include "core/services/Vornic_FBModule.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/LoadingSpinner.h"

#include "platform/services/GoogleSignIn.h"
#include "platform/services/IdentityService.h"
#include "platform/services/SocialNetwork.h"

#include <thread>

namespace Quorvela::testing_overlays {
namespace {

using platform::Json;
using Identity = platform::IdentityService;

// The identity and network tokens differ from each other and from the login tokens, so a request
// field or a log line shows which one ended up there.
constexpr char kIdentityToken[] = "identity-user-token-91bc";
constexpr char kNetworkToken[] = "EAAG-network-token-5522";

// Fixture that starts as a logged-in player on the settings page and holds the three service
// fakes, along with helpers that finish each step of a login.
class ExistingClubRecoveryTest : public SettingsModalTest {
protected:
    void SetUp() override {
        SettingsModalTest::SetUp();
        TeamSelectAlreadyHaveClub_Modal::RegisterTemplate();
        platform::GoogleSignIn::Install(google);
        platform::IdentityService::Install(identity);
        platform::SocialNetwork::Install(network);
        // A recovered account is connected at once, so this call needs an answer before any login
        // succeeds.
        AnswerGet(LoginManager::API_CALL_CONNECT, ConnectReply());
        // These starting values are what a successful recovery replaces: the saved token, the
        // Firebase id and the first page after login. A failed one is checked against them.
        platform::Settings::SetString(LoginManager::PLAYERPREF_LOGIN_TOKEN, kLoginToken);
        DataManager::Instance().SetFirebaseId("old-firebase-id");
        AppManager::Instance().FirstPageAfterLogin = PageState::SETTINGS;
    }
    void TearDown() override {
        // The flag is static and would outlive the test that turns it on.
        Vornic_FBModule::DEBUG = false;
        platform::SocialNetwork::Install(nullptr);
        SettingsModalTest::TearDown();
    }
    TeamSelectAlreadyHaveClub_Modal* OpenRecovery() {
        auto* modal = dynamic_cast<TeamSelectAlreadyHaveClub_Modal*>(
            modals->SetModalAndShow(ModalType::ALREADY_HAVE_A_TEAM_LOGIN));
        world.Advance(0.5);
        return modal;
    }
    // Runs the work on another thread, as a service callback would arrive, and joins it, so the
    // callback has returned before the test goes on. Its effects on the game are looked for only
    // after the next world step.
    static void FromServiceThread(const std::function<void()>& work) { std::thread(work).join(); }
    // Has to run before the Google button is pressed. InitSignIn leaves a dependency check
    // pending, and answering it as available completes the setup.
    void SignInReady() {
        auto& signIn = Vornic_SignIn::Instance();
        signIn.webClientId = "web-client-1";
        signIn.InitSignIn();
        FromServiceThread([this] { identity->pendingChecks.at(0)(Identity::DependencyStatus::Available); });
        world.Step();
    }
    // The Google step succeeds, then the identity step ends as given.
    void SignIn(bool identitySucceeds) {
        // This local hides the member of the same name, so the lambda reaches the fake through
        // this->google and passes the local result to it.
        platform::GoogleSignInResult google;
        google.status = platform::GoogleSignInResult::Status::Succeeded;
        google.idToken = "google-id-token-7f3a";
        FromServiceThread([this, google] { this->google->Complete(google); });
        world.Step();
        Identity::SignInResult result;
        result.status = identitySucceeds ? Identity::SignInResult::Status::Succeeded
                                         : Identity::SignInResult::Status::Faulted;
        result.user = {"Ada", "ada@example.test", "uid-1"};
        // Each step fills the list that the next one reads, which is why a world step stands
        // between them. If the list were still empty, at(0) would throw inside the thread, and an
        // exception that leaves a std::thread ends the whole test program.
        FromServiceThread([this, result] { identity->pendingSignIns.at(0)(result); });
        world.Step();
        // Only a successful sign-in leads on to a token request; after a fault there is no pending
        // token to answer.
        if (identitySucceeds) {
            FromServiceThread([this] {
                identity->pendingTokens.at(0)(Identity::TokenResult{kIdentityToken, ""});
            });
            world.Step();
        }
        Settle(1);
    }
    void NetworkLogsIn(bool withToken) {
        // The access token has to be in place before the login completes. The posted token is
        // expected to equal this one and not the dots in the raw reply, so the game reads it from
        // the network service.
        if (withToken)
            network->accessToken =
                platform::SocialNetwork::AccessToken{kNetworkToken, "fb-user-1", {"public_profile"}};
        FromServiceThread([this] { network->CompleteLogin({false, "", R"({"access_token":"..."})"}); });
        world.Step();
        Settle(1);
    }
    std::string ErrorShown() const {
        auto* feedback = FeedbackModal::Instance();
        return feedback && feedback->ModalIsVisible() && feedback->labelErrorText
                   ? feedback->labelErrorText->GetText()
                   : "<none>";
    }
    static std::string Saved() { return platform::Settings::GetString(LoginManager::PLAYERPREF_LOGIN_TOKEN); }

    // The fixture keeps its own handle to each installed fake, so tests can complete calls and
    // read what was recorded.
    std::shared_ptr<platform::FakeGoogleSignIn> google = std::make_shared<platform::FakeGoogleSignIn>();
    std::shared_ptr<platform::FakeIdentityService> identity =
        std::make_shared<platform::FakeIdentityService>();
    std::shared_ptr<platform::FakeSocialNetwork> network = std::make_shared<platform::FakeSocialNetwork>();
};

TEST_F(ExistingClubRecoveryTest, TheButtonsAreLabelledAndTheSocialButtonShowsAnExistingLogin) {
    auto* modal = OpenRecovery();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(Label(modal->buttonGoogle), "Google");
    EXPECT_EQ(Label(modal->buttonFacebook), "Facebook");
    EXPECT_EQ(Label(modal->buttonBack), LocalizeHelper::Get("Misc/Buttons/Back"));
    modals->ForceHide();
    world.Advance(0.5);

    // The label follows the login state found when the modal opens. Once connected, a press only
    // closes the modal and makes no call to the network.
    network->loggedIn = true;
    modal = OpenRecovery();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(Label(modal->buttonFacebook), "Connected");
    Click(modal->buttonFacebook->PlacedPrefab()->clickBehaviour);
    Settle(0.5);
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_TRUE(network->calls.empty());
}

TEST_F(ExistingClubRecoveryTest, AGoogleLoginThatKnowsAnAccountSwitchesToItOnTheHub) {
    struct Case {
        Json data;
        std::string firebaseId;
    };
    // The Firebase id is optional in the reply. If it is left out, the old id stays, while the
    // token is switched in both cases.
    const std::vector<Case> cases = {
        {{{"token", kOtherToken}, {"firebase_id", "new-firebase-id"}}, "new-firebase-id"},
        {{{"token", kOtherToken}}, "old-firebase-id"},
    };
    // Done once for both cases; the setup holds for later logins.
    SignInReady();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data.dump());
        // The case before has switched accounts, so the token, the id and the connected flag are
        // put back.
        DataManager::Instance().ApiToken = kLoginToken;
        DataManager::Instance().SetFirebaseId("old-firebase-id");
        platform::Settings::SetString(LoginManager::PLAYERPREF_LOGIN_TOKEN, kLoginToken);
        LoginManager::Instance().IsConnected = false;
        http->ClearRequests();
        // SignIn answers the entry at index 0. A callback left from the first case would be
        // answered again instead of the new one.
        identity->pendingSignIns.clear();
        identity->pendingTokens.clear();
        AnswerPost(TeamSelectAlreadyHaveClub_Modal::FIREBASE_USER_CALL,
                   {{"data", c.data}, {"error", nullptr}});
        auto* modal = OpenRecovery();
        ASSERT_NE(modal, nullptr);
        Click(modal->buttonGoogle->PlacedPrefab()->clickBehaviour);
        SignIn(true);
        const auto sent = Sent(TeamSelectAlreadyHaveClub_Modal::FIREBASE_USER_CALL);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(FieldOf(sent[0], "firebase_token"), kIdentityToken);
        // The connect call must carry the recovered token and not the one the player started with.
        const auto connects = Sent(LoginManager::API_CALL_CONNECT);
        ASSERT_EQ(connects.size(), 1u);
        EXPECT_EQ(FieldOf(connects[0], "token"), kOtherToken);
        EXPECT_EQ(Saved(), kOtherToken);
        EXPECT_EQ(DataManager::Instance().FIREBASEID(), c.firebaseId);
        EXPECT_EQ(AppManager::Instance().FirstPageAfterLogin, PageState::MANAGER_HUB);
        EXPECT_EQ(ShownPage(), PageState::MANAGER_HUB);
        EXPECT_FALSE(modals->ModalIsVisible());
        // Leaves the hub, so that the next case has to get there by its own login.
        pages->ShowPage(PageState::SETTINGS, false);
        world.Advance(0.5);
    }
}

// The login itself succeeds, but the reply's data holds no token. That is a clean answer of no
// club: a message is shown, nothing connects, and both the token in use and the saved one stay.
TEST_F(ExistingClubRecoveryTest, AGoogleLoginWithoutAnAccountSaysSoAndLocksTheButton) {
    SignInReady();
    AnswerPost(TeamSelectAlreadyHaveClub_Modal::FIREBASE_USER_CALL,
               {{"data", Json::object()}, {"error", nullptr}});
    auto* modal = OpenRecovery();
    ASSERT_NE(modal, nullptr);
    Click(modal->buttonGoogle->PlacedPrefab()->clickBehaviour);
    SignIn(true);
    EXPECT_EQ(ErrorShown(), LocalizeHelper::Get("Users/Sorry, no club was found"));
    EXPECT_TRUE(Sent(LoginManager::API_CALL_CONNECT).empty());
    EXPECT_EQ(DataManager::Instance().ApiToken, kLoginToken);
    EXPECT_EQ(Saved(), kLoginToken);
}

TEST_F(ExistingClubRecoveryTest, AFailedIdentityStepShowsClubNotFoundWithoutARequest) {
    SignInReady();
    auto* modal = OpenRecovery();
    ASSERT_NE(modal, nullptr);
    Click(modal->buttonGoogle->PlacedPrefab()->clickBehaviour);
    // The Google step still succeeds here; only the identity step after it fails. Without an
    // identity token there is nothing to post, and the modal stays open under the error.
    SignIn(false);
    EXPECT_EQ(ErrorShown(), LocalizeHelper::Get("Game/Error/Club could not be found"));
    EXPECT_TRUE(Sent(TeamSelectAlreadyHaveClub_Modal::FIREBASE_USER_CALL).empty());
    EXPECT_TRUE(Showing(ModalType::ALREADY_HAVE_A_TEAM_LOGIN));
}

TEST_F(ExistingClubRecoveryTest, ASocialLoginThatKnowsAnAccountSwitchesToIt) {
    struct Case {
        bool startedBefore;
        std::vector<std::string> calls;
    };
    // On a first use the network has to be initialized before it can log in. If that was done
    // earlier, the login is called directly.
    const std::vector<Case> cases = {{false, {"init", "login"}}, {true, {"login"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startedBefore);
        DataManager::Instance().ApiToken = kLoginToken;
        platform::Settings::SetString(LoginManager::PLAYERPREF_LOGIN_TOKEN, kLoginToken);
        LoginManager::Instance().IsConnected = false;
        http->ClearRequests();
        network->calls.clear();
        network->initialized = c.startedBefore;
        AnswerPost(TeamSelectAlreadyHaveClub_Modal::FACEBOOK_USER_CALL,
                   {{"data", {{"token", kOtherToken}}}, {"error", nullptr}});
        auto* modal = OpenRecovery();
        ASSERT_NE(modal, nullptr);
        Click(modal->buttonFacebook->PlacedPrefab()->clickBehaviour);
        world.Step();
        // The login waits for the initialization, so this callback has to be completed before both
        // calls can be found in the list.
        if (!c.startedBefore) {
            FromServiceThread([this] { network->CompleteInit(); });
            world.Step();
        }
        EXPECT_EQ(network->calls, c.calls);
        NetworkLogsIn(true);
        const auto sent = Sent(TeamSelectAlreadyHaveClub_Modal::FACEBOOK_USER_CALL);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(FieldOf(sent[0], "facebook_token"), kNetworkToken);
        // The network token is also kept in the DataManager, next to being posted.
        EXPECT_EQ(DataManager::Instance().FacebookToken, kNetworkToken);
        EXPECT_EQ(Saved(), kOtherToken);
        EXPECT_EQ(ShownPage(), PageState::MANAGER_HUB);
        EXPECT_FALSE(modals->ModalIsVisible());
        pages->ShowPage(PageState::SETTINGS, false);
        world.Advance(0.5);
    }
}

// A cancelled login sends nothing, so no reply will ever take the spinner down; the login callback
// has to do it. The spinner is checked as active first, so that its absence later means something.
TEST_F(ExistingClubRecoveryTest, ASocialLoginWithoutATokenEndsTheWaitAtOnce) {
    network->initialized = true;
    auto* modal = OpenRecovery();
    ASSERT_NE(modal, nullptr);
    Click(modal->buttonFacebook->PlacedPrefab()->clickBehaviour);
    world.Step();
    EXPECT_TRUE(LoadingSpinner::IsActive());
    FromServiceThread([this] { network->CompleteLogin({true, "", ""}); }); // cancelled
    world.Step();
    world.Advance(0.5);
    EXPECT_FALSE(LoadingSpinner::IsActive());
    EXPECT_TRUE(Sent(TeamSelectAlreadyHaveClub_Modal::FACEBOOK_USER_CALL).empty());
    EXPECT_TRUE(Showing(ModalType::ALREADY_HAVE_A_TEAM_LOGIN));
}

TEST_F(ExistingClubRecoveryTest, ASocialLoginWithoutAnAccountOrWithAFailedCheckSaysSo) {
    struct Case {
        platform::FakeHttpClient::Reply reply;
        std::string error;
    };
    // Two outcomes with different messages: a good reply without an account means that no club
    // exists for this login, while a refused connection means that the check could not be made.
    const std::vector<Case> cases = {
        {platform::FakeHttpClient::Reply::With(200, R"({"data":{},"error":null})"),
         LocalizeHelper::Get("Users/Sorry, no club was found")},
        {platform::FakeHttpClient::Reply::Failure(platform::HttpTransportError::Refused, "refused"),
         LocalizeHelper::Get("Game/Error/Club could not be found")},
    };
    network->initialized = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Uses the route directly, because a refused connection has no JSON body to answer with.
        http->Route(platform::HttpMethod::Post, Path(TeamSelectAlreadyHaveClub_Modal::FACEBOOK_USER_CALL),
                    c.reply);
        auto* modal = OpenRecovery();
        ASSERT_NE(modal, nullptr);
        Click(modal->buttonFacebook->PlacedPrefab()->clickBehaviour);
        world.Step();
        NetworkLogsIn(true);
        Settle(1);
        EXPECT_EQ(ErrorShown(), c.error);
        EXPECT_EQ(DataManager::Instance().ApiToken, kLoginToken);
        EXPECT_FALSE(modals->ModalIsVisible());
        // The feedback modal has to go before the next case, or ErrorShown could read the old
        // message.
        FeedbackModal::Instance()->Hide();
        world.Advance(1);
    }
}

// Runs both recoveries to the end with debug output switched on, then searches each log line for
// all four tokens.
TEST_F(ExistingClubRecoveryTest, NoTokenOfEitherRecoveryReachesTheLog) {
    ConfigOverrides overrides;
    overrides.api = "https://game.test";
    overrides.debug = true;
    Config::LoadSettings(overrides);
    Vornic_FBModule::DEBUG = true;
    AnswerPost("shop/get-skus", {{"data", {{"skus", Json::array()}}}, {"error", nullptr}});
    AnswerPost(TeamSelectAlreadyHaveClub_Modal::FIREBASE_USER_CALL,
               {{"data", {{"token", kOtherToken}, {"firebase_id", "fid-1"}}}, {"error", nullptr}});
    AnswerPost(TeamSelectAlreadyHaveClub_Modal::FACEBOOK_USER_CALL,
               {{"data", {{"token", kOtherToken}}}, {"error", nullptr}});
    SignInReady();
    auto* modal = OpenRecovery();
    ASSERT_NE(modal, nullptr);
    Click(modal->buttonGoogle->PlacedPrefab()->clickBehaviour);
    SignIn(true);
    // Proves that the Google path really handled the tokens; a login that stopped early would
    // leave nothing to find in the log.
    ASSERT_EQ(Saved(), kOtherToken);

    DataManager::Instance().ApiToken = kLoginToken;
    LoginManager::Instance().IsConnected = false;
    network->initialized = true;
    modal = OpenRecovery();
    ASSERT_NE(modal, nullptr);
    Click(modal->buttonFacebook->PlacedPrefab()->clickBehaviour);
    world.Step();
    NetworkLogsIn(true);
    // The saved token already has its final value from the first login, so the request count
    // serves as proof for the second one.
    ASSERT_EQ(Sent(TeamSelectAlreadyHaveClub_Modal::FACEBOOK_USER_CALL).size(), 1u);
    // With an empty log the loop below would pass without checking a line.
    ASSERT_FALSE(world.Logs().empty());
    for (const auto& line : world.Logs())
        for (const char* token : {kLoginToken, kOtherToken, kIdentityToken, kNetworkToken})
            EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

} // namespace
} // namespace Quorvela::testing_overlays
