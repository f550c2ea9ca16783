/*
 * Checks the club pages, squads, friends, friendlies and fixtures, and above all that they agree
 * with each other. The fixture fills one club directory from the sample data, the rankings and the
 * competitions, and hands it to the tactics, archive and club endpoints. Many tests take ids from
 * one reply, open them through another endpoint and compare names, ranks or whole matches. Friends
 * and friendlies live in the fixture and are kept per token, so a second token starts with none.
 */
#include "devserver/ClubEndpoints.h"
#include "devserver/ClubArchive.h"
#include "devserver/ClubRankings.h"
#include "devserver/LeagueGroups.h"
#include "devserver/TacticsEndpoints.h"
#include "devserver/WorldClubs.h"

#include "SampleWorldTest.h"

#include <map>
#include <set>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

// The sample club is not in the international cup, so these two accounts are used to get cup
// replies that list clubs.
constexpr char kFinalsToken[] = "d0d0f1f1-0000-4000-8000-000000000004";
constexpr char kKnockoutToken[] = "d0d0b0b0-0000-4000-8000-000000000005";

class ClubEndpointsTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        std::string error;
        squads.emplace(SquadLineUps::LoadSample(testing_support::DevServerWorldDir(), error));
        directory = LoadClubDirectory(testing_support::DevServerWorldDir(), error);
        ASSERT_TRUE(error.empty()) << error;
        // As the server wires them: the ranked clubs, then every club a competition lists.
        ClubRankings::AddToDirectory(directory);
        // Join is given the squads along with the directory, so both must be loaded by now.
        WorldClubs::Join(directory, *squads, testing_support::DevServerWorldDir());
        RegisterLeagueGroupEndpoints(*api);
        RegisterTacticsEndpoints(*api, login, *squads, &directory);
        RegisterClubArchiveEndpoints(*api, login, directory);
        RegisterClubEndpoints(*api, login, *squads, friends, friendlies, directory);
    }
    // Every club object a reply lists (an id, a name, and a manager or franchise), by id.
    static void Listed(const Json& value, std::map<std::int64_t, Json>& clubs) {
        // The manager or franchise key tells a club from other objects that have an id and a name.
        // Ids of 0 or below are passed over.
        if (value.is_object() && value.contains("id") && value["id"].is_number_integer() &&
            value["id"].get<std::int64_t>() > 0 && value.contains("name") &&
            (value.contains("manager_name") || value.contains("franchise_id")))
            clubs.emplace(value["id"].get<std::int64_t>(), value);
        // Goes through the members of every object and list, including those of a club already
        // found, so nesting depth does not matter. A club met twice keeps its first form, because
        // emplace does not replace an entry.
        if (value.is_object() || value.is_array())
            for (const Json& member : value)
                Listed(member, clubs);
    }
    LoginState login;
    std::optional<SquadLineUps> squads;
    // A member rather than a local, because the tactics endpoints are given its address and use it
    // after SetUp has returned.
    Json directory;
    FriendsState friends;
    FriendlyMatches friendlies;
};

TEST_F(ClubEndpointsTest, GetClubAnswersTheDirectoryClubsWithABestPlayer) {
    const struct {
        const char* id;
        // Null marks a club that must open. An id that is not a number gets the same error as an
        // unknown one.
        const char* error;
    } cases[] = {{"5001", nullptr}, {"5002", nullptr},          {"5101", nullptr},
                 {"5003", nullptr}, {"5999", "club_not_found"}, {"abc", "club_not_found"}};
    for (const auto& c : cases) {
        const Json reply = Post("club/get-club", {{"club_id", c.id}});
        if (c.error) {
            EXPECT_EQ(reply["error"], c.error) << c.id;
            continue;
        }
        // The request sends the id as text and the reply returns it as a number.
        EXPECT_EQ(reply["data"]["club"]["id"].get<std::int64_t>(), std::stoll(c.id));
        EXPECT_EQ(reply["data"]["best_players"].size(), 1u) << c.id;
    }
    // Club 5101 is in the directory without a user behind it, which shows as user id 0.
    EXPECT_EQ(Post("club/get-club", {{"club_id", "5101"}})["data"]["club"]["user_id"], 0);
    EXPECT_TRUE(Post("club/get-club", {{"club_id", "5001"}})["data"]["club"].contains("sponsor_expiry"));
}

