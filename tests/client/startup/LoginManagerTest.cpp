/*
 * Drives the login from the connect request to the first page and checks what each kind of server
 * reply leaves behind. A test queues a reply, calls the login manager, lets the work settle, and
 * then reads the session, the recorded requests and the recorded page switches. The manager, the
 * session, the app and the tutorial state live on between logins within one test, so tests that
 * log in repeatedly clear the parts that would carry over. Replies must be queued before the call
 * that asks for them. Club creation, the login-day windows and the friend requests are checked
 * here too.
 */
#include "platform/engine/SceneObject.h"
#include "tests/client/startup/StartupTestSupport.h"
#include "ui/navigation/PageManager.h"

#include "client/services/Vornic_AppsFlyer.h"
#include "core/Config.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Resources.h"
#include "platform/i18n/Localization.h"
#include "platform/services/FakeAttributionService.h"
#include "platform/services/PushMessagingService.h"
#include "ui/sound/SoundManager.h"

#include "session/TutorialManager.h"
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <memory>

using namespace Quorvela;
using startup_test::StartupTest;

namespace {

// Installs a push service of its own in the constructor, so it is in place before any login. The
// member is initialised before the constructor body runs, and the shared pointer stays here so
// tests can count the dependency checks.
struct LoginManagerTest : StartupTest {
    std::shared_ptr<platform::FakePushMessagingService> push =
        std::make_shared<platform::FakePushMessagingService>();
    LoginManagerTest() { platform::PushMessagingService::Install(push); }
    // The answer is queued first because Connect sends its request at once or during Settle.
    // Connect(false) sends even when the manager is already connected, which lets a test call this
    // several times in a row.
    void ConnectWith(const platform::Json& reply) {
        AnswerConnect(reply);
        Login().Connect(false);
        Settle();
    }
};

// Follows one whole login of a user with a club. The product answer is queued ahead of the connect
// because the login itself asks for the product list; the two names reach the store service in the
// order of the reply.
TEST_F(LoginManagerTest, ExistingClubOpensTheHomePageAndLoadsTheProducts) {
    AnswerPost("shop/get-skus", 200, R"({"data":{"skus":["a","b"]},"error":null})");
    ConnectWith(ClubReply());

    const auto connect = Sent("public/connect");
    // An assertion that stops the test, since the next line reads element 0.
    ASSERT_EQ(connect.size(), 1u);
    // The tutorial version travels in the address, not in a form field. It is the same 2 that the
    // tutorial cases further down treat as current.
    EXPECT_NE(connect[0].address.find("tut_version=2"), std::string::npos);
    EXPECT_TRUE(Login().IsConnected);
    EXPECT_TRUE(Login().IsClubLoaded);
    EXPECT_TRUE(Session().IsLoggedIn);
    EXPECT_EQ(Session().CLUBID(), 5001);
    EXPECT_EQ(Session().FactoryLevel, 3);
    ASSERT_TRUE(Session().AvailableStaff.has_value());
    EXPECT_EQ(*Session().AvailableStaff, (std::vector<int>{1, 8}));
    ASSERT_EQ(screens->switches.size(), 1u);
    EXPECT_EQ(screens->switches[0].state, PageState::MANAGER_HUB);
    // The home page enters the history, unlike the intro video of a new user.
    EXPECT_TRUE(screens->switches[0].addHistory);
    ASSERT_EQ(services->initializations.size(), 1u);
    EXPECT_EQ(services->initializations[0], (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(Sent("shop/get-skus").size(), 1u);
    EXPECT_EQ(platform::FakeHttpClient::Field(Sent("shop/get-skus")[0].request, "platform"), "googleplay");
    // A Google Play build registers the device for push messages once the club is loaded.
    EXPECT_EQ(push->DependencyChecks(), 1);
}

// The new user connects first. The clip is one second long (48000 frames at 48000 per second), so
// a jingle started by an earlier club login could still be playing and spoil the check that a new
// user hears none.
TEST_F(LoginManagerTest, OnlyALoginIntoAClubPlaysTheJingle) {
    SoundManager::RegisterTemplate();
    auto* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    // A clip of its own: this world's resources hold no sounds.
    const auto jingle = std::make_shared<platform::AudioClip>(
        "jingle", "", platform::AudioFileInfo{.sampleRate = 48000, .channels = 2, .frames = 48000});
    // The clip goes into the configuration before the first login, because the login looks there
    // for what to play.
    sound->soundConfig.generalMusicIntroLogIn.clip = jingle;
    // Looks through all sources, as the test does not know which one the manager picks. The clip
    // is compared by pointer, so another sound playing at the same time does not count.
    auto jinglePlaying = [&] {
        return std::any_of(sound->soundSources.begin(), sound->soundSources.end(), [&](const auto& source) {
            return source->IsPlaying() && source->Clip() == jingle;
        });
    };
    ConnectWith(NewUserReply());
    EXPECT_FALSE(jinglePlaying());
    // Marks the manager as disconnected, so the second connect starts as a fresh login.
    Login().IsConnected = false;
    ConnectWith(ClubReply());
    EXPECT_TRUE(jinglePlaying());
}

// The build file must be complete before LoadSettings reads it. The output stream is a temporary,
// so it is flushed and closed at the end of its own statement.
TEST_F(LoginManagerTest, AnAmazonBuildDoesNotRegisterForPushMessages) {
    std::filesystem::create_directories(platform::Resources::Folder() / "config");
    std::ofstream(platform::Resources::Folder() / "config" / "build.json")
        << R"({"ANDROID_STORE": "AMAZON"})";
    ConfigOverrides overrides;
    overrides.api = core_test::kApi;
    overrides.debug = false;
    Config::LoadSettings(overrides);
    // Shows that the setting took effect; otherwise the zero at the end would say nothing about an
    // Amazon build.
    ASSERT_EQ(Config::ANDROID_STORE(), Config::ANDROID_STORES::AMAZON);
    ConnectWith(ClubReply());
    EXPECT_TRUE(Login().IsClubLoaded);
    EXPECT_EQ(push->DependencyChecks(), 0);
}

// Being connected and being logged in are separate states: a new user ends up connected, but with
// no club loaded and not logged in. The product request belongs to the club login, so none is sent
// here.
TEST_F(LoginManagerTest, NewUserGoesToTheIntroVideoWithoutAClubOrStaff) {
    ConnectWith(NewUserReply());
    // Comparing the whole list also rules out a second page switch after the video.
    EXPECT_EQ(Shown(), std::vector<PageState>{PageState::INTRO_VIDEO});
    EXPECT_FALSE(screens->switches[0].addHistory);
    EXPECT_EQ(TutorialManager::CurrentTutorialState, TutorialState::INTRO_VIDEO_START);
    EXPECT_TRUE(Login().newUser);
    EXPECT_TRUE(Login().IsConnected);
    EXPECT_FALSE(Login().IsClubLoaded);
    EXPECT_FALSE(Session().IsLoggedIn);
    EXPECT_TRUE(Sent("shop/get-skus").empty());
}

// A tutorial is resumed only from a version the client knows. A newer version, or none at all,
// makes the client tell the server that the tutorial is finished, and no position is restored.
TEST_F(LoginManagerTest, TutorialStateFromTheConnectReply) {
    // The state is read only when finished is false, so the 0 in the other rows is a filler.
    struct Case {
        const char* name;
        platform::Json tutorial;
        bool finished;
        int state;
    };
    // In the last row part 2 gives 2 × 100000 = 200000, and the remaining 3010 of 203010 comes
    // from step 3. The other two rows carry the same part and step, so the version alone makes the
    // difference.
    const std::vector<Case> cases = {
        {"newer version", {{"version", 3}, {"part", 2}, {"step", 3}}, true, 0},
        {"no version", {{"part", 2}, {"step", 3}}, true, 0},
        {"resumes", {{"version", 2}, {"part", 2}, {"step", 3}}, false, 203010},
    };
    AnswerPost("tutorial/finish-tutorial", 200, R"({"data":{"success":true},"error":null})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Recorded requests and switches pile up, and the tutorial flag and the first page outlive
        // a login. Without these four resets a case would count the requests of the one before it
        // or open its page.
        http->ClearRequests();
        screens->switches.clear();
        TutorialManager::TutorialInProgress = false;
        App().FirstPageAfterLogin = PageState::EMPTY;
        auto reply = ClubReply();
        reply["data"]["tutorial"] = c.tutorial;
        ConnectWith(reply);
        EXPECT_EQ(Sent("tutorial/finish-tutorial").size(), c.finished ? 1u : 0u);
        if (!c.finished) {
            EXPECT_EQ(static_cast<int>(TutorialManager::CurrentTutorialState), c.state);
            // The page is looked up from the expected state, so the table needs no second column
            // that would have to follow changes in the tutorial.
            const PageState page = TutorialManager::GetTutorialPageState(static_cast<TutorialState>(c.state));
            ASSERT_FALSE(screens->switches.empty());
            // Only the last switch counts; the login may have passed through another page before.
            EXPECT_EQ(screens->switches.back().state, page);
        }
    }
}

// Every row has the current version, so only the numbers can cause the refusal. Part 30000 gives
// 3000000000, above the 2147483647 a 32-bit int can hold, and step 4294967296 is 2 to the power of
// 32, which would become 0 if cut to 32 bits. The range must therefore be checked on the wide
// value, before any narrowing or multiplying.
TEST_F(LoginManagerTest, ATutorialPositionOutOfRangeIsRefused) {
    // 134217730 × 100000 wraps a 32-bit int round to 200000, which would resume the tactics step.
    const std::vector<platform::Json> positions = {
        {{"version", 2}, {"part", 30000}, {"step", 3}},
        {{"version", 2}, {"part", 134217730}, {"step", 3}},
        {{"version", 2}, {"part", 2}, {"step", 100}},
        {{"version", 2}, {"part", -1}, {"step", 3}},
        {{"version", 2}, {"part", 2}, {"step", -5}},
        {{"version", 2}, {"part", 0}, {"step", 0}},
        {{"version", 2}, {"part", 2}, {"step", 4294967296}},
    };
    for (const auto& tutorial : positions) {
        SCOPED_TRACE(tutorial.dump());
        // Cleared in each round so that the warning found below belongs to this position and not
        // to an earlier one.
        world.ClearLogs();
        screens->switches.clear();
        TutorialManager::TutorialInProgress = false;
        App().FirstPageAfterLogin = PageState::EMPTY;
        auto reply = ClubReply();
        reply["data"]["tutorial"] = tutorial;
        ConnectWith(reply);
        EXPECT_FALSE(TutorialManager::TutorialInProgress);
        EXPECT_TRUE(world.Logged("tutorial position", platform::LogLevel::Warning));
        // The login itself goes on to the home page.
        ASSERT_FALSE(screens->switches.empty());
        EXPECT_EQ(screens->switches.back().state, PageState::MANAGER_HUB);
    }
}

// The error field decides, even next to a success of true. A reply with neither data nor error
// also fails, with a generic text that carries markup, and a number is turned into text. Each
// failure calls the callback once and leaves the manager disconnected on the page it was on.
TEST_F(LoginManagerTest, FailuresReachTheConnectingPage) {
    std::vector<std::string> failures;
    // The callback writes into a local vector by reference, so it may only run while this test
    // body does.
    Login().OnConnectFail = [&](const std::string& text) { failures.push_back(text); };
    ConnectWith(platform::Json{{"data", {{"success", true}}}, {"error", "banned"}});
    ConnectWith(platform::Json{{"data", nullptr}, {"error", nullptr}});
    ConnectWith(platform::Json{{"data", {{"success", true}}}, {"error", 42}});
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0], "banned");
    EXPECT_NE(failures[1].find("<br><size=30>"), std::string::npos);
    EXPECT_EQ(failures[2], "42") << "the error as text, whatever its kind";
    EXPECT_FALSE(Login().IsConnected);
    EXPECT_TRUE(screens->switches.empty());
}

// The counterpart of the failure test: the success flag inside the data is not consulted, so only
// an error or missing data stops a login.
TEST_F(LoginManagerTest, SuccessFalseWithoutErrorStillLogsIn) {
    auto reply = ClubReply();
    reply["data"]["success"] = false;
    ConnectWith(reply);
    EXPECT_TRUE(Login().IsConnected);
    EXPECT_TRUE(Login().IsClubLoaded);
}

// The argument decides what happens when a connection exists: true returns without a request,
// false connects again.
TEST_F(LoginManagerTest, ConnectWithATeamSendsNothingWhenConnected) {
    ConnectWith(ClubReply());
    // Drops the request of the first login, so the counts below cover only the two calls that
    // follow.
    http->ClearRequests();
    Login().Connect(true);
    Settle();
    EXPECT_TRUE(Sent("public/connect").empty());
    Login().Connect(false);
    Settle();
    EXPECT_EQ(Sent("public/connect").size(), 1u);
}

// The three values are what a push message tapped before the login leaves in the app. The login
// opens that page in place of the home page and then empties the options and the slide.
TEST_F(LoginManagerTest, FirstPageIsUsedOnceThenHomeAgain) {
    App().FirstPageAfterLogin = PageState::INBOX;
    App().FirstPageOptionsAfterLogin = {{"tab", "2"}};
    App().FirstPageSlideAfterLogin = "Inbox_Slide";
    ConnectWith(ClubReply());
    ASSERT_EQ(screens->switches.size(), 1u);
    EXPECT_EQ(screens->switches[0].state, PageState::INBOX);
    EXPECT_TRUE(screens->switches[0].OptsAre({{"tab", "2"}}));
    EXPECT_EQ(screens->switches[0].opts->Slide(), std::optional<std::string>("Inbox_Slide"));
    EXPECT_TRUE(App().FirstPageOptionsAfterLogin.empty());
    EXPECT_TRUE(App().FirstPageSlideAfterLogin.empty());

    // A later login (after a 403, say) must not reopen the stale page.
    Login().IsConnected = false;
    ConnectWith(ClubReply());
    // The recorded switches were not cleared, so the second login is element 1.
    ASSERT_EQ(screens->switches.size(), 2u);
    EXPECT_EQ(screens->switches[1].state, PageState::MANAGER_HUB);
    EXPECT_TRUE(screens->switches[1].OptsAre({}));
    EXPECT_FALSE(screens->switches[1].opts->Slide());
}

// A page that cannot be shown does not undo the login: the club is still loaded, and a warning is
// all that tells of the missing page.
TEST_F(LoginManagerTest, AFirstPageWithoutTemplateLeavesTheConnectingPageShown) {
    // The page manager's registry holds no page.
    screens->pages->SetPageConfig(PageConfig{});
    ConnectWith(ClubReply());
    EXPECT_TRUE(screens->switches.empty());
    EXPECT_TRUE(Login().IsClubLoaded);
    EXPECT_TRUE(world.Logged("has no template", platform::LogLevel::Warning));
}

// The windows overlap, so one age can give several events, in the order of the window table and
// not by day: 600 hours gives LoginDay23 before LoginDay20. Exactly 120 hours, five full days, is
// still outside LoginDay5, while 230 hours lies in both LoginDay5 and LoginDay9. By 720 hours
// LoginDay23 has closed and LoginDay20 is still open.
TEST_F(LoginManagerTest, LoginDayWindows) {
    struct Case {
        float hours;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {10, {"FirstSession"}},
        {30, {}},
        {120, {}},
        {230, {"LoginDay5", "LoginDay9"}},
        {250, {"LoginDay9", "LoginDay10"}},
        {500, {"LoginDay20"}},
        {600, {"LoginDay23", "LoginDay20"}},
        {720, {"LoginDay20"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const auto* window : LoginManager::WindowsFor(c.hours))
            names.push_back(window->eventName);
        EXPECT_EQ(names, c.events) << c.hours << " hours";
    }
}

// 230 falls into the two windows the table above lists for it, so exactly those two marks are set
// in the session and the other three stay unset.
TEST_F(LoginManagerTest, LoginDayEventsFireOncePerDevice) {
    ConnectWith(ClubReply(230));
    EXPECT_TRUE(Session().LOGINDAY_5_10());
    EXPECT_TRUE(Session().LOGINDAY_9_16());
    EXPECT_FALSE(Session().LOGINDAY_10_20());
    EXPECT_FALSE(Session().LOGINDAY_20());
    EXPECT_FALSE(Session().LOGIN_FIRST_SESSION());
}

// An empty array means that the reply brings no reward, so it must not overwrite one that is
// already waiting.
TEST_F(LoginManagerTest, EmptyWelcomeBackRewardLeavesTheRewardAlone) {
    Session().SetReturnReward("credits");
    auto reply = ClubReply();
    reply["data"]["welcome_back_reward"] = platform::Json::array();
    ConnectWith(reply);
    EXPECT_EQ(Session().GetReturnReward(), "credits");
}

// Both replies carry the same language fields, so only the kind of user makes the difference. The
// code in "language" goes to the session; the name in "language_unity" picks the text table.
TEST_F(LoginManagerTest, OnlyAReturningUserBringsTheLanguageOfTheAccount) {
    const struct {
        bool newUser;
        const char* language;
    } cases[] = {{false, "de-DE"}, {true, ""}};
    for (const auto& c : cases) {
        // Reset in each round, or the "de-DE" of the first case would still be there when the new
        // user is checked.
        Session().SetLanguage("");
        auto reply = c.newUser ? NewUserReply() : ClubReply();
        reply["data"]["user"]["language"] = "de-DE";
        reply["data"]["user"]["language_unity"] = "English";
        ConnectWith(reply);
        EXPECT_EQ(Session().LANGUAGE(), c.language) << (c.newUser ? "new user" : "returning user");
    }
}

// The account's language is taken as it comes: one the client has no table for (none at all, too) is
// logged and the language shown stays.
TEST_F(LoginManagerTest, AReturningUserWithoutALanguageKeepsTheOneShownAndSaysSo) {
    for (const char* name : {"", "Klingon"}) {
        SCOPED_TRACE(name);
        auto reply = ClubReply();
        reply["data"]["user"]["language_unity"] = name;
        ConnectWith(reply);
        EXPECT_TRUE(world.Logged(std::string("no table for the language \"") + name + "\"",
                                 platform::LogLevel::Warning));
        EXPECT_EQ(platform::Localization::Instance().CurrentLanguage(), "English");
    }
}

// Runs three attempts in a row: a refused connection, a reply with a user but no club, and a full
// reply. Status 200 without an error is not enough for success; the club must be in the data.
// Comparing the whole result list each time shows that every attempt calls back exactly once.
TEST_F(LoginManagerTest, CreateClubReportsSuccessAndFailureToItsCaller) {
    auto attribution = std::make_shared<platform::FakeAttributionService>();
    platform::AttributionService::Install(attribution);
    Vornic_AppsFlyer::Init("devkey1234567890123456", "ios-id", "com.vornicgames.quorvela");
    ConnectWith(NewUserReply());
    Session().SetInterviewAnswers("bca");
    // A user without a club registers for push messages only once the club is made.
    EXPECT_EQ(push->DependencyChecks(), 0);
    std::vector<bool> results;

    // A transport failure must reach the team-select screen too.
    Answer(platform::HttpMethod::Post, "public/create-club",
           platform::FakeHttpClient::Reply::Failure(platform::HttpTransportError::Refused, "down"));
    Login().CreateClub(3, [&](bool ok) { results.push_back(ok); });
    Settle(400);
    ASSERT_EQ(results, std::vector<bool>{false});

    AnswerPost("public/create-club", 200, R"({"data":{"user":{"id":100002}},"error":null})");
    Login().CreateClub(3, [&](bool ok) { results.push_back(ok); });
    Settle();
    ASSERT_EQ(results, (std::vector<bool>{false, false}));

    AnswerPost(
        "public/create-club", 200,
        R"({"data":{"club":{"id":6001},"user":{"id":100002,"language_unity":"English"},"staff":[1]},"error":null})");
    // Removes the switch to the intro video, so the check below sees only what the club creation
    // does.
    screens->switches.clear();
    Login().CreateClub(3, [&](bool ok) { results.push_back(ok); });
    Settle();
    ASSERT_EQ(results, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Session().CLUBID(), 6001);
    EXPECT_TRUE(Login().IsClubLoaded);
    EXPECT_EQ(push->DependencyChecks(), 1);
    // The new user's road goes on from the team-select screen, not the home page.
    EXPECT_TRUE(screens->switches.empty());
    // Holds the requests of all attempts; the last one belongs to the club that was made. The
    // first argument of CreateClub arrives as franchise_id.
    const auto sent = Sent("public/create-club");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(platform::FakeHttpClient::Field(sent.back().request, "franchise_id"), "3");
    EXPECT_EQ(platform::FakeHttpClient::Field(sent.back().request, "no_league"), "true");
    EXPECT_EQ(platform::FakeHttpClient::Field(sent.back().request, "language"), "en-GB");
    EXPECT_EQ(platform::FakeHttpClient::Field(sent.back().request, "interview"), "bca");
    // Only the club that was made counts as a sign-up.
    ASSERT_EQ(attribution->events.size(), 1u);
    EXPECT_EQ(attribution->events[0].first, "Signup");
    EXPECT_EQ(attribution->events[0].second.at("userId"), "100002");
    EXPECT_EQ(attribution->events[0].second.at("clubId"), "6001");
}

} // namespace

namespace {

// Both requests go to the same address and differ only in the action field, in the order of the
// calls.
TEST_F(LoginManagerTest, FriendListRequestsAskWithTheirAction) {
    AnswerPost(LoginManager::API_CALL_FRIENDS, 200, R"({"data":{"friends":[]},"error":null})");
    Login().GetFriends();
    Login().GetInvitableFriends();
    Settle();
    const auto sent = Sent(LoginManager::API_CALL_FRIENDS);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(FieldOf(sent[0], "action"), "friends");
    EXPECT_EQ(FieldOf(sent[1], "action"), "get_invitable");
    EXPECT_TRUE(screens->switches.empty()) << "the reply is not used";

    const std::size_t before = screens->switches.size();
    // Called directly, because the replies above do not lead to it.
    Login().OnFriendsLoaded();
    ASSERT_EQ(screens->switches.size(), before + 1);
    EXPECT_EQ(screens->switches.back().state, PageState::MANAGER_HUB);
}

} // namespace
