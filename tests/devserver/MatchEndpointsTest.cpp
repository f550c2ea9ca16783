/*
 * Asks the match endpoints for the sample world's matches and checks that each one answers by its
 * state: about to start, finished, refused, counting down or waiting for its preparation.
 * get-match describes a match and play-match-live gives what is needed to play it. FinalMatchState
 * keeps the countdown of the final, and the first fixture has a clock that the test moves to run
 * it down. The second fixture also passes a PreMatchState, with which the running match shows its
 * pre-match screen until a token has prepared.
 */
#include "devserver/MatchEndpoints.h"

#include "SampleWorldTest.h"

#include <string>
#include <tuple>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

class MatchEndpointsTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        RegisterMatchEndpoints(*api, final, [this] { return now; });
    }
    Json Call(const std::string& endpoint, const std::string& matchId) {
        ApiRequest request;
        request.method = "POST";
        request.endpoint = endpoint;
        request.fields = {{"match_id", matchId}};
        const Reply reply = api->Handle(request);
        EXPECT_EQ(reply.status, 200);
        return Json::parse(reply.body);
    }

    FinalMatchState final;
    // Starts at the clock's epoch. A steady clock does not tell the time of day, so only the steps
    // the test adds have a meaning.
    std::chrono::steady_clock::time_point now{};
};

TEST_F(MatchEndpointsTest, TheSampleMatchesAnswerAsTheirStoryTells) {
    const Json live = Call("match/get-match", "700001");
    EXPECT_FALSE(live["data"].contains("match"));
    EXPECT_EQ(live["data"]["play_now"], true);
    EXPECT_TRUE(live["data"].contains("home_team"));
    const Json play = Call("match/play-match-live", "700001");
    // The match is only starting, so no minute has been reported yet.
    EXPECT_TRUE(play["data"]["match"]["report"].empty());
    EXPECT_EQ(play["data"]["is_live"], true);
    EXPECT_EQ(play["data"]["can_skip"], true);
    EXPECT_EQ(play["data"]["block_skip_on_action"], true);

    const Json finished = Call("match/get-match", "700002");
    EXPECT_EQ(finished["data"]["is_live"], false);
    // A replay plays minute after minute and ends at the first one its report lacks.
    const Json& report = finished["data"]["match"]["report"];
    // The second half runs to minute 91 and so has 91 - 46 + 1 = 46 entries. The right size with
    // each minute found leaves no room for a gap or a stray entry.
    for (const auto& [half, first, last] : {std::tuple{"half1", 1, 45}, std::tuple{"half2", 46, 91}}) {
        ASSERT_TRUE(report.contains(half)) << half;
        EXPECT_EQ(report[half].size(), static_cast<std::size_t>(last - first + 1)) << half;
        for (int minute = first; minute <= last; ++minute)
            EXPECT_TRUE(report[half].contains(std::to_string(minute))) << half << " " << minute;
    }

    // Refusals come with status 200, which Call expects, and carry their reason in `error`.
    EXPECT_EQ(Call("match/get-match", "700004")["error"], "match_live_server_not_available");
    EXPECT_EQ(Call("match/play-match-live", "700005")["error"], "another_match_live");
    EXPECT_EQ(Call("match/get-match", "123")["error"], "match_not_found");

    // The ladder match the sample club loses: its end carries the points it costs.
    EXPECT_EQ(Call("match/get-match", "700006")["data"]["match_type"], "ld");
    // The last message of the feed holds the summary of the match.
    const auto& end = world->Match("700006")->back();
    const Json post = end["postmatch"];
    EXPECT_EQ(post["score"], "0-2");
    EXPECT_LT(post["ladder_pts"].get<int>(), 0);
}