TEST_F(ClubEndpointsTest, FriendsAreKeptPerTokenAndRefusalsChangeNothing) {
    EXPECT_TRUE(Post("user/get-friends", {{"offset", "0"}})["data"]["friends"].empty());
    // Friends are added and deleted by user id but listed by club: user 100052 appears below as
    // club 5002.
    EXPECT_EQ(Post("user/add-friend", {{"user_id", "100052"}})["error"], nullptr);
    EXPECT_EQ(Post("user/add-friend", {{"user_id", "100052"}})["error"], "already_friends");
    EXPECT_EQ(Post("user/add-friend", {{"user_id", "0"}})["error"], "unknown_user");
    EXPECT_EQ(Post("user/add-friend", {{"user_id", "100001"}})["error"], "own_club");
    const Json list = Post("user/get-friends", {{"offset", "0"}})["data"]["friends"];
    // Still one entry after the three refused requests.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["id"], 5002);
    EXPECT_TRUE(Post("user/get-friends", {}, "another-token")["data"]["friends"].empty());
    EXPECT_EQ(Post("user/delete-friend", {{"user_id", "100052"}})["error"], nullptr);
    // The first delete removed the friend, so repeating it is an error and not a silent success.
    EXPECT_EQ(Post("user/delete-friend", {{"user_id", "100052"}})["error"], "not_friends");
    EXPECT_TRUE(Post("user/get-friends", {})["data"]["friends"].empty());
}

TEST_F(ClubEndpointsTest, ThreeFriendliesThenTooMany) {
    // Each friendly is a match of its own.
    for (int i = 0; i < FriendlyMatches::kMaxFriendlies; ++i)
        EXPECT_EQ(Post("match/create-friendly", {{"club_id", "5002"}})["data"]["match_id"],
                  FriendlyMatches::kFirstMatchId + i);
    // The loop has used up the allowance, with match ids rising by one from kFirstMatchId, so even
    // a club that was accepted before is now refused.
    EXPECT_EQ(Post("match/create-friendly", {{"club_id", "5002"}})["error"], "too_many_friendlies");
    // Another token has an allowance of its own.
    EXPECT_EQ(Post("match/create-friendly", {{"club_id", "5001"}}, "fresh")["error"], nullptr);
    EXPECT_EQ(Post("match/create-friendly", {{"club_id", "42"}}, "fresh")["error"], "club_not_found");
}

TEST_F(ClubEndpointsTest, GetPlayersAnswersAnotherClubsSquad) {
    // Without a club id the caller's own squad is answered; naming the own club, as further down,
    // leads to the same squad.
    const Json own = Post("player/get-players", {});
    const Json other = Post("player/get-players", {{"club_id", "5002"}});
    ASSERT_FALSE(other["data"]["players"].empty());
    EXPECT_EQ(other["data"]["players"][0]["club_id"], 5002);
    EXPECT_EQ(own["data"]["players"][0]["club_id"], 5001);
    EXPECT_EQ(Post("player/get-players", {{"club_id", "5001"}})["data"]["players"][0]["club_id"], 5001);
    EXPECT_EQ(Post("player/get-players", {{"club_id", "999"}})["error"], "club_not_found");
}

TEST_F(ClubEndpointsTest, TheFixturesHoldEveryTypeItPlaysOneLiveAndOnePlayable) {
    const Json fixtures = Post("club/get-fixtures", {{"club_id", "5001"}})["data"]["fixtures"];
    ASSERT_EQ(fixtures.size(), 14u);
    std::set<std::string> types;
    int live = 0, playable = 0;
    for (const auto& f : fixtures) {
        types.insert(f["match_type_text"].get<std::string>());
        // Not every fixture has play information, so its flags may only be read after this check.
        if (f.contains("play_info")) {
            // Adds 0 or 1, which makes the totals counts of live and of playable matches.
            live += f["play_info"]["is_live"].get<bool>();
            playable += f["play_info"]["play_now"].get<bool>();
        }
    }
    // The sample club did not qualify for the champions league, so it plays none of its matches.
    ASSERT_EQ(Post("tournament/get-international-cup", {})["data"]["in_cup"], false);
    // The set drops repeats, so 14 fixtures come down to these five types, and an unexpected type
    // fails as well as a missing one.
    EXPECT_EQ(types, (std::set<std::string>{"l", "c", "fl", "f", "wt2"}));
    EXPECT_EQ(live, 1);
    EXPECT_EQ(playable, 1);
}

