/*
 * Checks the league, ladder, season evaluation and world tour answers against the sample world.
 * The endpoint tests share a fixture that registers the handlers on one API object, sends requests
 * through it with the sample token and compares the JSON that comes back; where money is involved
 * they also read the balance in the stock. The world tour tests need no endpoint: they call the
 * state object directly and give it a clock of their own. A group's table is the reference its
 * fixtures and statistics are held against.
 */
#include "devserver/ClubStock.h"
#include "devserver/LadderState.h"
#include "devserver/LeagueGroups.h"
#include "devserver/LeagueStats.h"
#include "devserver/SeasonEvaluations.h"
#include "devserver/WorldTourState.h"

#include "SampleWorldTest.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

constexpr std::int64_t kClub = 5001;
// The client heads a matchday every fourteen fixtures: a group of 28 clubs, 27 matchdays.
constexpr std::size_t kMatchday = 14;
// 27 * 14 is 378, which is also 28 * 27 / 2, the number of pairs among 28 clubs: a season in which
// each pair meets once.
constexpr std::size_t kSeason = 27 * kMatchday;

// The stock is built from the line-ups, and those have to be read from disk first, so both are
// optionals filled in SetUp. Season evaluations are not registered here; the one test that needs
// them does so itself.
class CompetitionEndpointsTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        std::string error;
        squads.emplace(SquadLineUps::LoadSample(testing_support::DevServerWorldDir(), error));
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // goes on to use the empty stock.
        ASSERT_TRUE(error.empty()) << error;
        stock.emplace(*squads);
        RegisterLeagueGroupEndpoints(*api);
        RegisterLeagueStatsEndpoints(*api);
        RegisterLadderEndpoints(*api, login, ladder, *stock);
    }
    // Hands the request straight to the API object, with no socket between, and adds the sample
    // token, so each call acts as the sample account. Refusals are read from the reply's error
    // field; the HTTP status is dropped.
    Json Post(const std::string& endpoint, Fields fields) {
        ApiRequest request;
        request.method = "POST";
        request.endpoint = endpoint;
        request.fields = std::move(fields);
        request.fields.emplace_back("token", devserver_tests::kSampleToken);
        return Json::parse(api->Handle(request).body);
    }
    // Keeps the order of the table, so comparing two results also compares the places of the
    // clubs.
    static std::vector<std::int64_t> Ids(const Json& reply) {
        std::vector<std::int64_t> ids;
        for (const Json& club : reply["data"]["clubs"])
            ids.push_back(club["id"].get<std::int64_t>());
        return ids;
    }

    LoginState login;
    std::optional<SquadLineUps> squads;
    std::optional<ClubStock> stock;
    LadderState ladder{{kClub}};
};

// A request without division and group gives the own club's table, which here is ll3 group 2, so
// asking for that one by name must return the same clubs in the same order. Other groups are then
// held against it and against each other.
TEST_F(CompetitionEndpointsTest, EachDivisionAndGroupHasItsOwnTable) {
    const Json own = Post("tournament/get-league", {});
    const auto ownIds = Ids(own);
    ASSERT_EQ(ownIds.size(), 28u);
    EXPECT_NE(std::find(ownIds.begin(), ownIds.end(), kClub), ownIds.end());
    // The world's own tables come back as they are, each club marked with its league.
    EXPECT_EQ(Ids(Post("tournament/get-league", {{"division", "ll3"}, {"group", "2"}})), ownIds);
    const Json premier = Post("tournament/get-league", {{"division", "pd1"}, {"group", "1"}});
    EXPECT_EQ(premier["data"]["clubs"][0]["id"], 5801);
    struct Case {
        const char* division;
        const char* group;
        const char* type;
    };
    // Shared by all the cases below: six tables of 28 clubs have to yield 168 different ids.
    std::set<std::int64_t> seen;
    for (const Case c : {Case{"sl4", "3", "sl"}, Case{"sl4", "4", "sl"}, Case{"sl1", "1", "sl"},
                         Case{"sl9", "64", "sl"}, Case{"ll3", "5", "ll"}, Case{"ll7", "1", "ll"}}) {
        const Json reply = Post("tournament/get-league", {{"division", c.division}, {"group", c.group}});
        ASSERT_EQ(reply["error"], nullptr) << c.division << " " << c.group;
        const auto ids = Ids(reply);
        ASSERT_EQ(ids.size(), 2 * kMatchday);
        // Another group's table never holds the own club, and no club plays in two groups.
        EXPECT_EQ(std::find(ids.begin(), ids.end(), kClub), ids.end()) << c.division;
        for (const auto id : ids)
            EXPECT_TRUE(seen.insert(id).second) << c.division << " " << c.group << ": " << id;
        const Json& first = reply["data"]["clubs"][0];
        // In the sl cases the clubs carry their league's type and division; in the ll cases the
        // type has to be absent, not merely empty.
        if (std::string(c.type) == "ll") {
            EXPECT_FALSE(first.contains("league_type"));
        } else {
            EXPECT_EQ(first["league_type"], c.type);
            // Adding 2 to the pointer skips the two letters in front: sl4 leaves 4, the number
            // expected in the club's entry.
            EXPECT_EQ(first["league_division"], std::stoi(c.division + 2));
        }
        // The club's name holds the division and group numbers, so for sl4 with group 3 it has to
        // contain 4-3.
        EXPECT_NE(first["name"].get<std::string>().find(std::string(c.division + 2) + "-" + c.group),
                  std::string::npos);
    }
    EXPECT_EQ(
        Post("tournament/get-league", {{"division", "sl4"}, {"group", "3"}})["data"]["clubs"][0]["name"],
        "Piston Park 4-3");
}

