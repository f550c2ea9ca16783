/*
 * Checks that each match named in the sample club's lists can be opened, and that its reply and
 * live feed tell the same clubs and score as the list. The fixture sets up the club directory, the
 * endpoints and the feed over one world and calls RegisterMatchFixtures last, with all of them in
 * place. SidesOf and ScoreOf read clubs and score back out of a reply, so the tests need not know
 * its layout. Swapped and WithScore, which turn a match round and give it another score, are also
 * tried on their own.
 */
#include "devserver/MatchFixtures.h"
#include "devserver/ClubArchive.h"
#include "devserver/ClubEndpoints.h"
#include "devserver/ClubRankings.h"
#include "devserver/LeagueGroups.h"
#include "devserver/LiveFeedProtocol.h"
#include "devserver/MatchEndpoints.h"
#include "devserver/WorldClubs.h"

#include "SampleWorldTest.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

class MatchFixturesTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        // Fills `squads`, which is an empty optional until then and is dereferenced from here on.
        // The directory is also completed before any endpoint is given it.
        devserver_tests::LoadSampleClubs(squads, directory);
        ClubRankings::AddToDirectory(directory);
        WorldClubs::Join(directory, *squads, testing_support::DevServerWorldDir());
        RegisterLeagueGroupEndpoints(*api);
        // With a PreMatchState the running friendly 700007 shows its pre-match screen until it is
        // prepared. The clock stands still, so no match moves on during a test.
        RegisterMatchEndpoints(
            *api, final, [] { return std::chrono::steady_clock::time_point{}; }, &preMatch);
        RegisterClubArchiveEndpoints(*api, login, directory);
        RegisterClubEndpoints(*api, login, *squads, friends, friendlies, directory);
        // Has to exist before RegisterMatchFixtures, which is handed the object inside this
        // optional.
        feed.emplace(*world, false);
        RegisterMatchFixtures(*api, directory, *feed, friendlies);
    }
    // Every fixture the sample club's lists name: its own, the hub's and its league's whole season.
    std::vector<Json> Listed() {
        std::vector<Json> fixtures;
        for (const char* endpoint :
             {"club/get-fixtures", "club/get-manager-hub", "tournament/get-league-fixtures"}) {
            const Json reply = Post(endpoint, {});
            // The lists come under one of two names, `matches` or `fixtures`. The reference points
            // into `reply`, which lives until the end of this round of the loop.
            const Json& list =
                reply["data"].contains("matches") ? reply["data"]["matches"] : reply["data"]["fixtures"];
            EXPECT_FALSE(list.empty()) << endpoint;
            for (const Json& fixture : list)
                fixtures.push_back(fixture);
        }
        return fixtures;
    }

    LoginState login;
    std::optional<SquadLineUps> squads;
    Json directory;
    FinalMatchState final;
    PreMatchState preMatch;
    FriendsState friends;
    FriendlyMatches friendlies;
    std::optional<LiveFeedProtocol> feed;
};