TEST_F(ClubEndpointsTest, EveryClubACompetitionListsOpensUnderItsOwnNameWithItsOwnStar) {
    // Each entry is a request and the token that sends it. Together they cover the caller's own
    // league, other divisions and groups, the cups and the club's fixtures.
    const struct {
        const char* endpoint;
        Fields fields;
        const char* token;
    } replies[] = {
        {"tournament/get-league", {}, devserver_tests::kSampleToken},
        {"tournament/get-league", {{"division", "pd1"}, {"group", "1"}}, devserver_tests::kSampleToken},
        {"tournament/get-league", {{"division", "sl2"}, {"group", "1"}}, devserver_tests::kSampleToken},
        {"tournament/get-league", {{"division", "sl4"}, {"group", "3"}}, devserver_tests::kSampleToken},
        {"tournament/get-league", {{"division", "ll3"}, {"group", "5"}}, devserver_tests::kSampleToken},
        {"tournament/get-league-fixtures", {}, devserver_tests::kSampleToken},
        {"tournament/get-league-fixtures",
         {{"division", "sl4"}, {"group", "3"}},
         devserver_tests::kSampleToken},
        {"tournament/get-cup", {}, devserver_tests::kSampleToken},
        {"tournament/get-international-cup", {}, kFinalsToken},
        {"tournament/get-international-cup", {}, kKnockoutToken},
        {"club/get-fixtures", {}, devserver_tests::kSampleToken},
    };
    // The sample accounts' clubs play the sample squad; every other club fields robots of its own.
    const std::set<std::int64_t> accounts = {5001, 5003, 5004, 5005, 5007, 5009, 5011};
    // Both totals run over all replies and are judged after the loops.
    std::set<std::string> stars;
    std::size_t opened = 0;
    for (const auto& asked : replies) {
        std::map<std::int64_t, Json> clubs;
        Listed(Post(asked.endpoint, asked.fields, asked.token), clubs);
        // Without a lower bound, a reply with no clubs would skip the inner loop and pass.
        EXPECT_GE(clubs.size(), 2u) << asked.endpoint;
        for (const auto& [id, listed] : clubs) {
            const Json reply = Post("club/get-club", {{"club_id", std::to_string(id)}});
            ASSERT_EQ(reply["error"], nullptr) << asked.endpoint << " lists " << id;
            const Json& club = reply["data"]["club"];
            EXPECT_EQ(club["id"], id);
            EXPECT_EQ(club["name"], listed["name"]) << asked.endpoint << " lists " << id;
            // Some clubs are listed with a franchise only and have no manager name to compare.
            if (listed.contains("manager_name")) {
                EXPECT_EQ(club["manager_name"], listed["manager_name"]) << asked.endpoint << " lists " << id;
            }
            ASSERT_EQ(reply["data"]["best_players"].size(), 1u) << id;
            const std::string star = reply["data"]["best_players"][0]["names"]["full_name"];
            // Compares two truths: an account's club must have the sample squad's star, and no
            // other club may have it.
            EXPECT_EQ(star == "Aron Vex", accounts.contains(id)) << id << " " << star;
            stars.insert(star);
            // Its squad is the one its page's star comes from.
            const Json squad = Post("player/get-players", {{"club_id", std::to_string(id)}});
            // For the sample club itself, the star is not required to be the first player listed.
            if (id != 5001) {
                EXPECT_EQ(squad["data"]["players"][0]["names"]["full_name"], star) << id;
            }
            ++opened;
        }
    }
    // Counts pages opened, so a club listed by several replies counts each time, while the next
    // total counts different stars. Together they rule out a sweep over a handful of clubs or one
    // star shared by nearly all.
    EXPECT_GT(opened, 140u);
    EXPECT_GT(stars.size(), 20u);
}

TEST_F(ClubEndpointsTest, ATwinGroupsClubOpensWithItsTablesPlaceAndNothingElseDoes) {
    const Json table = Post("tournament/get-league", {{"division", "sl4"}, {"group", "3"}});
    // The third row of the table; its id and name are what the club page and the fixtures must
    // match.
    const Json& row = table["data"]["clubs"][2];
    const Json club = Post("club/get-club", {{"club_id", std::to_string(row["id"].get<std::int64_t>())}});
    EXPECT_EQ(club["data"]["club"]["name"], row["name"]);
    // The page splits what the table request joined: division "sl4" comes back as league type "sl"
    // and division 4, next to group 3.
    EXPECT_EQ(club["data"]["club"]["league_type"], "sl");
    EXPECT_EQ(club["data"]["club"]["division"], 4);
    EXPECT_EQ(club["data"]["club"]["group"], 3);
    EXPECT_EQ(club["data"]["club"]["own_club"], false);
    // Its fixtures are its own, not the sample club's.
    const Json fixtures =
        Post("club/get-fixtures", {{"club_id", std::to_string(row["id"].get<std::int64_t>())}});
    // Searches the whole reply as text, so the club's name may stand on either side of any
    // fixture.
    EXPECT_NE(fixtures.dump().find(row["name"].get<std::string>()), std::string::npos);
    // Past a group's 28 clubs, past the picker's groups and below the twins: no club.
    for (const std::int64_t id : {row["id"].get<std::int64_t>() + 50, LeagueGroups::kFirstTwinId,
                                  LeagueGroups::kFirstTwinId + 1099990001, std::int64_t{5999}})
        EXPECT_EQ(Post("club/get-club", {{"club_id", std::to_string(id)}})["error"], "club_not_found") << id;
}