TEST_F(MatchEndpointsTest, TheKnockOutClubsMatchesAreTheSampleClubsWithItInItsPlace) {
    struct Case {
        const char* match;
        const char* type;
        bool entersLeague;
    };
    // The league match brings the club into the league and the ladder match does not; the feed's
    // last message tells which.
    for (const Case c : {Case{"700800", "l", true}, Case{"700801", "ld", false}}) {
        const Json get = Call("match/get-match", c.match);
        EXPECT_EQ(get["data"]["match_type"], c.type) << c.match;
        EXPECT_EQ(get["data"]["home_team"]["id"], RetoldMatches::kClub) << c.match;
        EXPECT_EQ(get["data"]["home_team"]["name"], RetoldMatches::kName) << c.match;
        // The club must be replaced inside the players' records too, not just in the team's id and
        // name.
        EXPECT_EQ(get["data"]["home_team"]["players"][0]["club_id"], RetoldMatches::kClub) << c.match;
        EXPECT_EQ(get["data"]["away_team"]["id"], 5002) << c.match;
        const Json play = Call("match/play-match-live", c.match);
        EXPECT_EQ(play["data"]["match"]["id"], std::stoll(c.match));
        EXPECT_EQ(play["data"]["match"]["clubs"]["home"]["id"], RetoldMatches::kClub) << c.match;
        EXPECT_EQ(play["data"]["match"]["started_by"], RetoldMatches::kUser) << c.match;
        // Its feed is its own, ending with the club's summary.
        const auto* feed = world->Match(c.match);
        ASSERT_NE(feed, nullptr) << c.match;
        EXPECT_EQ(feed->back()["postmatch"]["entering_league"], c.entersLeague) << c.match;
        EXPECT_EQ((*feed)[1]["data"][0]["club"], RetoldMatches::kClub) << c.match;
    }
    // The sample club's own matches stay its own.
    EXPECT_EQ(Call("match/get-match", "700001")["data"]["home_team"]["id"], RetoldMatches::kSampleClub);
}

TEST_F(MatchEndpointsTest, TheFinalCountsDownFromItsFirstAnswerAndThenRuns) {
    // This first answer starts the countdown. The clock stands still until the test moves it, so
    // the full number of seconds is shown.
    const Json first = Call("match/get-match", "700003");
    EXPECT_EQ(first["data"]["play_now"], false);
    EXPECT_EQ(first["data"]["play_in"], FinalMatchState::kFinalStartSeconds);
    EXPECT_EQ(first["data"]["match_type"], "cl");
    // The match can already be fetched for play while its countdown runs.
    const Json play = Call("match/play-match-live", "700003");
    EXPECT_EQ(play["data"]["match"]["id"], 700003);

    now += std::chrono::milliseconds(1200);
    // After 1.2 seconds a whole second is shown, not a fraction. At 2.2 seconds the countdown is
    // gone and the match itself is in the reply.
    EXPECT_EQ(Call("match/get-match", "700003")["data"]["play_in"], 1);

    now += std::chrono::seconds(1);
    const Json running = Call("match/get-match", "700003");
    EXPECT_FALSE(running["data"].contains("play_in"));
    EXPECT_EQ(running["data"]["match"]["id"], 700003);
    EXPECT_EQ(running["data"]["is_live"], true);
}

} // namespace

namespace {

class PreMatchEndpointsTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        // The last argument switches the pre-match screen on; the fixture above registers the same
        // endpoints without it.
        RegisterMatchEndpoints(
            *api, final, [] { return std::chrono::steady_clock::time_point{}; }, &state);
    }
    // Takes the token as well, since each token prepares for itself.
    Json Call(const std::string& endpoint, const std::string& token) {
        ApiRequest request;
        request.method = "POST";
        request.endpoint = endpoint;
        request.fields = {{"match_id", PreMatchState::kMatchId}, {"token", token}};
        const Reply reply = api->Handle(request);
        EXPECT_EQ(reply.status, 200);
        return Json::parse(reply.body);
    }

    FinalMatchState final;
    PreMatchState state;
};

TEST_F(PreMatchEndpointsTest, TheRunningMatchShowsItsPreMatchUntilTheTokenPrepared) {
    const Json before = Call("match/get-match", "a");
    ASSERT_TRUE(before["data"].contains("prematch"));
    // play_now is true although nothing is prepared: the match is already running and the screen
    // does not hold it back.
    EXPECT_EQ(before["data"]["prep_status"], false);
    EXPECT_EQ(before["data"]["play_now"], true);
    EXPECT_EQ(before["data"]["home_team"]["id"], 5001);
    EXPECT_GE(before["data"]["prematch"]["home"]["lineup"].size(), 11u);

    EXPECT_EQ(Call("match/set-match-prepped", "a")["data"]["success"], true);
    // The same request now gives the match in place of the pre-match screen.
    EXPECT_TRUE(Call("match/get-match", "a")["data"].contains("match"));
    // Another token has not prepared yet.
    EXPECT_TRUE(Call("match/get-match", "b")["data"].contains("prematch"));
}

} // namespace
