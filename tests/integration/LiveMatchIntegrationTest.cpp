/*
 * Plays whole matches through a match controller by stepping frames until its events, its state or
 * the server's log show what is expected. The fixture notes the controller's load and start events
 * in one list, and the tests take the page's part: set the match ID, wait for "available", build
 * the match with SetMatchData(), wait for "start", then call Play(). Two tests start a paced
 * server of their own and point the client at it before they set a match ID, so that the whole
 * match is loaded from there.
 */
#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "HttpTestSupport.h"
#include "LiveClientTest.h"
#include "tests/support/TestPaths.h"

#include "client/AppManager.h"
#include "core/Config.h"
#include "match/controller/MatchController.h"
#include "match/controller/MatchFinalePreparation.h"
#include "match/feed/LiveMatchConnection.h"
#include "model/Club.h"
#include "platform/engine/Json.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/net/CurlHttpClient.h"
#include "session/DataManager.h"
#include "tests/support/TestWorld.h"
#include "ui/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

// A match loaded and followed with the real HTTP and WebSocket clients against the local game server.
namespace {

using namespace Quorvela;
using integration::DevServerProcess;
using platform::Json;

class LiveMatchIntegrationTest : public integration::LiveClientTest {
protected:
    void SetUp() override {
        LiveClientTest::SetUp();
        // A fatal assertion in the base only leaves the base's SetUp(). Without this check the
        // managers and the page would be built with no server to answer them.
        if (HasFatalFailure())
            return;
        integration::UseSampleClub();
        AppManager::Instance();
        // The match's end plays its music through the sound manager, as in the app.
        SoundManager::RegisterTemplate();
        NewMatchPage();
    }
    // A match page's controller, as the page makes it on each showing.
    void NewMatchPage() {
        // Saw() looks at everything noted so far, so a leftover "available" from an earlier page
        // would end the wait for the new page at once.
        seen.clear();
        // This overwrites the pointers to the earlier page without destroying it, so a test that
        // shows the page again destroys the old object first.
        controller = integration::NewMatchController(object);
        controller->OnMatchAvailable.Add([this](auto, auto) { seen.push_back("available"); });
        controller->OnMatchLoadSkipAnim.Add([this](auto, auto) { seen.push_back("skipanim"); });
        controller->OnMatchStart.Add([this] { seen.push_back("start"); });
    }

    // True from the first such event until the next NewMatchPage(); it does not tell one
    // occurrence from several.
    bool Saw(const std::string& what) const {
        return std::find(seen.begin(), seen.end(), what) != seen.end();
    }
    // Counts in the log of the fixture's own server. Tests with a paced server read that server's
    // log instead.
    std::size_t Logged(const std::string& part) const {
        return integration::Occurrences(server.LogText(), part);
    }

