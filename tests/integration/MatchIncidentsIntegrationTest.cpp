/*
 * Drives a MatchController against a live game server and checks the state that two unusual
 * matches leave in it. The fixture ties the controller's events to a flag and three counters; the
 * tests step the client until these change and then read the controller's fields. The cup test
 * goes through id, match data, play and skip, waiting before each step for the one before it to
 * take effect. The forfeit test sets the id and nothing more.
 */
#include "DevServerProcess.h"
#include "HttpTestSupport.h"
#include "LiveClientTest.h"

#include "client/AppManager.h"
#include "match/controller/MatchController.h"
#include "model/Club.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/CurlHttpClient.h"
#include "session/DataManager.h"
#include "tests/support/TestWorld.h"
#include "ui/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

// The sample world's matches with the rarer turns of a match, followed with the real clients against the
// local game server: the cup match 700009 (sendings-off, a tactical change, extra time and penalties on
// the feed) and the forfeited 700010.
namespace {

using namespace Quorvela;
using integration::DevServerProcess;
using State = MatchControllerData::MatchState;

class MatchIncidentsIntegrationTest : public integration::LiveClientTest {
protected:
    // Paced, so that the match is under way before the skip.
    MatchIncidentsIntegrationTest() : LiveClientTest({"--pace-ms", "40"}, std::chrono::seconds(30)) {}

    void SetUp() override {
        LiveClientTest::SetUp();
        // A fatal failure in the base set-up leaves only that function, so it has to be asked for
        // here before the controller is built.
        if (HasFatalFailure())
            return;
        integration::UseSampleClub();
        AppManager::Instance();
        SoundManager::RegisterTemplate();
        controller = integration::NewMatchController(object);
        controller->OnMatchAvailable.Add([this](auto, auto) { available = true; });
        // Starts and ends are counted rather than flagged, so that an event raised twice shows:
        // the cup test wants exactly one end.
        controller->OnMatchStart.Add([this] { ++starts; });
        controller->OnEndMatch.Add([this] { ++ends; });
        controller->OnPenaltiesStarted.Add([this] { ++shootOuts; });
    }

    platform::SceneObject* object = nullptr;
    MatchController* controller = nullptr;
    bool available = false;
    int starts = 0, ends = 0, shootOuts = 0;
};

TEST_F(MatchIncidentsIntegrationTest, ACupMatchGoesThroughSendingsOffExtraTimeAndPenalties) {
    controller->SetMatchID(700009);
    ASSERT_TRUE(RunUntil([&] { return available; }));
    EXPECT_EQ(controller->matchType, "c");
    controller->SetMatchData();
    ASSERT_TRUE(RunUntil([&] { return starts > 0; }));
    controller->Play();
    // Skipping waits for a played minute and unlocked buttons, so the skip is made from a running
    // match.
    ASSERT_TRUE(RunUntil([&] { return controller->lastMinute >= 1 && !controller->MatchButtonsLocked(); }));
    controller->SkipdMatch();
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }));
    EXPECT_EQ(ends, 1);
    const auto& home = controller->matchStats[5001];
    // The cup match's opponent as the club's fixtures name it.
    const auto& away = controller->matchStats[5101];
    EXPECT_EQ(home.redCards, 1) << "a straight red";
    EXPECT_EQ(home.yellowCards, 0);
    EXPECT_EQ(away.redCards, 1) << "the second yellow sends the player off";
    // The second yellow counts in both tallies, two yellows and one red, while the home side's
    // straight red leaves its yellows at 0.
    EXPECT_EQ(away.yellowCards, 2);
    const auto awayClub = controller->AwayClub();
    ASSERT_TRUE(awayClub && awayClub->matchData);
    EXPECT_EQ(awayClub->matchData->mentality, 6);
    EXPECT_EQ(awayClub->matchData->attackingStyle, 4);
    ASSERT_TRUE(controller->match && controller->match->report);
    EXPECT_TRUE(controller->match->report->extra1 && controller->match->report->extra2);
    EXPECT_TRUE(controller->match->report->penalties);
    EXPECT_GE(shootOuts, 1);
    EXPECT_TRUE(controller->postMatchData);
}

TEST_F(MatchIncidentsIntegrationTest, AForfeitedMatchStartsAtOnceWithItsResult) {
    controller->SetMatchID(700010);
    // Neither SetMatchData nor Play is called: the start event has to follow from the id alone.
    ASSERT_TRUE(RunUntil([&] { return starts > 0; }));
    EXPECT_TRUE(controller->forfeit);
    EXPECT_EQ(controller->forfeitWinner, 5001);
    EXPECT_EQ(controller->homeForfeitScore, 3);
    EXPECT_EQ(controller->awayForfeitScore, 0);
}

} // namespace
