/*
 * Takes MatchController from the server's replies to its announcements, then through the live feed
 * and the finale countdown. Most loading tests queue answers for get-match and play-match-live,
 * call SetMatchID and let Deliver hand the replies over, while others pass a reply straight to
 * SetMatch. A Recorder notes the events raised, in order. The feed tests raise socket events on a
 * fake socket and need a world step before looking at the effect. The feed connection is a single
 * shared instance, so it outlives the controller that subscribed to it.
 */
#include "tests/match/MatchTestSupport.h"

#include "match/controller/MatchFinalePreparation.h"
#include "platform/ui/Text.h"

#include "platform/engine/Settings.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using platform::Json;
using Mode = MatchController::MatchRunningType;

// A reply without a match object: the clubs stand directly under data. That absence is what makes
// the controller go on to ask play-match-live. playIn is in seconds.
Json NotStarted(bool playNow, int playIn) {
    const Json match = match_test::MatchObject();
    return Json{{"data",
                 {{"match_type", "l"},
                  {"play_now", playNow},
                  {"play_in", playIn},
                  {"home_team", match["clubs"]["home"]},
                  {"away_team", match["clubs"]["away"]}}},
                {"error", nullptr}};
}

Json Started(bool isLive) {
    Json match = match_test::MatchObject();
    // The report stays as a key but is emptied, as nothing has been played yet.
    match["report"] = Json::object();
    return Json{
        {"data", {{"match", match}, {"is_live", isLive}, {"can_skip", true}, {"block_skip_on_action", true}}},
        {"error", nullptr}};
}

// The match object is already there, so no start call follows. isLive then decides between
// following the match live and replaying it, and an error may come along with usable data.
Json Running(bool isLive, Json error = nullptr) {
    return Json{{"data", {{"match_type", "c"}, {"match", match_test::MatchObject()}, {"is_live", isLive}}},
                {"error", std::move(error)}};
}

// What the controller told its followers, in order.
struct Recorder {
    // The handlers hold this and are not removed again, so a Recorder must not be copied or moved,
    // and has to exist while the controller raises events.
    explicit Recorder(MatchController& c) {
        // The ids are written into the entry so that clubs handed over in the wrong order fail the
        // comparison.
        c.OnMatchAvailable.Add([this](auto home, auto away) {
            seen.push_back("available " + std::to_string(home->ID) + " " + std::to_string(away->ID));
        });
        c.OnFinaleWait.Add([this](auto home, auto, std::int64_t seconds) {
            seen.push_back("finale " + std::to_string(home->ID) + " " + std::to_string(seconds));
        });
        c.OnMatchLoadSkipAnim.Add([this](auto, auto) { seen.push_back("skipanim"); });
        c.OnMatchStart.Add([this] { seen.push_back("start"); });
        c.OnRelive.Add([this] { seen.push_back("relive"); });
        c.OnNodeError.Add([this] { seen.push_back("nodeerror"); });
    }
    std::vector<std::string> seen;
};

// The defaults describe a reply that leads to nothing: no event, no start call, no popup. A row
// names just what differs, in the order of the fields, as designated initialisers require.
struct LoadCase {
    const char* name;
    Json getMatch;
    Json playMatch = Json::object();
    std::vector<std::string> seen = {};
    std::size_t playCalls = 0;
    // Compared only when the last event is skipanim; in other rows the default has no meaning.
    Mode mode = Mode::LIVEMATCH;
    // The text is what follows the words "error popup" in the log, so it begins with the
    // separator, as in ": Another of your matches".
    std::string popup = {}; // the error popup's text, "" for none
};

class MatchLoadTest : public ::testing::TestWithParam<LoadCase> {
protected:
    match_test::ControllerWorld w;
};

