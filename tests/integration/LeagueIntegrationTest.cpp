/*
 * Checks the league screens from outside and from inside. The first fixture starts the client with
 * a push message and counts the matching requests in the server's log, which covers all runs of a
 * test. The second opens the league page here, moves from the table to the fixtures and clicks
 * through to a match. The runs of one test share a data folder, and the visit test depends on
 * that.
 */
#include "tests/integration/ClientProcess.h"
#include "tests/integration/DevServerProcess.h"
#include "tests/integration/ServerOverlayScene.h"

#include "club/FixtureCellView.h"
#include "competitions/league/LeagueFixtureScrollerController.h"
#include "competitions/league/LeagueFixtures_Slide.h"
#include "competitions/league/LeagueTable_Slide.h"
#include "competitions/league/League_Page.h"
#include "ui/buttons/ButtonClickBehaviour.h"

#include "platform/ui/RecyclingListView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

// The league screens against the local game server: the real client opened on them by push messages,
// and the page in this process.
namespace {

namespace fs = std::filesystem;

using integration::Occurrences;

constexpr const char* kLeaguePush = R"({"clicked":true,"data":{"p":"TOURNAMENTS_LEAGUE"}})";
// The "o" part carries the page's options. Here "PageType:goals" has to come out as
// stats_type=goals in the request.
constexpr const char* kTopPlayersPush =
    R"({"clicked":true,"data":{"p":"TOURNAMENTS_TOP_PLAYERS","o":"PageType:goals"}})";

struct LeagueIntegrationTest : ::testing::Test {
    integration::DevServerProcess server{{}};
    fs::path folder;
    LeagueIntegrationTest() : folder(integration::ClubDataFolder("quorvela-league")) {}
    ~LeagueIntegrationTest() override { fs::remove_all(folder); }

    // Each run gets a log name of its own, so a later run does not overwrite the log of an earlier
    // one.
    int Run(const std::string& logName, const char* push) {
        return integration::RunClientOnPush(server, folder, "4", push, folder / logName);
    }
};

TEST_F(LeagueIntegrationTest, APushOpensTheOwnLeagueAndALaterVisitAsksTheEngagementService) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    // The first visit only marks itself.
    ASSERT_EQ(Run("first.log", kLeaguePush), 0) << integration::ReadFile(folder / "first.log");
    std::string log = server.LogText();
    // The server's log shows the token as ***, so the expected line has to contain the mask and
    // not the token.
    EXPECT_EQ(Occurrences(log, "/api/v1/tournament/get-league club_id=5001 token=***"), 1u) << log;
    EXPECT_EQ(Occurrences(log, "decision_point=league"), 0u) << log;

    ASSERT_EQ(Run("second.log", kLeaguePush), 0) << integration::ReadFile(folder / "second.log");
    log = server.LogText();
    // The log holds both visits by now: two league requests mean one for each, while the single
    // engagement request can only be the second visit's, as the count was 0 before.
    EXPECT_EQ(Occurrences(log, "/api/v1/tournament/get-league club_id=5001 token=***"), 2u) << log;
    EXPECT_EQ(Occurrences(log, "/api/v1/delta-dna/request-engagement decision_point=league"), 1u) << log;
}

TEST_F(LeagueIntegrationTest, APushOpensARankingOfTheTopPlayers) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    ASSERT_EQ(Run("top.log", kTopPlayersPush), 0) << integration::ReadFile(folder / "top.log");
    server.Stop();
    const std::string log = server.LogText();
    EXPECT_EQ(Occurrences(log, "/api/v1/tournament/get-league-stats"), 1u) << log;
    // Together with the count above, this shows that the only request to the endpoint is the one
    // with these fields.
    EXPECT_EQ(
        Occurrences(log, "/api/v1/tournament/get-league-stats stats_type=goals offset=0 limit=10 token=***"),
        1u)
        << log;
}

} // namespace

namespace Quorvela::testing_overlays {
namespace {

class LeaguePageIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        integration::SignInSampleClub();
        League_Page::RegisterTemplate();
        ServePage(PageState::TOURNAMENTS_LEAGUE, League_Page::LOAD_PATH, true);
        RegisterPageTemplate("TestRedirect", PageState::MATCHES_REDIRECT);
        ServePage(PageState::MATCHES_REDIRECT, "TestRedirect", false);
    }
};

TEST_F(LeaguePageIntegrationTest, TheReadyLeagueMatchOpensFromTheFixtures) {
    pages->ShowPage(PageState::TOURNAMENTS_LEAGUE, false);
    ASSERT_TRUE(Settle(0.5));
    auto* table = ShownSlide<LeagueTable_Slide>();
    ASSERT_NE(table, nullptr);
    EXPECT_GT(table->scroller->NumberOfCells(), 0);
    // The slide index counts from zero while the enum's values are one higher, so one is taken
    // off.
    pages->GoToSlide(static_cast<int>(League_Page::Slides::Fixtures) - 1, false);
    ASSERT_TRUE(Settle(0.5));
    auto* fixtures = ShownSlide<LeagueFixtures_Slide>();
    ASSERT_NE(fixtures, nullptr);
    auto* list = fixtures->leagueFixtureScrollerController;
    // The group's season: 27 matchdays of 14 fixtures, each under its header.
    const auto& rows = list->listOfCellData;
    // 28 clubs make 14 fixtures a matchday, and meeting each other once takes 27 matchdays. With
    // the headers that is 405 rows.
    ASSERT_EQ(rows.size(), 27u * 15u);
    // Matchday 2 lists each of the 28 clubs once, the own club among them.
    ASSERT_TRUE(rows[15].isHeader);
    EXPECT_EQ(rows[15].matchDayIntNumber, 2);
    // A multiset keeps duplicates: a club listed twice in place of another would still give 28
    // here, but only 27 in the set below.
    std::multiset<std::int64_t> clubs;
    for (std::size_t i = 16; i < 30; ++i) {
        ASSERT_FALSE(rows[i].isHeader) << i;
        clubs.insert({rows[i].clubId1, rows[i].clubId2});
    }
    EXPECT_EQ(clubs.size(), 28u);
    EXPECT_EQ(std::set<std::int64_t>(clubs.begin(), clubs.end()).size(), 28u);
    EXPECT_EQ(clubs.count(5001), 1u);
    // The ready match is the eleventh matchday's, after ten played.
    EXPECT_EQ(list->indexOfOldestUnplayedMatch, 10 * 15 + 1);
    // The test does not scroll to the row first, so finding a cell also shows that the list opened
    // at this match.
    auto* row = dynamic_cast<FixtureCellView*>(
        list->scroller->GetCellViewAtDataIndex(list->indexOfOldestUnplayedMatch));
    ASSERT_NE(row, nullptr);
    Click(row->clickBehaviour);
    world.Advance(0.5);
    EXPECT_EQ(ShownPage(), PageState::MATCHES_REDIRECT);
    EXPECT_EQ(pages->GetPageOptions()->GetLong("matchId"), 700001);
}

} // namespace
} // namespace Quorvela::testing_overlays