TEST_F(CompetitionEndpointsTest, ALeagueThatDoesNotExistIsRefused) {
    // Division sl4 answers for groups 3 and 4 in the test above, so its rows here fail by the
    // group alone: too high, not a number, or 0. The other rows keep group 1 and fail by the
    // division: a number out of range, unknown letters, or no number at all.
    for (const auto& [division, group] : std::vector<std::pair<std::string, std::string>>{{"sl4", "17"},
                                                                                          {"sl10", "1"},
                                                                                          {"pd2", "1"},
                                                                                          {"xx3", "1"},
                                                                                          {"sl", "1"},
                                                                                          {"sl4", "x"},
                                                                                          {"sl4", "0"}})
        EXPECT_EQ(Post("tournament/get-league", {{"division", division}, {"group", group}})["error"],
                  "unknown_league")
            << division << " " << group;
}

TEST_F(CompetitionEndpointsTest, FixturesAndStatisticsAreThoseOfTheDivisionAndGroupAsked) {
    const Json ownFixtures = Post("tournament/get-league-fixtures", {});
    const Json ownStats = Post("tournament/get-league-stats", {{"limit", "100"}});
    ASSERT_EQ(ownFixtures["data"]["fixtures"].size(), kSeason);
    // The own group, named or not, is the world's.
    EXPECT_EQ(Post("tournament/get-league-fixtures", {{"division", "ll3"}, {"group", "2"}}), ownFixtures);
    EXPECT_EQ(Post("tournament/get-league-stats", {{"division", "ll3"}, {"group", "2"}, {"limit", "100"}}),
              ownStats);
    struct Case {
        const char* division;
        const char* group;
        // The table the ranking's "pd" alone stands for.
        const char* tableDivision;
    };
    // Match ids must differ between groups as well as within one, so the set outlives the single
    // case. Four groups add to it, 4 * 378 = 1512 ids in all.
    std::set<std::int64_t> matchIds;
    for (const Case c : {Case{"sl4", "3", "sl4"}, Case{"sl4", "4", "sl4"}, Case{"pd1", "1", "pd1"},
                         Case{"pd", "1", "pd1"}, Case{"ll3", "5", "ll3"}}) {
        // The table says which clubs may appear in this group, and the fixtures and scorers are
        // checked against it. For the pd row the table is asked for as pd1, while the two later
        // requests keep the short spelling.
        const auto table =
            Ids(Post("tournament/get-league", {{"division", c.tableDivision}, {"group", c.group}}));
        const std::set<std::int64_t> clubs(table.begin(), table.end());
        const Json fixtures =
            Post("tournament/get-league-fixtures", {{"division", c.division}, {"group", c.group}});
        ASSERT_EQ(fixtures["data"]["fixtures"].size(), kSeason) << c.division;
        EXPECT_EQ(fixtures["data"]["has_live_match"], false);
        for (const Json& fixture : fixtures["data"]["fixtures"]) {
            for (const char* side : {"home_team_info", "away_team_info"})
                EXPECT_TRUE(clubs.contains(fixture[side]["id"].get<std::int64_t>()))
                    << c.division << " " << c.group << ": " << fixture[side].dump();
            EXPECT_EQ(fixture["home_team_id"], fixture["home_team_info"]["id"]);
            EXPECT_EQ(fixture["play_info"]["play_now"], false);
            // Both spellings of the premier division are one group.
            if (std::string(c.division) != "pd") {
                EXPECT_TRUE(matchIds.insert(fixture["match_id"].get<std::int64_t>()).second) << c.division;
            }
        }
        const Json stats = Post("tournament/get-league-stats",
                                {{"division", c.division}, {"group", c.group}, {"limit", "100"}});
        // Both lists were asked for with a limit of 100, so their lengths can be compared.
        ASSERT_EQ(stats["data"]["stats"]["goals"].size(), ownStats["data"]["stats"]["goals"].size());
        // The world's one player without a club (id 0) stays without one.
        for (const Json& player : stats["data"]["stats"]["goals"])
            if (player["club"]["id"] != 0) {
                EXPECT_TRUE(clubs.contains(player["club"]["id"].get<std::int64_t>())) << c.division;
            }
        // Equal length alone would also fit a copy of the own group's list, so the player at the
        // top has to be a different one.
        EXPECT_NE(stats["data"]["stats"]["goals"][0]["id"], ownStats["data"]["stats"]["goals"][0]["id"]);
    }
    // The world's first fixture has the table's first club as its visitor; in division 4, group 3 that is its
    // first club, by name as in its table.
    EXPECT_EQ(
        Post("tournament/get-league-fixtures",
             {{"division", "sl4"}, {"group", "3"}})["data"]["fixtures"][0]["away_team_info"]["name_medium"],
        "Piston Park 4-3");
    for (const char* endpoint : {"tournament/get-league-fixtures", "tournament/get-league-stats"})
        EXPECT_EQ(Post(endpoint, {{"division", "sl4"}, {"group", "17"}})["error"], "unknown_league")
            << endpoint;
}

