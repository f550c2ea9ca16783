#include "devserver/ClubEndpoints.h"
#include "devserver/TacticsEndpoints.h"

#include "SampleWorldTest.h"

#include <set>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

class ClubEndpointsTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        devserver_tests::LoadSampleClubs(squads, directory);
        if (HasFatalFailure())
            return;
        RegisterTacticsEndpoints(*api, login, *squads, &directory);
        RegisterClubEndpoints(*api, login, *squads, friends, friendlies, directory);
    }
    Json Post(const std::string& endpoint, Fields fields,
              const std::string& token = devserver_tests::kSampleToken) {
        ApiRequest request;
        request.method = "POST";
        request.endpoint = endpoint;
        request.fields = std::move(fields);
        request.fields.emplace_back("token", token);
        return Json::parse(api->Handle(request).body);
    }

    LoginState login;
    std::optional<SquadLineUps> squads;
    Json directory;
    FriendsState friends;
    FriendlyMatches friendlies;
};

TEST_F(ClubEndpointsTest, GetClubAnswersTheDirectoryClubsWithABestPlayer) {
    const struct {
        const char* id;
        const char* error;
    } cases[] = {{"5001", nullptr},
                 {"5002", nullptr},
                 {"5101", nullptr},
                 {"5003", "club_not_found"},
                 {"abc", "club_not_found"}};
    for (const auto& c : cases) {
        const Json reply = Post("club/get-club", {{"club_id", c.id}});
        if (c.error) {
            EXPECT_EQ(reply["error"], c.error) << c.id;
            continue;
        }
        EXPECT_EQ(reply["data"]["club"]["id"].get<std::int64_t>(), std::stoll(c.id));
        EXPECT_EQ(reply["data"]["best_players"].size(), 1u) << c.id;
    }
    EXPECT_EQ(Post("club/get-club", {{"club_id", "5101"}})["data"]["club"]["user_id"], 0);
    EXPECT_TRUE(Post("club/get-club", {{"club_id", "5001"}})["data"]["club"].contains("sponsor_expiry"));
}

TEST_F(ClubEndpointsTest, FriendsAreKeptPerTokenAndRefusalsChangeNothing) {
    EXPECT_TRUE(Post("user/get-friends", {{"offset", "0"}})["data"]["friends"].empty());
    EXPECT_EQ(Post("user/add-friend", {{"user_id", "100052"}})["error"], nullptr);
    EXPECT_EQ(Post("user/add-friend", {{"user_id", "100052"}})["error"], "already_friends");
    EXPECT_EQ(Post("user/add-friend", {{"user_id", "0"}})["error"], "unknown_user");
    EXPECT_EQ(Post("user/add-friend", {{"user_id", "100001"}})["error"], "own_club");
    const Json list = Post("user/get-friends", {{"offset", "0"}})["data"]["friends"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["id"], 5002);
    EXPECT_TRUE(Post("user/get-friends", {}, "another-token")["data"]["friends"].empty());
    EXPECT_EQ(Post("user/delete-friend", {{"user_id", "100052"}})["error"], nullptr);
    EXPECT_EQ(Post("user/delete-friend", {{"user_id", "100052"}})["error"], "not_friends");
    EXPECT_TRUE(Post("user/get-friends", {})["data"]["friends"].empty());
}

TEST_F(ClubEndpointsTest, ThreeFriendliesThenTooMany) {
    for (int i = 0; i < FriendlyMatches::kMaxFriendlies; ++i)
        EXPECT_EQ(Post("match/create-friendly", {{"club_id", "5002"}})["data"]["match_id"],
                  FriendlyMatches::kFriendlyMatchId);
    EXPECT_EQ(Post("match/create-friendly", {{"club_id", "5002"}})["error"], "too_many_friendlies");
    EXPECT_EQ(Post("match/create-friendly", {{"club_id", "5001"}}, "fresh")["error"], nullptr);
    EXPECT_EQ(Post("match/create-friendly", {{"club_id", "42"}}, "fresh")["error"], "club_not_found");
}

TEST_F(ClubEndpointsTest, GetPlayersAnswersAnotherClubsSquad) {
    const Json own = Post("player/get-players", {});
    const Json other = Post("player/get-players", {{"club_id", "5002"}});
    ASSERT_FALSE(other["data"]["players"].empty());
    EXPECT_EQ(other["data"]["players"][0]["club_id"], 5002);
    EXPECT_EQ(own["data"]["players"][0]["club_id"], 5001);
    EXPECT_EQ(Post("player/get-players", {{"club_id", "5001"}})["data"]["players"][0]["club_id"], 5001);
    EXPECT_EQ(Post("player/get-players", {{"club_id", "999"}})["error"], "club_not_found");
}

TEST_F(ClubEndpointsTest, TheFixturesHoldEveryTypeOneLiveAndOnePlayable) {
    const Json fixtures = Post("club/get-fixtures", {{"club_id", "5001"}})["data"]["fixtures"];
    ASSERT_EQ(fixtures.size(), 14u);
    std::set<std::string> types;
    int live = 0, playable = 0;
    for (const auto& f : fixtures) {
        types.insert(f["match_type_text"].get<std::string>());
        if (f.contains("play_info")) {
            live += f["play_info"]["is_live"].get<bool>();
            playable += f["play_info"]["play_now"].get<bool>();
        }
    }
    EXPECT_EQ(types, (std::set<std::string>{"l", "c", "cl", "clknl", "clf", "fl", "f", "wt2"}));
    EXPECT_EQ(live, 1);
    EXPECT_EQ(playable, 1);
}

} // namespace