TEST_P(MatchLoadTest, FollowsTheRepliesToTheRightAnnouncement) {
    const auto& c = GetParam();
    Recorder recorder(*w.controller);
    // Both answers are queued before loading starts, because the reply to the first request
    // triggers the second within the same Deliver.
    w.Answer("match/get-match", c.getMatch);
    w.Answer("match/play-match-live", c.playMatch);
    w.controller->SetMatchID(700001);
    w.Deliver();

    const auto requests = w.http->RequestsTo("/api/v1/match/get-match");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(platform::FakeHttpClient::Field(requests[0].request, "match_id"), "700001");
    EXPECT_EQ(platform::FakeHttpClient::Field(requests[0].request, "empty_bots"), "true");
    EXPECT_EQ(w.Calls("match/play-match-live"), c.playCalls);
    EXPECT_EQ(recorder.seen, c.seen);
    // The start cases end at "available" or "finale", where the running type is not settled by
    // this point of the test.
    if (!c.seen.empty() && c.seen.back() == "skipanim") {
        EXPECT_EQ(w.controller->matchRunningType, c.mode);
    }
    if (c.popup.empty())
        EXPECT_FALSE(w.world.Logged("error popup", platform::LogLevel::Info));
    else
        EXPECT_TRUE(w.world.Logged("error popup" + c.popup, platform::LogLevel::Info));
}

