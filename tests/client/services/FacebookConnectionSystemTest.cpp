/*
 * Runs the account link from the network login through the check and link calls to the session,
 * the saved token and the new login. A fake network records what is asked of it, and tests
 * complete its calls from another thread; the answers take effect only when the world steps. A
 * typical test sets the server replies, calls FacebookConnect, then NetworkLogsIn, then Settle,
 * and reads the outcome last. Others hand a reply straight to the link or use the network module
 * alone. The counter done shows how often the link reported its end.
 */
#include "client/services/FacebookConnectionSystem.h"
#include "core/services/Vornic_FBModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/services/SocialNetwork.h"
#include "tests/client/social/SocialTestSupport.h"
#include "tests/core/DebugSwitch.h"
#include "ui/sound/SoundManager.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using namespace Quorvela;
using Link = FacebookConnectionSystem;
using platform::Json;

namespace {

constexpr char kNetworkToken[] = "EAAG-network-token-5522";
constexpr char kOtherLoginToken[] = "d0d0c1ab-0000-4000-8000-0000000000ff";

struct FacebookConnectionSystemTest : social_test::SocialTest {
    // This is the same object that gets installed as the network, so flags changed here later,
    // such as initialized or implemented, reach the code under test.
    std::shared_ptr<platform::FakeSocialNetwork> network = std::make_shared<platform::FakeSocialNetwork>();
    int done = 0;

    FacebookConnectionSystemTest() {
        platform::SocialNetwork::Install(network);
        LogIn(100001);
        Link::onFacebookDone = [this] { ++done; };
        network->initialized = true;
    }

    // Joining the thread means the answer has been handed over by the time this returns, so a
    // single Step can then deliver it. An exception escaping from the work would end the whole
    // test program.
    static void FromServiceThread(const std::function<void()>& work) { std::thread(work).join(); }