    platform::SceneObject* object = nullptr;
    MatchController* controller = nullptr;
    std::vector<std::string> seen;
};

TEST_F(LiveMatchIntegrationTest, ALiveMatchLoadsStartsSubscribesAndFollowsTheFeedUntilTheServerGoes) {
    // The panel starts hidden, so if it is active later, the controller has shown it.
    auto* panel = platform::SceneObject::Create("ReconnectPanel", object);
    panel->SetActive(false);
    controller->reconnectPanel = panel;
    controller->SetMatchID(700001);
    ASSERT_TRUE(RunUntil([&] { return Saw("available"); }));
    controller->SetMatchData(); // what the match page does when its intro reaches the third clip
    ASSERT_TRUE(RunUntil([&] { return controller->webSocketConnectedAndSubscribed; }));
    EXPECT_EQ(controller->loadWSSubscribeReceied, "700001");
    EXPECT_EQ(Logged(R"(live feed: received {"subscribe":"700001","club_id":"5001","language":"en-GB"})"),
              1u);

    // The expected messages come from the match's own file in the server's world, so the test
    // holds however many the file contains.
    std::ifstream file(std::string(testing_support::DevServerWorldDir()) + "/matches/700001.json");
    const Json stored = Json::parse(file)["messages"];
    // The wait also ends when too many messages arrive; the equality check after it then fails at
    // once with both counts instead of running into the time-out.
    ASSERT_TRUE(RunUntil([&] { return controller->liveStack.size() >= stored.size(); }));
    ASSERT_EQ(controller->liveStack.size(), stored.size());
    // Text and order both count: entry i must be the dump of stored message i, not merely hold
    // equal data.
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(controller->liveStack[i], stored[i].dump()) << i;

    ASSERT_TRUE(RunUntil([&] { return Saw("start"); }));
    controller->Play();
    // Checked before the server goes, so that the later check can only pass through the lost
    // connection.
    EXPECT_FALSE(panel->ActiveSelf());
    auto& feed = VornicConnection::LiveMatchConnection::Instance();
    server.Stop();
    ASSERT_TRUE(RunUntil([&] { return feed.State() == VornicConnection::ConnectionState::Disconnected; }));
    EXPECT_TRUE(panel->ActiveSelf()) << "the controller heard of the interruption";
    // The added time gives a retry the chance to show itself as another connection state.
    world.Advance(2);
    EXPECT_EQ(feed.LiveMatchGetConnectionState(), "Disconnected") << "no retry after a close";
}

TEST_F(LiveMatchIntegrationTest, AFinalLoadsAgainOnceTheCountdownHasRunOut) {
    auto* finale = platform::SceneObject::Create("Finale", object)->AddComponent<MatchFinalePreparation>();
    // A negative value means no countdown has been heard of yet. Only the first wait sets the end:
    // 5 seconds announced at time 2.0 give 7.0, and later announcements do not move it.
    double countdownEnds = -1;
    controller->OnFinaleWait.Add([&](auto home, auto away, std::int64_t seconds) {
        if (countdownEnds < 0)
            countdownEnds = platform::Time::TimeSinceStart() + static_cast<double>(seconds);
        // Each announcement is handed on, repeated ones too, so the finale always works with the
        // server's latest remaining time.
        finale->SetupFinale(home, away, seconds, 700003, controller);
    });
    controller->SetMatchID(700003);
    ASSERT_TRUE(RunUntil([&] { return countdownEnds > 0; }));
    // The closing space ends the path, so an endpoint whose name merely begins with get-match is
    // not counted.
    const std::string getMatch = "POST /api/v1/match/get-match ";
    // Stops a tenth of a second early, so that a reload due right at the end does not upset the
    // count below. With an end at 7.0, stepping stops at the first frame at or past 6.9.
    while (platform::Time::TimeSinceStart() < countdownEnds - 0.1)
        world.Step();
    EXPECT_EQ(Logged(getMatch), 1u) << "no reload before the countdown has run out";
    // At least two rather than exactly two, because a reload that comes before the server has
    // started the final leads to another wait and another load.
    ASSERT_TRUE(RunUntil([&] { return Logged(getMatch) >= 2; }));
    // The server starts the final once its time has come; the client keeps counting down until then.
    ASSERT_TRUE(RunUntil([&] { return Saw("skipanim"); }));
    EXPECT_EQ(controller->matchRunningType, MatchController::MatchRunningType::LIVEMATCH);
    EXPECT_EQ(controller->matchType, "cl");
}

// A paced feed: the first page follows part of the match and goes; the match page shown again catches
// up, has a skip refused while the catch-up holds the buttons, and skips to the end once a minute came.
TEST_F(LiveMatchIntegrationTest, APageShownAgainCatchesUpSkipsAndEndsWithTheFinalScore) {
    // At 40 ms a minute, the 15 minutes the first page follows take roughly 0.6 s, which leaves a
    // match still running for the second page.
    DevServerProcess paced({"--test-routes", "--pace-ms", "40"});
    ASSERT_TRUE(paced.Started()) << paced.StartError();
    integration::UseServer(paced);

    // Takes the controller as a parameter because the test uses it for two pages, and the
    // fixture's pointer changes between them.
    auto start = [&](MatchController* c) {
        c->SetMatchID(700001);
        ASSERT_TRUE(RunUntil([&] { return Saw("available"); }));
        c->SetMatchData();
        ASSERT_TRUE(RunUntil([&] { return Saw("start"); }));
        c->Play();
    };
    start(controller);
    std::vector<int> firstMinutes;
    controller->OnNewMinute.Add([&](int m) { firstMinutes.push_back(m); });
    ASSERT_TRUE(RunUntil([&] { return !firstMinutes.empty() && firstMinutes.back() >= 15; }));
    object->Destroy();
    world.Step();

    NewMatchPage();
    int catchups = 0, ends = 0;
    std::vector<MatchController::MatchSkip> refusals;
    // The handlers go on before the match is started, since the catch-up may follow directly once
    // it plays.
    controller->OnMatchSlideCatchup.Add([&](int) { ++catchups; });
    controller->OnEndMatch.Add([&] { ++ends; });
    controller->OnLiveActionError.Add([&](MatchController::MatchSkip code) { refusals.push_back(code); });
    start(controller);
    ASSERT_TRUE(RunUntil([&] { return catchups == 1; }));
    EXPECT_GE(controller->currentMinute, 15) << "the catch-up holds the minutes so far";
    // No frame runs between this call and the check, so the refusal has to come from the
    // controller itself, not from a reply of the server.
    controller->SkipdMatch();
    EXPECT_EQ(refusals, std::vector<MatchController::MatchSkip>{MatchController::MatchSkip::ORDERINPROGRESS});
    // The match may end before the buttons are released, so the end finishes this wait as well.
    ASSERT_TRUE(RunUntil([&] { return !controller->MatchButtonsLocked() || ends > 0; }));
    controller->SkipdMatch();
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }));
    // One end is expected whichever way it came, through the skip or through the feed.
    EXPECT_EQ(ends, 1);
    // The stats are keyed by club ID; 5001 is the sample club that the feed subscription names.
    EXPECT_EQ(controller->matchStats[5001].goals, 2);
    EXPECT_EQ(controller->matchStats[5002].goals, 1);
    EXPECT_TRUE(controller->postMatchData);
}