TEST_F(ClubEndpointsTest, AFriendsWorldRankIsTheOneItsClubPageShows) {
    // One friend is really added, so the comparison covers a row made by the endpoint as well as
    // the built-in sample rows.
    ASSERT_EQ(Post("user/add-friend", {{"user_id", "100052"}})["error"], nullptr);
    Json friends = Post("user/get-friends", {{"offset", "0"}})["data"]["friends"];
    for (const Json& sample : FriendsState::SampleFriends())
        friends.push_back(sample);
    // Keeps the loop from passing on an almost empty list.
    ASSERT_GT(friends.size(), 40u);
    for (const Json& row : friends) {
        const Json club = Post("club/get-club", {{"club_id", std::to_string(row["id"].get<std::int64_t>())}});
        ASSERT_EQ(club["error"], nullptr) << row["id"];
        // The same rank is reached by two ways, the friend row and the club page, and has to be
        // equal in both.
        EXPECT_EQ(club["data"]["club"]["ranks"]["world"], row["rank"]) << row["id"];
        EXPECT_EQ(club["data"]["club"]["name_medium"], row["name_medium"]) << row["id"];
    }
}

TEST_F(ClubEndpointsTest, TheNextLeagueMatchIsAgainstAClubOfTheOwnLeagueTable) {
    // Neither request names a division or group, so both answer for the caller's own league.
    const Json fixtures = Post("tournament/get-league-fixtures", {})["data"]["fixtures"];
    const Json table = Post("tournament/get-league", {})["data"]["clubs"];
    std::set<std::int64_t> inTable;
    for (const Json& row : table)
        inTable.insert(row["id"].get<std::int64_t>());
    bool nextFound = false;
    for (const Json& fixture : fixtures) {
        const std::int64_t home = fixture["home_team_id"], away = fixture["away_team_id"];
        // Holds for every fixture of the league, not just for the sample club's matches.
        EXPECT_TRUE(inTable.contains(home) && inTable.contains(away)) << fixture["match_id"];
        if (fixture["match_id"] != 700001)
            continue;
        // The hub, the next-match hub and the match name the sample club's opponent Copper Valley.
        nextFound = true;
        // The opponent is whichever side is not club 5001: the away team when the club plays at
        // home, otherwise the home team.
        EXPECT_EQ(home == 5001 ? fixture["away_team_info"]["name"] : fixture["home_team_info"]["name"],
                  "Copper Valley FC");
    }
    // If match 700001 were absent, the name check above would never run and the test would pass
    // without it.
    EXPECT_TRUE(nextFound);
}

TEST_F(ClubEndpointsTest, TheClubsLeagueMatchesAreThoseOfItsLeaguesFixtures) {
    std::map<std::int64_t, Json> league;
    const Json leagueFixtures = Post("tournament/get-league-fixtures", {})["data"]["fixtures"];
    const Json clubFixtures = Post("club/get-fixtures", {{"club_id", "0"}})["data"]["fixtures"];
    // Indexed by match id, so each of the club's rows can be looked up directly.
    for (const Json& fixture : leagueFixtures)
        league[fixture["match_id"].get<std::int64_t>()] = fixture;
    std::size_t leagueRows = 0;
    for (const Json& row : clubFixtures) {
        const auto it = league.find(row["match_id"].get<std::int64_t>());
        // A match of another type is only checked for its id, which must not be one a league match
        // already uses.
        if (row["match_type_text"] != "l") {
            EXPECT_EQ(it, league.end())
                << "a match of another kind under a league match's id " << row["match_id"];
            continue;
        }
        ++leagueRows;
        ASSERT_NE(it, league.end()) << row["match_id"];
        // The same sides, date, score and play state: the whole fixture.
        Json same = row;
        // The club's row has an "id" that the league's fixture lacks. It is removed from a copy,
        // and all remaining keys must then be equal, so a field added to only one of the two
        // replies fails here.
        same.erase("id");
        EXPECT_EQ(same, it->second) << row["match_id"];
    }
    // Ensures that enough league matches were compared; with none, the loop would have proved
    // nothing about them.
    EXPECT_GE(leagueRows, 5u);
}

} // namespace