    // The player logs in to the network: the service answers on its own thread.
    void NetworkLogsIn() {
        // The access token has to be in place before the login completes, because a login that
        // succeeds without one is reported as failed. A login must already be pending, so
        // FacebookConnect comes first.
        network->accessToken =
            platform::SocialNetwork::AccessToken{kNetworkToken, "fb-user-1", {"public_profile"}};
        FromServiceThread([this] { network->CompleteLogin({false, "", R"({"access_token":"..."})"}); });
        world.Step();
    }
    void AnswerLink(const Json& data) {
        AnswerPost("user/connect-facebook", 200, Json{{"data", data}, {"error", nullptr}}.dump());
    }
    void AnswerCheck(const Json& data) {
        AnswerPost("public/get-facebook-user", 200, Json{{"data", data}, {"error", nullptr}}.dump());
    }
    static Json Side(std::int64_t userId, const char* club) {
        return {{"user_id", userId},
                {"club", {{"id", userId + 1}, {"name", club}, {"franchise_id", 3}, {"manager_name", "M"}}},
                {"user_created", 1700000000},
                {"credits", 120},
                {"players", Json::array()}};
    }
    // The "new" side is user 200001 and the "old" side is 100001, the user the fixture logs in.
    // Leaving "old" out gives an incomplete pair, which cannot open the chooser.
    static Json Clubs(bool withOld) {
        Json clubs = {{"new", Side(200001, "New FC")}};
        if (withOld)
            clubs["old"] = Side(100001, "Old FC");
        return clubs;
    }
};

// The session holds no network id yet, so the check call is skipped and the link call follows the
// login directly. One new login starts after the link even though the user stays the same.
TEST_F(FacebookConnectionSystemTest, AUserWithoutANetworkIdLinksAtOnce) {
    SoundManager::RegisterTemplate();
    auto* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    // Starting from full volume makes the drop to 0.08 further down visible as the work of the
    // fade.
    sound->musicSource->SetVolume(1);
    AnswerLink({{"success", true}, {"same_user", true}, {"fbid", "10000000000099"}});
    Link::FacebookConnect();
    EXPECT_EQ(network->calls, (std::vector<std::string>{"login"}));
    EXPECT_EQ(network->requestedPermissions, (std::vector<std::string>{"public_profile"}));
    NetworkLogsIn();
    Settle();
    EXPECT_TRUE(Sent("public/get-facebook-user").empty());
    const auto links = Sent("user/connect-facebook");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(FieldOf(links[0], "facebook_token"), kNetworkToken);
    EXPECT_EQ(Link::provisionalToken, kNetworkToken);
    EXPECT_EQ(Session().FacebookToken, kNetworkToken);
    EXPECT_EQ(Session().FACEBOOK_ID(), "10000000000099");
    EXPECT_EQ(Session().ApiToken, core_test::kToken); // same user: the device keeps its token
    EXPECT_EQ(SavedLoginToken(), "");
    EXPECT_EQ(LoginsStarted(), 1u);
    // The music fades to 0.08 over a second.
    world.Advance(1.1);
    EXPECT_NEAR(sound->musicSource->Volume(), 0.08f, 1e-3);
    EXPECT_EQ(done, 1);
    EXPECT_NE(std::find(network->calls.begin(), network->calls.end(), "activate"), network->calls.end());
}

// Connect gets no further than init at first. The login request then follows by itself once the
// init answer is delivered, without a second call to FacebookConnect.
TEST_F(FacebookConnectionSystemTest, AnUninitialisedNetworkIsStartedFirst) {
    network->initialized = false;
    Link::FacebookConnect();
    EXPECT_EQ(network->calls, (std::vector<std::string>{"init"}));
    FromServiceThread([this] { network->CompleteInit(); });
    world.Step();
    EXPECT_EQ(network->calls, (std::vector<std::string>{"init", "login"}));
}

// A stored network id makes the link ask the server first who owns the network token. The reply
// names 100001, the logged-in user, so the link call goes out as well.
TEST_F(FacebookConnectionSystemTest, ALinkedUserIsCheckedAgainstTheNetworkAccount) {
    Session().SetFacebookId("10000000000001");
    AnswerCheck({{"name", "Dev Manager"}, {"user_id", 100001}});
    AnswerLink({{"success", true}});
    Link::FacebookConnect();
    NetworkLogsIn();
    Settle();
    const auto checks = Sent("public/get-facebook-user");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(FieldOf(checks[0], "facebook_token"), kNetworkToken);
    EXPECT_EQ(Sent("user/connect-facebook").size(), 1u);
}

// Two replies lead to the log-out: one naming user 100003 instead of 100001, and one naming no
// user at all. No link call is sent, and done stays 0, so the listener does not hear of this
// ending.
TEST_F(FacebookConnectionSystemTest, ANetworkAccountOfAnotherUserEndsWithALogOut) {
    Session().SetFacebookId("10000000000001");
    for (const Json& data : {Json{{"name", "Other"}, {"user_id", 100003}}, Json::object()}) {
        SCOPED_TRACE(data.dump());
        http->ClearRequests();
        network->calls.clear();
        AnswerCheck(data);
        Link::FacebookConnect();
        NetworkLogsIn();
        Settle();
        EXPECT_TRUE(Sent("user/connect-facebook").empty());
        EXPECT_EQ(network->calls.back(), "logout");
    }
    EXPECT_EQ(done, 0);
}

// A reply for another user that brings a token moves the device to that account: the token
// replaces the session's own, is saved, and one new login starts.
TEST_F(FacebookConnectionSystemTest, AnotherAccountsTokenTakesOverAndIsSaved) {
    AnswerLink(
        {{"success", true}, {"same_user", false}, {"token", kOtherLoginToken}, {"fbid", "10000000000001"}});
    Link::FacebookConnect();
    NetworkLogsIn();
    Settle();
    EXPECT_EQ(Session().ApiToken, kOtherLoginToken);
    EXPECT_EQ(SavedLoginToken(), kOtherLoginToken);
    EXPECT_EQ(LoginsStarted(), 1u);
    EXPECT_EQ(done, 1);
}

// With no token there is no account to move to, so the session's token stays and nothing is saved.
// The link still ends with done at 1 and leaves a line in the log.
TEST_F(FacebookConnectionSystemTest, AnotherAccountWithoutATokenKeepsTheDevicesToken) {
    AnswerLink({{"success", true}, {"same_user", false}});
    Link::FacebookConnect();
    NetworkLogsIn();
    Settle();
    EXPECT_EQ(Session().ApiToken, core_test::kToken);
    EXPECT_EQ(SavedLoginToken(), "");
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(world.Logged("the server named another account but gave no token"));
}

TEST_F(FacebookConnectionSystemTest, TwoClubsOpenTheChooserOnlyWithBothClubsAndANetworkLogin) {
    AnswerLink({{"success", false}, {"double_clubs", Clubs(true)}});
    PageManager::ShowLoadingOverlay();
    Link::FacebookConnect();
    NetworkLogsIn();
    Settle();
    world.Advance(0.5);
    ASSERT_NE(Chooser(), nullptr);
    EXPECT_EQ(Chooser()->Type(), SelectClub_ModalContent::MultipleTeamsModalType::FACEBOOK);
    EXPECT_EQ(Chooser()->userIdOld, 100001);
    EXPECT_EQ(Chooser()->userIdNew, 200001);
    EXPECT_TRUE(Sent(SelectClub_ModalContent::SELECT_FACEBOOK_CALL).empty()); // waits for a tap
    EXPECT_FALSE(screens->LoadingShownAfterFade(world));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(LoginsStarted(), 0u);

    // The first chooser has to be gone, fade included, or the null check further down would find
    // it instead of a new one.
    ModalManager::Instance()->Hide();
    world.Advance(0.5);
    Session().FacebookToken.clear(); // no network login on the device any more
    PageManager::ShowLoadingOverlay();
    // The reply goes straight to the handler because a full connect would log in again and put the
    // network token back into the session.
    Link::OnGetDoubleUsers(Json{{"data", {{"double_clubs", Clubs(true)}}}});
    world.Advance(0.5);
    EXPECT_EQ(Chooser(), nullptr);
    EXPECT_FALSE(screens->LoadingShownAfterFade(world));
    EXPECT_EQ(done, 0);
}

TEST_F(FacebookConnectionSystemTest, RepliesThatEndTheLinkRaiseDone) {
    struct Case {
        Json reply;
        // Works as a yes or no: 1 expects the loading overlay to go, 0 expects the link to leave
        // it up. The one row that takes it down is the one with double_clubs; done is raised for
        // all of them.
        int overlayHides;
    };
    const std::vector<Case> cases = {
        {Json{{"data", {{"success", false}, {"double_clubs", Clubs(false)}}}}, 1}, // no "old"
        {Json{{"data", {{"success", false}}}}, 0},
        {Json{{"data", Json::object()}}, 0},
        {Json{{"data", nullptr}}, 0},
        {Json::object(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        done = 0;
        PageManager::ShowLoadingOverlay();
        Link::OnGetFBTeamToken(c.reply);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(screens->LoadingShownAfterFade(world), c.overlayHides == 0);
        PageManager::HideLoadingOverlay();
        world.Advance(0.5);
    }
    EXPECT_EQ(Chooser(), nullptr);
    EXPECT_EQ(LoginsStarted(), 0u);
}

// The failed call leaves done at 0, so a listener cannot rely on it to learn that a link attempt
// is over.
TEST_F(FacebookConnectionSystemTest, AFailedLinkIsLeftToTheApplicationWideHandling) {
    AnswerPost("user/connect-facebook", 500, "");
    Link::FacebookConnect();
    NetworkLogsIn();
    Settle();
    EXPECT_EQ(Sent("user/connect-facebook").size(), 1u); // never re-sent
    EXPECT_EQ(done, 0);
}

TEST_F(FacebookConnectionSystemTest, ACancelledOrFailedNetworkLoginEndsSilently) {
    int loggedIn = 0, failed = 0;
    auto& module = Vornic_FBModule::Shared();
    module.OnFBLogIn = [&](const std::string&) { ++loggedIn; };
    module.OnFBLoginFail = [&] { ++failed; };
    // The results are a cancelled login, a denied one, and one with neither a cancel nor an error.
    // The last fails too, because the fake network was never given an access token.
    for (const platform::SocialNetwork::Result& result :
         {platform::SocialNetwork::Result{true, "", ""}, platform::SocialNetwork::Result{false, "denied", ""},
          platform::SocialNetwork::Result{false, "", ""}}) {
        module.Vornic_FBLogin();
        FromServiceThread([&] { network->CompleteLogin(result); });
        world.Step();
    }
    EXPECT_EQ(loggedIn, 0);
    EXPECT_EQ(failed, 3); // each ending without a token is reported
    EXPECT_EQ(std::count(network->calls.begin(), network->calls.end(), "activate"), 0);
}

TEST_F(FacebookConnectionSystemTest, ALoginWithoutAnAccessTokenLinksNothing) {
    int loggedIn = 0, failed = 0;
    auto& module = Vornic_FBModule::Shared();
    module.OnFBLogIn = [&](const std::string&) { ++loggedIn; };
    module.OnFBLoginFail = [&] { ++failed; };
    module.Vornic_FBLogin();
    // There is no error and the raw result is not empty, yet the login fails: the network's access
    // token decides, not the text of the result.
    FromServiceThread([&] { network->CompleteLogin({false, "", "{}"}); });
    world.Step();
    EXPECT_EQ(loggedIn, 0);
    EXPECT_EQ(failed, 1);
}

// The network id stays in the session and no request is sent, so the link on the server is
// untouched. A later connect would therefore go through the ownership check again.
TEST_F(FacebookConnectionSystemTest, DisconnectForgetsTheNetworkLoginOnThisDeviceOnly) {
    Session().SetFacebookId("10000000000001");
    Session().FacebookToken = kNetworkToken;
    Link::FacebookDisconnect();
    EXPECT_EQ(network->calls, (std::vector<std::string>{"logout"}));
    EXPECT_TRUE(Session().FacebookToken.empty());
    EXPECT_EQ(Session().FACEBOOK_ID(), "10000000000001");
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(FacebookConnectionSystemTest, NetworkTokensStayOutOfTheLog) {
    core_test::SetDebug(true);
    core_test::SetApi(core_test::kApi);
    Vornic_FBModule::DEBUG = true;
    Session().SetFacebookId("10000000000001");
    AnswerCheck({{"user_id", 100001}});
    AnswerLink({{"success", true}});
    Link::FacebookConnect();
    NetworkLogsIn();
    Settle();
    ASSERT_EQ(Sent("user/connect-facebook").size(), 1u);
    // Shows that debug logging was on and wrote something; without this, the two checks below
    // would also pass on an empty log.
    EXPECT_TRUE(LogsContain("Vornic_FB:"));
    EXPECT_FALSE(LogsContain(kNetworkToken));
    EXPECT_FALSE(LogsContain("fb-user-1"));
}

TEST_F(FacebookConnectionSystemTest, APlatformWithoutTheNetworkSaysSo) {
    network->initialized = false;
    network->implemented = false;
    int noNetwork = 0;
    auto& module = Vornic_FBModule::Shared();
    module.OnFBInitNoToken = [&] { ++noNetwork; };
    module.Vornic_FBInitialize();
    EXPECT_EQ(noNetwork, 1);
}

TEST_F(FacebookConnectionSystemTest, TheNetworksScreenStopsTheGameTime) {
    Vornic_FBModule::Shared().Vornic_FBInitialize();
    // The hide callback is handed to the network only when an init really starts, so the network
    // must be marked as uninitialised before the second call.
    ASSERT_TRUE(network->hideGame == nullptr); // already initialised: nothing happens
    network->initialized = false;
    Vornic_FBModule::Shared().Vornic_FBInitialize();
    // The argument says whether the game is visible: false stops the time scale at 0, and true
    // sets it back to 1.
    FromServiceThread([this] { network->hideGame(false); });
    world.Step();
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    FromServiceThread([this] { network->hideGame(true); });
    world.Step();
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
}

TEST_F(FacebookConnectionSystemTest, GiftAndChallengeRequestsCarryTheirTextsAndTheGiftId) {
    auto& module = Vornic_FBModule::Shared();
    network->initialized = false;
    // The init is never completed here, yet the requests still reach the network. The second
    // argument comes back as the objectId of the gift request.
    module.Vornic_FBInitialize("", "gift-7");
    std::vector<std::string> answers;
    module.Vornic_FBGiftRequest({"f1", "f2"}, [&](const auto& r) { answers.push_back(r.rawResult); });
    module.Vornic_FBChallangeRequest({"f3"}, nullptr);
    module.Vornic_FBFriendsRequest({"f4"}, "Join my league", nullptr);
    ASSERT_EQ(network->requests.size(), 3u);
    EXPECT_EQ(network->requests[0].actionType, "send");
    EXPECT_EQ(network->requests[0].objectId, "gift-7");
    EXPECT_EQ(network->requests[0].recipients, (std::vector<std::string>{"f1", "f2"}));
    EXPECT_TRUE(network->requests[0].title);
    EXPECT_FALSE(network->requests[1].actionType);
    EXPECT_TRUE(network->requests[1].title);
    EXPECT_EQ(network->requests[2].message, "Join my league");
    FromServiceThread([this] { network->pendingRequests[0]({false, "", "request-1"}); });
    world.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"request-1"}));
}

TEST_F(FacebookConnectionSystemTest, FailuresOfTheNetworkAndOfTheListenerStayInsideTheLink) {
    struct BrokenNetwork : platform::FakeSocialNetwork {
        // Each override breaks one path: FacebookConnect runs into IsInitialized and
        // FacebookDisconnect into LogOut. Neither exception may reach the caller, and each message
        // has to end up in the log.
        bool IsInitialized() const override { throw std::runtime_error("network sdk broken"); }
        void LogOut() override { throw std::runtime_error("network sdk broken"); }
    };
    platform::SocialNetwork::Install(std::make_shared<BrokenNetwork>());
    Link::onFacebookDone = [] { throw std::runtime_error("settings screen broken"); };
    Session().FacebookToken = kNetworkToken;
    EXPECT_NO_THROW(Link::FacebookConnect());
    EXPECT_NO_THROW(Link::FacebookDisconnect());
    EXPECT_TRUE(world.Logged("network sdk broken"));
    EXPECT_TRUE(world.Logged("settings screen broken"));
    EXPECT_FALSE(Vornic_FBModule::Shared().CheckAccessToken());
}

} // namespace
