/*
 * Runs TimeChecker in a small test world, in two ways. The table test stores times and flags, lets
 * the component's first pass run, and compares the alerts found in the static
 * Alerts::forcedAlerts. The timing tests let that first pass go by, swap the checks' actions for
 * counters and then advance frame by frame to see when the 300 s interval is up. Stored times are
 * taken from the world's own clock, so the world has to exist before a case's setup runs.
 */
#include "session/TimeChecker.h"
#include "core/Alerts.h"
#include "core/DateAndTimeHelper.h"
#include "core/PlayerPrefsHelper.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "tests/support/TestWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Quorvela;
using platform::Settings;
using Type = Alerts::AlertType;
using Event = PlayerPrefsEvent;

namespace {

// Counts back from the world's clock rather than the system's, so 3599 s and 3600 s fall on their
// own side of a threshold however long the test itself takes.
std::string SecondsAgo(testing_support::TestWorld& world, int seconds) {
    return DateAndTimeHelper::UtcTimeToText(world.Clock().UtcNow() - std::chrono::seconds(seconds));
}

// The forced alerts that the checks' first pass raises in a world prepared by the case.
TEST(TimeCheckerTest, ThresholdsOfTheFirstPass) {
    using Setup = std::function<void(testing_support::TestWorld&)>;
    auto tutorialEnded = [](int seconds) {
        return [seconds](testing_support::TestWorld& w) {
            Settings::SetString("TutCompleteTime", SecondsAgo(w, seconds));
        };
    };
    // The alert needs both the visit flag and the visit time: the table also has a case with the
    // flag alone and one with the time alone, and neither raises it.
    auto leagueVisited = [](int seconds) {
        return [seconds](testing_support::TestWorld& w) {
            PlayerPrefsHelper::MarkAsComplete(Event::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT);
            Settings::SetString("LEAGUE_VISITED", SecondsAgo(w, seconds));
        };
    };
    // The alert is due once the elapsed seconds reach the countdown: 100 s against 100 raises it,
    // 100 s against 101 does not. A countdown of 0 raises nothing, even 100000 s later.
    auto scouted = [](int secondsAgo, int countdown) {
        return [=](testing_support::TestWorld& w) {
            DataManager::Instance().SetScoutingSearchTimeStamp(SecondsAgo(w, secondsAgo));
            DataManager::Instance().SetScoutingSearchCountDownValue(countdown);
        };
    };
    auto stadiumAlerted = [](int seconds) {
        return [seconds](testing_support::TestWorld& w) {
            DataManager::Instance().SetStadiumAlertTimeStamp(SecondsAgo(w, seconds));
        };
    };
    auto both = [](Setup a, Setup b) {
        return [=](testing_support::TestWorld& w) {
            a(w);
            b(w);
        };
    };
    auto complete = [](Event event) {
        return [event](testing_support::TestWorld&) { PlayerPrefsHelper::MarkAsComplete(event); };
    };
    const struct {
        const char* name;
        Setup setup;
        // Compared as an ordered list, so after 86400 s the recharger alert must come before the
        // league one.
        std::vector<Type> alerts;
    } cases[] = {
        {"nothing stored", [](testing_support::TestWorld&) {}, {}},
        {"tutorial ended 3599 s ago", tutorialEnded(3599), {}},
        {"tutorial ended 3600 s ago", tutorialEnded(3600), {Type::LEAGUE}},
        {"tutorial ended 3700 s ago", tutorialEnded(3700), {Type::LEAGUE}},
        {"tutorial ended 86399 s ago", tutorialEnded(86399), {Type::LEAGUE}},
        {"tutorial ended 86400 s ago", tutorialEnded(86400), {Type::RECHARGER, Type::LEAGUE}},
        {"unreadable tutorial end",
         [](testing_support::TestWorld&) { Settings::SetString("TutCompleteTime", "yesterday"); },
         {}},
        {"recharger visited",
         both(tutorialEnded(90000), complete(Event::INTRO_FLOW_RECHARGER_FIRST_VISIT)),
         {Type::LEAGUE}},
        {"league visited 14399 s ago", leagueVisited(14399), {}},
        {"league visited 14400 s ago", leagueVisited(14400), {Type::SUPER_LEAGUE}},
        {"league visited, time absent",
         [](testing_support::TestWorld&) {
             PlayerPrefsHelper::MarkAsComplete(Event::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT);
         },
         {}},
        {"league never visited",
         [](testing_support::TestWorld& w) { Settings::SetString("LEAGUE_VISITED", SecondsAgo(w, 20000)); },
         {}},
        {"super league visited", both(leagueVisited(20000), complete(Event::SUPER_LEAGUE_FIRST_VISIT)), {}},
        {"scouting countdown over", scouted(100, 100), {Type::SCOUTING}},
        {"scouting countdown running", scouted(100, 101), {}},
        {"scouting countdown 0", scouted(100000, 0), {}},
        {"scouting done five times",
         both(scouted(100, 10), complete(Event::SCOUTING_SEARCH_5_TIMES_COMPLETED)),
         {}},
        {"stadium alerted 86399 s ago", stadiumAlerted(86399), {}},
        {"stadium alerted 86400 s ago", stadiumAlerted(86400), {Type::STADIUM}},
        {"stadium above level 1",
         both(stadiumAlerted(90000),
              [](testing_support::TestWorld&) { DataManager::Instance().SetStadiumLevel(2); }),
         {}},
        {"stadium upgrade running",
         both(stadiumAlerted(90000),
              [](testing_support::TestWorld&) {
                  DataManager::Instance().SetStadiumDataUpgradeInProgress(true);
              }),
         {}},
        {"tutorial running",
         both(both(tutorialEnded(90000), leagueVisited(90000)),
              both(scouted(100, 1),
                   [](testing_support::TestWorld&) { TutorialManager::TutorialInProgress = true; })),
         {}},
    };
    for (const auto& c : cases) {
        // Made anew for each case and before the setup, which reads its clock. The setup in turn
        // precedes the Step, because the first pass runs there and would miss values stored later.
        testing_support::TestWorld world;
        c.setup(world);
        platform::SceneObject::Create("Main")->AddComponent<TimeChecker>();
        world.Step();
        EXPECT_EQ(Alerts::forcedAlerts, c.alerts) << c.name;
    }
}

struct TimeCheckerTimingTest : ::testing::Test {
    testing_support::TestWorld world;
    TimeChecker* checker = nullptr;
    std::vector<int> runs = std::vector<int>(5, 0);