// Walks the season in blocks of 14 fixtures and checks the rules of a single round robin: each
// club plays once a matchday, no pair meets twice, and home games are spread evenly. Then it adds
// up the sample club's played matches and compares the sums with its table row.
TEST_F(CompetitionEndpointsTest, TheLeagueFixturesAreTheGroupsWholeSeasonMatchdayByMatchday) {
    const auto table = Ids(Post("tournament/get-league", {}));
    // A multiset keeps repeats. If a club played twice in a matchday and another not at all, the
    // 28 ids gathered there would no longer equal these.
    const std::multiset<std::int64_t> everyClub(table.begin(), table.end());
    ASSERT_EQ(everyClub.size(), 2 * kMatchday);
    const Json fixtures = Post("tournament/get-league-fixtures", {})["data"]["fixtures"];
    ASSERT_EQ(fixtures.size(), kSeason);
    std::map<std::int64_t, int> homeGames;
    std::set<std::pair<std::int64_t, std::int64_t>> pairs;
    std::set<std::int64_t> matchIds;
    // The start index runs 0, 14, 28 and so on up to 364, which is matchday 364 / 14 + 1 = 27.
    for (std::size_t first = 0; first < fixtures.size(); first += kMatchday) {
        const std::size_t matchday = first / kMatchday + 1;
        std::multiset<std::int64_t> clubs;
        for (std::size_t i = first; i < first + kMatchday; ++i) {
            const Json& fixture = fixtures[i];
            const std::int64_t home = fixture["home_team_info"]["id"], away = fixture["away_team_info"]["id"];
            EXPECT_EQ(fixture["home_team_id"], home);
            EXPECT_EQ(fixture["away_team_id"], away);
            clubs.insert({home, away});
            ++homeGames[home];
            // minmax puts the smaller id first, so a return match with the sides swapped counts as
            // the same pair and fails the insert.
            EXPECT_TRUE(pairs.insert(std::minmax(home, away)).second)
                << "a second meeting in matchday " << matchday;
            EXPECT_TRUE(matchIds.insert(fixture["match_id"].get<std::int64_t>()).second)
                << fixture["match_id"];
            // One date a matchday, the sample club's match's.
            EXPECT_EQ(fixture["match_time_formatted"], fixtures[first]["match_time_formatted"]) << matchday;
        }
        // Every club once, the sample club among them.
        EXPECT_EQ(clubs, everyClub) << "matchday " << matchday;
    }
    // 27 matches cannot be halved, so 13 or 14 at home is as even as a season gets.
    for (const auto& [club, games] : homeGames)
        EXPECT_TRUE(games == 13 || games == 14) << club << " at home " << games << " times";
    // The sample club's next match, the eleventh matchday's, is at home against Copper Valley, and ten
    // matchdays are played, as many as the table's games played.
    const Json& next = fixtures[10 * kMatchday];
    // Index 10 * 14 = 140 opens matchday 11, so the sample club's match also has to be the first
    // one listed there.
    EXPECT_EQ(next["match_id"], 700001);
    EXPECT_EQ(next["home_team_info"]["id"], kClub);
    EXPECT_EQ(next["away_team_info"]["name_medium"], "Copper Valley");
    EXPECT_EQ(next["play_info"]["play_now"], true);
    // Its played matches add up to its table row.
    Json record = {{"games_played", 0}, {"won", 0},   {"drawn", 0},
                   {"lost", 0},         {"goals", 0}, {"goals_against", 0}};
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        const Json& fixture = fixtures[i];
        // Scores are shown for indexes 0 to 139, the ten matchdays played, and hidden from 140 on.
        EXPECT_EQ(fixture["show_score"], i < 10 * kMatchday) << i;
        const bool home = fixture["home_team_info"]["id"] == kClub;
        // Passes over fixtures without a shown score and those between other clubs. One match of
        // the sample club remains in each of the ten matchdays, so games_played ends at 10.
        if (!fixture["show_score"].get<bool>() || (!home && fixture["away_team_info"]["id"] != kClub))
            continue;
        // Reads the result from the sample club's side: as the visitor in a match that ends 2-1 it
        // scored 1 and conceded 2, which counts as lost.
        const int scored = fixture[home ? "home_score" : "away_score"];
        const int conceded = fixture[home ? "away_score" : "home_score"];
        record["games_played"] = record["games_played"].get<int>() + 1;
        // The outcome's name is also the key it is counted under, in record as in the table row's
        // league_info.
        const char* outcome = scored > conceded ? "won" : scored == conceded ? "drawn" : "lost";
        record[outcome] = record[outcome].get<int>() + 1;
        record["goals"] = record["goals"].get<int>() + scored;
        record["goals_against"] = record["goals_against"].get<int>() + conceded;
    }
    const Json rows = Post("tournament/get-league", {})["data"]["clubs"];
    for (const Json& row : rows) {
        if (row["id"] == kClub) {
            // Compares key by key, so a failure names the total that differs.
            for (const auto& [key, value] : record.items())
                EXPECT_EQ(row["league_info"][key], value) << key;
        }
    }
}