TEST_F(MatchFixturesTest, EveryListedMatchNamesTheListsClubsAndScore) {
    // The running friendly past its pre-match screen, as a player who prepared it sees it.
    Post("match/set-match-prepped", {{"match_id", "700007"}});
    // The loop takes different paths for played matches and those to come. The counts prove that
    // each path was really taken; a short list could otherwise pass unnoticed.
    int stored = 0, played = 0, toCome = 0;
    for (const Json& fixture : Listed()) {
        const std::string id = std::to_string(fixture["match_id"].get<std::int64_t>());
        const Json reply = Post("match/get-match", {{"match_id", id}});
        // A fixture without show_score counts as not played, and no score is then asked of its
        // reply.
        const bool isPlayed = fixture.value("show_score", false);
        // Every listed match opens, a match to come the world does not store as one not yet started.
        ASSERT_TRUE(reply["data"].is_object()) << id << " " << reply.dump().substr(0, 200);
        EXPECT_TRUE(reply["error"].is_null()) << id;
        if (!isPlayed && reply["data"].contains("prematch") && reply["data"]["match_id"] != 700007) {
            // Its pre-match screen, which waits for its time.
            ++toCome;
            EXPECT_EQ(reply["data"]["match_id"], fixture["match_id"]) << id;
            EXPECT_EQ(reply["data"]["match_type"], fixture["match_type_text"]) << id;
            EXPECT_EQ(reply["data"]["play_now"], false) << id;
            // The running friendly has a prep_status because it can be prepared. A match to come
            // cannot be yet, so the field is missing.
            EXPECT_FALSE(reply["data"].contains("prep_status")) << id;
        }
        ++stored;
        // Works on a pre-match screen as well as on a played match, so both are held to the list's
        // id, name, manager and franchise.
        const auto sides = MatchFixtures::SidesOf(reply);
        ASSERT_TRUE(sides) << id;
        for (const auto& [side, info] :
             {std::pair{&sides->first, "home_team_info"}, std::pair{&sides->second, "away_team_info"}}) {
            for (const char* key : {"id", "name", "manager_name", "franchise_id"})
                EXPECT_EQ((*side)[key], fixture[info][key]) << id << " " << info << " " << key;
        }
        // No text of the reply names a club the fixture does not.
        const std::string text = reply.dump();
        // Copper Valley is club 5002. Its name in a match it does not play would mean that a text
        // was missed when another club took its place, so the whole reply is searched, not single
        // fields.
        if (fixture["home_team_info"]["id"] != 5002 && fixture["away_team_info"]["id"] != 5002) {
            EXPECT_EQ(text.find("Copper Valley"), std::string::npos) << id;
        }
        if (isPlayed) {
            ++played;
            // The score is read from the match's own reply and must agree with the list, home and
            // away each in its place.
            const auto score = MatchFixtures::ScoreOf(reply);
            ASSERT_TRUE(score) << id;
            EXPECT_EQ(score->first, fixture["home_score"]) << id;
            EXPECT_EQ(score->second, fixture["away_score"]) << id;
            EXPECT_EQ(reply["data"]["match"]["id"], fixture["match_id"]) << id;
        }
    }
    // The stored 700001, 700007, 700009, 700010 among them, and every played league match.
    EXPECT_GT(stored, 100);
    EXPECT_GT(played, 100);
    EXPECT_GT(toCome, 10);

    // The friendly to come, at home to Copper Valley, and the world tour's, away at Gear Park.
    EXPECT_EQ(Post("match/get-match", {{"match_id", "715013"}})["data"]["match_type"], "f");
    const Json tour = Post("match/get-match", {{"match_id", "715008"}});
    EXPECT_EQ(tour["data"]["home_team"]["name"], "Gear Park FC");
    // The players in the line-up carry the club's id too: 5021, the club named Gear Park FC above.
    EXPECT_EQ(tour["data"]["prematch"]["home"]["lineup"][0]["club_id"], 5021);
    EXPECT_EQ(tour["data"]["away_team"]["id"], 5001);

    // The hub's last result is the season's matchday 10, away at Circuit Bay.
    const Json hub = Post("club/get-manager-hub", {});
    EXPECT_EQ(hub["data"]["matches"][0]["match_id"], 710010);
    EXPECT_EQ(hub["data"]["matches"][0]["home_team_info"]["name"], "Circuit Bay");
    EXPECT_EQ(hub["data"]["matches"][0]["match_time_formatted"], "2026-12-26T18:00:00Z");
}