// Match 700006's file refuses every skip: the refusal comes back over the feed and the match plays on.
TEST_F(LiveMatchIntegrationTest, TheServersSkipRefusalArrivesAndTheMatchPlaysOn) {
    // Paced so that the skip reaches the server well before the end is sent.
    DevServerProcess paced({"--test-routes", "--pace-ms", "400"});
    ASSERT_TRUE(paced.Started()) << paced.StartError();
    integration::UseServer(paced);
    std::vector<MatchController::MatchSkip> refusals;
    int ends = 0;
    controller->OnLiveActionError.Add([&](MatchController::MatchSkip code) { refusals.push_back(code); });
    controller->OnEndMatch.Add([&] { ++ends; });
    controller->SetMatchID(700006);
    ASSERT_TRUE(RunUntil([&] { return Saw("available"); }));
    controller->SetMatchData();
    ASSERT_TRUE(RunUntil([&] { return Saw("start"); }));
    controller->Play();
    // The skip is asked for only after a minute has been played, so the match is truly under way.
    ASSERT_TRUE(RunUntil([&] { return controller->lastMinute >= 1; }));
    controller->SkipdMatch();
    // Waiting for either outcome lets a skip that was carried out fail the checks below, rather
    // than run into the time-out.
    ASSERT_TRUE(RunUntil([&] { return !refusals.empty() || ends > 0; }));
    EXPECT_EQ(refusals, std::vector<MatchController::MatchSkip>{MatchController::MatchSkip::BOTHONLINE});
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }));
    // Ten minutes at 400 ms take about 4 s, well inside the fixture's 20 s limit.
    EXPECT_EQ(controller->lastMinute, 10) << "every minute was played, none skipped";
    EXPECT_NE(paced.LogText().find("refused to skip match 700006"), std::string::npos);
}

} // namespace