TEST_F(CompetitionEndpointsTest, ALadderClaimPaysIntoTheBalanceOnce) {
    // The expected sums are relative to this value, so it has to be read before the first claim.
    const auto before = stock->Credits(kClub);
    const Json claimed = Post("tournament/claim-ladder-reward", {{"type", "ladder_global"}});
    EXPECT_EQ(claimed["error"], nullptr);
    EXPECT_EQ(claimed["user"]["credits"], before + LadderState::kLadderRewardCredits);
    EXPECT_EQ(stock->Credits(kClub), before + LadderState::kLadderRewardCredits);
    // The second claim of the same type is refused, and reading the balance once more shows that
    // the refusal paid nothing.
    EXPECT_EQ(Post("tournament/claim-ladder-reward", {{"type", "ladder_global"}})["error"],
              "nothing_to_claim");
    EXPECT_EQ(stock->Credits(kClub), before + LadderState::kLadderRewardCredits);
}

TEST_F(CompetitionEndpointsTest, ASeasonEvaluationIsDueUntilItsClaim) {
    // Built with the sample club alone, so 5004 is not due even before a claim. The claim goes
    // through the endpoint while Due is read from this object, which shows that the endpoint works
    // on the same state.
    SeasonEvaluations evaluations({kClub});
    RegisterSeasonEvaluationEndpoints(*api, login, evaluations);
    EXPECT_TRUE(evaluations.Due(kClub));
    EXPECT_FALSE(evaluations.Due(5004));
    const Json claimed = Post("club/claim-season-evaluation", {});
    EXPECT_TRUE(claimed["data"].contains("season_evaluation"));
    EXPECT_FALSE(evaluations.Due(kClub));
}