// With play_now false and play_in 90 the start call is still made once, but the match is announced
// as a finale 90 seconds away. An error does not stop a match that came with data: server_hiccup
// gives a popup and the replay, while the live server error swaps "relive" for "nodeerror" and
// shows no popup. Without data the controller announces nothing. The names become test names, so
// they consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Replies, MatchLoadTest,
    ::testing::Values(
        LoadCase{.name = "NotStartedPlaysNow",
                 .getMatch = NotStarted(true, 0),
                 .playMatch = Started(true),
                 .seen = {"available 5001 5002"},
                 .playCalls = 1},
        LoadCase{.name = "NotStartedMayStartLater",
                 .getMatch = NotStarted(false, 90),
                 .playMatch = Started(true),
                 .seen = {"finale 5001 90"},
                 .playCalls = 1},
        LoadCase{.name = "RunningLiveMatch",
                 .getMatch = Running(true),
                 .seen = {"skipanim"},
                 .playCalls = 0,
                 .mode = Mode::LIVEMATCH},
        LoadCase{.name = "FinishedMatchReplays",
                 .getMatch = Running(false),
                 .seen = {"relive", "skipanim"},
                 .playCalls = 0,
                 .mode = Mode::RELIVE},
        LoadCase{.name = "AnErrorStillBuildsTheMatch",
                 .getMatch = Running(false, "server_hiccup"),
                 .seen = {"relive", "skipanim"},
                 .playCalls = 0,
                 .mode = Mode::RELIVE,
                 .popup = " (to home): The match could not be found."},
        // The page's message strip shows instead of the replay's start.
        LoadCase{.name = "LiveServerDown",
                 .getMatch = Running(false, "match_live_server_not_available"),
                 .seen = {"nodeerror", "skipanim"},
                 .playCalls = 0,
                 .mode = Mode::RELIVE},
        LoadCase{
            .name = "NoDataWaits", .getMatch = Json{{"data", nullptr}, {"error", nullptr}}, .playCalls = 0},
        LoadCase{.name = "AnotherMatchLive",
                 .getMatch = NotStarted(true, 0),
                 .playMatch = Json{{"data", nullptr}, {"error", "another_match_live"}},
                 .playCalls = 1,
                 .popup = ": Another of your matches is being played live. Try again when it has ended."},
        LoadCase{.name = "StartReplyWithoutData",
                 .getMatch = NotStarted(true, 0),
                 .playMatch = Json{{"error", nullptr}},
                 .playCalls = 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A replay takes the stored speed's plain-text pace as soon as its minutes run.
TEST(MatchLoad, AReplayTakesTheStoredSpeedsPace) {
    match_test::ControllerWorld w;
    platform::Settings::SetInt(MatchController::PREF_ACTION_SPEED, 3);
    // This call passes the whole reply with the match id, as an explicit 64-bit number; the calls
    // in the controller tests pass the bare match object and a bool.
    w.controller->SetMatch(Running(false), std::int64_t{700001});
    ASSERT_EQ(w.controller->matchRunningType, Mode::RELIVE);
    // Neither a running clip nor minute 0 may hold up the replay's minutes, which is where the
    // pace is taken over.
    w.controller->sequenceActive = false;
    if (w.controller->currentMinute == 0)
        w.controller->currentMinute = 1;
    w.world.Step(2);
    // Without this check the comparison below would also pass with both values at zero.
    EXPECT_GT(w.controller->_actionSpeed3x, 0);
    EXPECT_FLOAT_EQ(w.controller->_actionTime, w.controller->_actionSpeed3x);
}

TEST(MatchLoad, AStartReplyWhoseMatchHasNoClubsIsLoggedAndAnnouncesNothing) {
    match_test::ControllerWorld w;
    Recorder recorder(*w.controller);
    // This first reply does have clubs, so the test also shows that the controller does not fall
    // back on them when the start reply lacks its own.
    w.Answer("match/get-match", NotStarted(true, 0));
    w.Answer("match/play-match-live", Json{{"data", {{"match", {{"clubs", nullptr}}}}}});
    w.controller->SetMatchID(700001);
    w.Deliver();
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_TRUE(w.world.Logged("the start reply's match has no clubs"));
}

TEST(MatchLoad, AStartedLiveMatchSubscribesOnEveryOpeningAndFillsTheLiveStack) {
    match_test::ControllerWorld w;
    Recorder recorder(*w.controller);
    w.Answer("match/get-match", NotStarted(true, 0));
    w.Answer("match/play-match-live", Started(true));
    w.controller->SetMatchID(700001);
    w.Deliver();
    ASSERT_EQ(recorder.seen, std::vector<std::string>{"available 5001 5002"});
    EXPECT_TRUE(w.sockets.empty()) << "the feed waits for the intro";

    // Called by hand in place of the intro's end. The feed's socket is created here, not when the
    // match was announced.
    w.controller->SetMatchData();
    EXPECT_EQ(w.controller->matchRunningType, Mode::LIVEMATCH);
    EXPECT_TRUE(w.controller->useMatchSequence) << "live clips are on in the sample";
    EXPECT_TRUE(w.controller->MatchButtonsLocked());
    EXPECT_FLOAT_EQ(w.controller->_actionTime, 4.0f);
    ASSERT_EQ(w.sockets.size(), 1u);
    EXPECT_EQ(w.sockets[0]->ConnectUrls(),
              std::vector<std::string>{Config::LIVE_MATCH_DOMAIN() + "/" + Config::LIVE_MATCH_APP_ID()});
    for (const auto& club : {w.controller->HomeClub(), w.controller->AwayClub()}) {
        EXPECT_TRUE(w.controller->matchStats.count(club->ID));
        for (const auto& player : club->players)
            EXPECT_EQ(player->status->condition, 100);
    }

    // Sent messages are compared as plain text, so the order of the keys and the ids written as
    // strings are part of the expectation.
    const std::string subscribe = R"({"subscribe":"700001","club_id":"5001","language":"en-GB"})";
    w.sockets[0]->RaiseOpen();
    // The confirmation is consumed and its id noted. It must not reach liveStack, which keeps the
    // two minute messages unparsed and in the order they came.
    w.sockets[0]->RaiseMessage(R"({"subscribed":"700001"})");
    w.sockets[0]->RaiseMessage(R"({"half":"half1","min":1})");
    w.sockets[0]->RaiseMessage(R"({"half":"half1","min":2})");
    w.world.Step();
    EXPECT_EQ(w.sockets[0]->Sent(), std::vector<std::string>{subscribe});
    EXPECT_TRUE(w.controller->webSocketConnectedAndSubscribed);
    EXPECT_EQ(w.controller->loadWSSubscribeReceied, "700001");
    EXPECT_EQ(w.controller->liveStack,
              (std::deque<std::string>{R"({"half":"half1","min":1})", R"({"half":"half1","min":2})"}));

    // A reopening subscribes again.
    w.sockets[0]->RaiseClose(1006, "");
    w.world.Step();
    auto& feed = VornicConnection::LiveMatchConnection::Instance();
    // The connection is made again on the same fake socket, so its list of sent messages grows to
    // two instead of starting afresh.
    feed.Connect();
    w.sockets[0]->RaiseOpen();
    w.world.Step();
    EXPECT_EQ(w.sockets[0]->Sent(), (std::vector<std::string>{subscribe, subscribe}));

    // The start delay ends with the start, once.
    w.world.Advance(3.1);
    // The second opening in between must not add another start.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"available 5001 5002", "start"}));
}

TEST(MatchLoad, AFeedInterruptionDuringTheMatchShowsTheConnectionLostPanelAndClosesTheFeed) {
    match_test::ControllerWorld w;
    auto* panel = platform::SceneObject::Create("ReconnectPanel", w.object);
    // The panel is attached before SetMatch, because loading is what hides it.
    w.controller->reconnectPanel = panel;
    w.controller->SetMatch(Running(true), std::int64_t{700001});
    EXPECT_FALSE(panel->ActiveSelf()) << "the panels start hidden";
    ASSERT_EQ(w.sockets.size(), 1u);
    w.sockets[0]->RaiseOpen();
    w.world.Step();

    // Before the match runs an interruption changes nothing.
    w.sockets[0]->RaiseClose(1006, "");
    w.world.Step();
    EXPECT_FALSE(panel->ActiveSelf());

    // The first close ended the connection, so a new one is needed before it can be interrupted
    // again.
    VornicConnection::LiveMatchConnection::Instance().Connect();
    w.sockets[0]->RaiseOpen();
    w.world.Step();
    // From here on the match counts as running, which is what turns the same close into a lost
    // connection.
    w.controller->Play();
    int locks = 0;
    // Added after Play, so the count covers the interruption alone.
    w.controller->OnMatchButtonsLocked.Add([&] { ++locks; });
    // Code 1006 is the WebSocket code for a connection that broke off without a closing handshake.
    w.sockets[0]->RaiseClose(1006, "");
    w.world.Step();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(locks, 1);
    EXPECT_TRUE(w.controller->MatchButtonsLocked());
    EXPECT_EQ(VornicConnection::LiveMatchConnection::Instance().LiveMatchGetConnectionState(),
              "Disconnected");
    w.world.Advance(2);
    // One connection came from SetMatch and one from the Connect call above; a third would be an
    // automatic retry within the two seconds.
    EXPECT_EQ(w.sockets[0]->ConnectUrls().size(), 2u) << "closed for good: no retry";
}

TEST(MatchLoad, ADestroyedControllerLetsGoOfTheFeed) {
    match_test::ControllerWorld w;
    w.controller->SetMatch(Running(true), std::int64_t{700001});
    w.sockets[0]->RaiseOpen();
    w.world.Step();
    // The shared feed lives on after this, so a handler left behind would call into a controller
    // that is gone.
    w.object->Destroy();
    w.world.Step();
    auto& feed = VornicConnection::LiveMatchConnection::Instance();
    EXPECT_EQ(feed.OnMessage.Count(), 0u);
    EXPECT_EQ(feed.OnOpen.Count(), 0u);
    EXPECT_FALSE(feed.OnDisconnected);
    // The close has been asked for, but the fake socket has not reported it, so the state is not
    // yet "Disconnected".
    EXPECT_EQ(feed.LiveMatchGetConnectionState(), "Disconnecting");
    w.sockets[0]->RaiseMessage(R"({"min":1,"half":"half1"})");
    w.world.Step(); // nothing left to reach
}

TEST(MatchLoad, AFinaleCountsDownAndLoadsAgainAtZero) {
    match_test::ControllerWorld w;
    w.Answer("match/get-match", NotStarted(false, 90));
    w.Answer("match/play-match-live", Started(true));
    auto* panel = platform::SceneObject::Create("Finale", w.object);
    auto* finale = panel->AddComponent<MatchFinalePreparation>();
    auto* label = platform::SceneObject::Create("Timer", panel)->AddComponent<platform::Text>();
    finale->timerLabel = label;
    // The test plays the page's part here and passes the announced seconds to the countdown, which
    // gets the controller so that it can load the match again.
    w.controller->OnFinaleWait.Add([&](auto home, auto away, std::int64_t seconds) {
        finale->SetupFinale(home, away, seconds, 700001, w.controller);
    });
    w.controller->SetMatchID(700001);
    w.Deliver();
    w.world.Advance(60);
    // Slightly less than 30 of the 90 seconds remain, and fractions are cut off, so the label
    // reads 0:29.
    EXPECT_EQ(label->GetText(), "0:29");
    EXPECT_EQ(w.Calls("match/get-match"), 1u);
    // Makes 91 seconds in total, just past the 90 announced, which triggers the second loading.
    w.world.Advance(31);
    EXPECT_EQ(w.Calls("match/get-match"), 2u);
    w.world.Advance(5);
    EXPECT_EQ(w.Calls("match/get-match"), 2u) << "once";
}

} // namespace
} // namespace Quorvela