    TimeCheckerTimingTest() {
        // 0.125 has an exact binary form, so 2400 frames add up to exactly 300 s with no rounding
        // error at the boundary.
        world.Engine().SetTargetFrameRate(8); // frames of 0.125 s
        checker = platform::SceneObject::Create("Main")->AddComponent<TimeChecker>();
        world.Step(); // starts: the first pass has run and 0.125 s are counted
        // An EXPECT, since GoogleTest's ASSERT macros return from the function and cannot be used
        // in a constructor.
        EXPECT_EQ(checker->checks.size(), 5u);
        for (std::size_t i = 0; i < checker->checks.size(); ++i) {
            EXPECT_EQ(checker->checks[i].CheckIntervalInSeconds, 300.0f);
            // Swapped in after the first step, so the counters leave out the first pass and start
            // at 0.
            checker->checks[i].Action = [this, i] { ++runs[i]; };
        }
    }
    void Frame(double seconds) {
        world.Clock().Advance(seconds);
        world.Engine().RunFrame();
    }
};

TEST_F(TimeCheckerTimingTest, EachCheckRunsWhenItsFrameTimeReaches300Seconds) {
    // The constructor's step counts as well: 2398 + 1 = 2399 frames of 0.125 s.
    world.Step(2398); // 299.875 s
    EXPECT_EQ(runs, std::vector<int>(5, 0));
    world.Step(); // 300 s
    EXPECT_EQ(runs, std::vector<int>(5, 1));
    EXPECT_EQ(checker->deltaTime, 0.125f);

    // Time beyond 300 s is dropped, not carried into the next interval.
    world.Step(2399);
    Frame(0.3125); // 300.1875 s
    EXPECT_EQ(runs, std::vector<int>(5, 2));
    // Had the extra 0.1875 s been carried over, these 2399 frames would reach 299.875 + 0.1875 =
    // 300.0625 s and the checks would run a third time here.
    world.Step(2399);
    EXPECT_EQ(runs, std::vector<int>(5, 2));
    world.Step();
    EXPECT_EQ(runs, std::vector<int>(5, 3));
}

TEST_F(TimeCheckerTimingTest, AFailingCheckEndsThatFramesPass) {
    checker->checks[1].Action = [] { throw std::runtime_error("broken check"); };
    // All five checks fall due in the same frame. Check 0 runs before the throwing one, 2 and 4
    // are skipped, and the exception ends up in the log instead of leaving the frame.
    world.Step(2399);
    EXPECT_EQ(runs[0], 1);
    EXPECT_EQ(runs[2], 0);
    EXPECT_EQ(runs[4], 0);
    EXPECT_TRUE(world.Logged("broken check"));
}

} // namespace