// A tier's highest mark already counts as the next tier: 149 points are in tier 0 and 150 in tier
// 1, although 150 is the last entry of tier 0. Past the end the number stops rising: 2000 and 9000
// both stay in tier 3.
TEST(WorldTourTiersTest, ATiersLastMarkAsksForTheNextTier) {
    const auto tiers = WorldTourState::LifetimeTiers();
    ASSERT_EQ(tiers.size(), 4u);
    EXPECT_EQ(tiers[0].front(), 2);
    EXPECT_EQ(tiers[0].back(), 150);
    const std::pair<int, std::size_t> cases[] = {{0, 0},    {2, 0},    {149, 0},  {150, 1},
                                                 {171, 1},  {399, 1},  {400, 2},  {999, 2},
                                                 {1000, 3}, {1999, 3}, {2000, 3}, {9000, 3}};
    for (const auto& [points, tier] : cases)
        EXPECT_EQ(WorldTourState::TierOf(points), tier) << points;
    // Each tier's last mark pages on; a rank's previous start (2, 150, 400) pages back.
    for (std::size_t t = 0; t + 1 < tiers.size(); ++t) {
        // The loop ends before the last tier, whose last mark has no tier to lead to. For t = 0
        // the two checks look up 150 and 170, and both must give tier 1.
        EXPECT_EQ(WorldTourState::TierOf(tiers[t].back()), t + 1);
        EXPECT_EQ(WorldTourState::TierOf(tiers[t + 1].front()), t + 1);
    }
}

TEST(WorldTourTiersTest, TheLifetimeRewardsOfATierAreItsMarks) {
    std::string error;
    SquadLineUps squads(SquadLineUps::LoadSample(testing_support::DevServerWorldDir(), error));
    ClubStock stock(squads);
    WorldTourState tour(stock, [] { return std::int64_t{1'000'000}; });
    struct Case {
        const char* points;
        std::size_t count;
        int first, last;
    };
    // The points choose the tier, and the reply lists all of its marks: 149 gives the 20 from 2 to
    // 150, while 150 gives the 12 that begin at 170, because the mark 150 itself belongs to the
    // tier before.
    for (const Case c : {Case{"149", 20, 2, 150}, Case{"150", 12, 170, 400}, Case{"400", 12, 450, 1000}}) {
        const Json rewards = tour.LifetimeRewards(kClub, c.points).data["rewards"];
        ASSERT_EQ(rewards.size(), c.count) << c.points;
        EXPECT_EQ(rewards.front()["points"], c.first) << c.points;
        EXPECT_EQ(rewards.back()["points"], c.last) << c.points;
    }
    // Points are passed as text, so a value that is not a number has to come back as an error.
    EXPECT_EQ(tour.LifetimeRewards(kClub, "x").error, "invalid_points");
}

TEST(WorldTourTicketsTest, FreeTicketsComeBackOnTheirTimer) {
    std::string error;
    SquadLineUps squads(SquadLineUps::LoadSample(testing_support::DevServerWorldDir(), error));
    ClubStock stock(squads);
    // The tour reads this variable through the reference its lambda holds, so changing it moves
    // the clock without any waiting. It is declared before the tour and therefore outlives it.
    std::int64_t now = 1'000'000;
    WorldTourState tour(stock, [&now] { return now; });
    // Between two of these calls nothing changes but now, so added tickets have to be worked out
    // from the clock when the state is asked.
    auto tickets = [&] { return tour.Get(kClub, false).data["tickets"].get<int>(); };
    EXPECT_EQ(tickets(), 3);
    EXPECT_EQ(tour.Get(kClub, false).data["next_ticket_in"], WorldTourState::kNextTicketIn);
    // One unit short of the interval there is no new ticket and 1 is left on the timer; the next
    // unit brings the fourth ticket and a full interval again.
    now += WorldTourState::kNextTicketIn - 1;
    EXPECT_EQ(tickets(), 3);
    EXPECT_EQ(tour.Get(kClub, false).data["next_ticket_in"], 1);
    now += 1;
    EXPECT_EQ(tickets(), 4);
    EXPECT_EQ(tour.Get(kClub, false).data["next_ticket_in"], WorldTourState::kNextTicketIn);
    // A long absence fills up to the maximum and no further; a full stock has no timer.
    now += 10 * WorldTourState::kNextTicketIn;
    EXPECT_EQ(tickets(), WorldTourState::kTicketsMax);
    EXPECT_FALSE(tour.Get(kClub, false).data.contains("next_ticket_in"));
    // A ticket taken starts the timer again from then.
    EXPECT_EQ(tour.CreateMatch(kClub).error, std::nullopt);
    // The clock has not moved since the stock was full, so the whole interval lies ahead: nothing
    // of the long absence counts towards the next ticket.
    EXPECT_EQ(tour.Get(kClub, false).data["next_ticket_in"], WorldTourState::kNextTicketIn);
}

} // namespace