TEST_F(MatchFixturesTest, TheStoredMatchesAreTheListsFromTheirStartToTheirFeed) {
    // The pre-match screen, the start and the feed of the cup match and of the running friendly.
    const Json pre = Post("match/get-match", {{"match_id", "700007"}});
    EXPECT_EQ(pre["data"]["away_team"]["name"], "Relay Rovers");
    EXPECT_EQ(pre["data"]["prematch"]["away"]["lineup"][0]["club_id"], 5101);
    EXPECT_EQ(pre["data"]["home_team"]["id"], 5001);
    const Json start = Post("match/play-match-live", {{"match_id", "700009"}});
    EXPECT_EQ(start["data"]["match"]["clubs"]["away"]["name"], "Relay Rovers");
    EXPECT_EQ(start["data"]["match"]["clubs"]["away"]["players"][0]["club_id"], 5101);
    for (const char* match : {"700007", "700009"}) {
        const auto answer =
            feed->Handle(std::string(R"({"subscribe": ")") + match + R"(", "club_id": 5001})");
        ASSERT_TRUE(answer.play) << match;
        // Finding no trace of the old club is not enough, as empty messages would pass too. At
        // least one message must name 5101; not each has to, since some may name no club.
        bool relay = false;
        for (const std::string& message : *answer.play) {
            EXPECT_EQ(message.find("Copper Valley"), std::string::npos) << match;
            // Searches the bare digits anywhere in the message, which is stricter than looking at
            // the club fields alone.
            EXPECT_EQ(message.find("5002"), std::string::npos) << match;
            relay = relay || message.find("5101") != std::string::npos;
        }
        EXPECT_TRUE(relay) << match;
    }
}

TEST_F(MatchFixturesTest, AMatchAwayFromHomeChangesSidesWithItsRobotsAndFigures) {
    // The season's tenth matchday, at Circuit Bay, told from the stored match the sample club played at home.
    const Json away = Post("match/get-match", {{"match_id", "710010"}});
    const Json& clubs = away["data"]["match"]["clubs"];
    EXPECT_EQ(clubs["away"]["id"], 5001);
    // The players move with their club: 9001, the first of the sample club, is now on the away
    // side.
    EXPECT_EQ(clubs["away"]["players"][0]["id"], 9001);
    EXPECT_EQ(clubs["home"]["id"], 5112);
    // The figures change sides as well, so this one has to be found under `away`.
    EXPECT_EQ(away["data"]["match"]["match_data"]["postmatch"]["possession"]["away"], 56);

    // Names change at any depth, whether home is the whole key or its beginning: home becomes
    // away, away_score becomes home_score. A score text is turned round from 2-1 to 1-2, while
    // plain values such as the id 3 stay as they are.
    const Json told = MatchFixtures::Swapped(Json::parse(
        R"({"home": 1, "away_score": 2, "home_team": {"id": 3}, "e": [{"score": "2-1"}], "achievements": {"home": 4}})"));
    EXPECT_EQ(
        told,
        Json::parse(
            R"({"away": 1, "home_score": 2, "away_team": {"id": 3}, "e": [{"score": "1-2"}], "achievements": {"away": 4}})"));
}

TEST_F(MatchFixturesTest, AFinishedMatchTakesAnyScore) {
    const Json finished = Post("match/get-match", {{"match_id", "700002"}});
    // Each score is made from the same unchanged reply. Together they cover no goals at all, goals
    // for one side only, and more goals on both sides.
    for (const auto& [home, away] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{0, 3}, std::pair{4, 5}}) {
        const Json told = MatchFixtures::WithScore(finished, home, away);
        const auto score = MatchFixtures::ScoreOf(told);
        ASSERT_TRUE(score);
        EXPECT_EQ(*score, std::pair(home, away));
        // Every minute is still there.
        EXPECT_EQ(told["data"]["match"]["report"]["half2"].size(),
                  finished["data"]["match"]["report"]["half2"].size());
    }
}

TEST_F(MatchFixturesTest, AFriendlyIsPlayedAgainstTheClubChosen) {
    // Two friendlies against two clubs of the directory, each its own match between the own club and it.
    for (const auto& [club, name] : {std::pair{"5101", "Relay Rovers"}, std::pair{"5003", ""}}) {
        const Json created = Post("match/create-friendly", {{"club_id", club}});
        ASSERT_TRUE(created["data"]["match_id"].is_number_integer()) << club;
        // The id is given by the server when the friendly is created, so the match can be asked
        // for only with what this reply tells.
        const auto id = created["data"]["match_id"].get<std::int64_t>();
        const Json match = Post("match/get-match", {{"match_id", std::to_string(id)}});
        const auto sides = MatchFixtures::SidesOf(match);
        ASSERT_TRUE(sides) << club;
        EXPECT_EQ(sides->first["id"], 5001) << club;
        EXPECT_EQ(sides->second["id"], std::stoll(club)) << club;
        // The club was accepted as an opponent, so its record is expected to be found and the
        // result is dereferenced at once. A record without an id reads as 0 and matches neither
        // club.
        const Json& chosen = *std::find_if(directory.begin(), directory.end(), [&](const Json& record) {
            return record.value("id", std::int64_t{0}) == std::stoll(club);
        });
        EXPECT_EQ(sides->second["name"], chosen["name"]) << club;
        if (*name) {
            EXPECT_EQ(sides->second["name"], name) << club;
        }
        // The friendly must not show the stored opponent anywhere, in either of the two matches.
        EXPECT_EQ(match.dump().find("Copper Valley"), std::string::npos) << club;
        // The match inside the reply carries the new id, so two friendlies made one after the
        // other stay apart.
        EXPECT_EQ(match["data"]["match"]["id"], id) << club;
        EXPECT_EQ(match["data"]["match_type"], "f") << club;
    }
}

} // namespace
