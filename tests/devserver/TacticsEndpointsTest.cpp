/*
 * Exercises the tactics endpoints on the sample squad: reading players and tactics, moving
 * players, replacing the whole line-up, and storing mentality, style, focus side and set-piece
 * takers. Most tests write through one endpoint and read the result back with tactics/get-tactics,
 * then send bad input and check that the stored value is still there. The token given to a call
 * decides which club it acts for, so other tokens show that clubs keep separate line-ups and that
 * a token without a club is refused.
 */
#include "devserver/TacticsEndpoints.h"
#include "devserver/LoginEndpoints.h"
#include "tests/support/TestPaths.h"

#include "tests/devserver/SampleWorldTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

using devserver_tests::kSampleToken;

class TacticsEndpointsTest : public ::testing::Test {
protected:
    // Both loads have to succeed before the router gets its endpoints, because these work on the
    // loaded squads. Each test starts from a freshly loaded sample.
    void SetUp() override {
        std::string error;
        world = World::Load(testing_support::DevServerWorldDir(), error);
        ASSERT_TRUE(world) << error;
        squads.emplace(SquadLineUps::LoadSample(testing_support::DevServerWorldDir(), error));
        ASSERT_TRUE(error.empty()) << error;
        router.emplace(*world);
        RegisterLoginEndpoints(*router, login, [] { return 1800000000; });
        RegisterTacticsEndpoints(*router, login, *squads);
    }

    // The token can be replaced to act for another club or for none. Refusals also come with
    // status 200, their reason being in the error field.
    Json Call(const std::string& endpoint, Fields fields, const std::string& token = kSampleToken) {
        fields.emplace_back("token", token);
        const Reply reply = router->Handle({"POST", endpoint, fields, std::nullopt});
        EXPECT_EQ(reply.status, 200);
        return Json::parse(reply.body);
    }
    // An empty string is a real answer, a player without a place, so an absent player gives
    // "missing" instead.
    std::string PositionOf(const Json& tactics, std::int64_t id) {
        for (auto& player : tactics["data"]["players"])
            if (player["id"] == id)
                return player["field_position"];
        return "missing";
    }

    std::optional<World> world;
    std::optional<ApiRouter> router;
    std::optional<SquadLineUps> squads;
    LoginState login;
};

TEST_F(TacticsEndpointsTest, TheSampleSquadHasEveryKindOfPlayer) {
    const Json tactics = Call("tactics/get-tactics", {});
    ASSERT_TRUE(tactics["data"]["players"].is_array());
    // Each comparison below adds 0 or 1, so the sums count the players of each kind.
    int starters = 0, subs = 0, brutal = 0, protective = 0, injured = 0, red = 0, fresh = 0;
    for (auto& player : tactics["data"]["players"]) {
        const std::string position = player["field_position"];
        // rfind with start 0 can match at the beginning alone, which makes it a prefix test.
        // "sub1" counts as a substitute, "dcl" as a starter, and an empty position as neither.
        starters += !position.empty() && position.rfind("sub", 0) != 0;
        subs += position.rfind("sub", 0) == 0;
        brutal += player["personality"].get<int>() > 0;
        protective += player["personality"].get<int>() < 0;
        injured += player["status"]["injury"].get<int>() > 0;
        red += player["status"]["red"].get<int>() > 0;
        fresh += player["is_new"].get<bool>();
        // The sample squad is handed out under the id of the asking club.
        EXPECT_EQ(player["club_id"], 5001);
    }
    // The counts fixed by the game are exact; for the other kinds one player is enough, so the
    // sample can be extended without breaking the test.
    EXPECT_EQ(starters, 11);
    EXPECT_EQ(subs, 5);
    EXPECT_GT(brutal, 0);
    EXPECT_GT(protective, 0);
    EXPECT_GT(injured, 0);
    EXPECT_GT(red, 0);
    EXPECT_GT(fresh, 0);
    EXPECT_EQ(tactics["data"]["tactics"]["mentality"], 4);
    EXPECT_TRUE(tactics["data"]["finals_info"].is_object());
}

TEST_F(TacticsEndpointsTest, MovesChangeOnlyTheClubsOwnLineUp) {
    // Player 910003 holds dcl in the sample. The request gives the place to 910017 and takes
    // 910003 out with an empty position.
    Json reply = Call(
        "tactics/set-players-pos",
        {{"player1_id", "910017"}, {"player1_pos", "dcl"}, {"player2_id", "910003"}, {"player2_pos", ""}});
    EXPECT_EQ(reply["data"]["success"], true);
    const Json tactics = Call("tactics/get-tactics", {});
    EXPECT_EQ(PositionOf(tactics, 910017), "dcl");
    EXPECT_EQ(PositionOf(tactics, 910003), "");

    // A created club starts from the sample squad.
    login.SetClub("created-token", Json{{"id", 600001}});
    const Json other = Call("tactics/get-tactics", {}, "created-token");
    // Player 910003 is still at dcl here although the first club has just moved him, so the change
    // did not reach the sample that new clubs start from.
    EXPECT_EQ(PositionOf(other, 910003), "dcl");
    EXPECT_EQ(other["data"]["players"][0]["club_id"], 600001);
}

TEST_F(TacticsEndpointsTest, BadMovesAreRefusedAndChangeNothing) {
    struct Row {
        Fields fields;
        const char* error;
    };
    // "subout" begins like a bench place but is none. In the fourth row the first move is valid
    // and the second is not, which refuses the pair. In the fifth player2_id comes without its
    // position. The last id starts with a known number, but the whole text has to be a number.
    const Row rows[] = {
        {{{"player1_id", "123"}, {"player1_pos", "dcl"}}, "unknown_player"},
        {{{"player1_id", "910001"}, {"player1_pos", "xx"}}, "unknown_position"},
        {{{"player1_id", "910001"}, {"player1_pos", "subout"}}, "unknown_position"},
        {{{"player1_id", "910001"}, {"player1_pos", "gk"}, {"player2_id", "999"}, {"player2_pos", ""}},
         "unknown_player"},
        {{{"player1_id", "910001"}, {"player1_pos", "gk"}, {"player2_id", "910002"}}, "missing_player"},
        {{{"player1_pos", "gk"}}, "missing_player"},
        {{{"player1_id", "910001; DROP"}, {"player1_pos", "gk"}}, "unknown_player"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.error);
        EXPECT_EQ(Call("tactics/set-players-pos", row.fields)["error"], row.error);
    }
    // Player 910001 starts at gk; the second and third rows would have moved him away.
    EXPECT_EQ(PositionOf(Call("tactics/get-tactics", {}), 910001), "gk");
    // This token has no club, so there is no squad to answer with.
    EXPECT_EQ(Call("tactics/get-tactics", {}, "no-club-token")["error"], "no_club");
}

TEST_F(TacticsEndpointsTest, AWholeLineUpReplacesTheStoredOneOnBothPaths) {
    for (const char* endpoint : {"tactics/set-full-lineup", "tutorial/set-full-lineup"}) {
        SCOPED_TRACE(endpoint);
        // The player id stands inside the brackets of the field name and the place is the value.
        // tut_version does not have that form and is passed over.
        const Json reply = Call(endpoint, {{"lineup[910017]", "gk"},
                                           {"lineup[910001]", "sub1"},
                                           {"lineup[910002]", "dl"},
                                           {"lineup[910002]", "dcl"},
                                           {"tut_version", "2"}});
        // Compares the complete reply, so any further key would fail.
        EXPECT_EQ(reply, (Json{{"data", {{"success", true}}}, {"error", nullptr}}));
        const Json tactics = Call("tactics/get-tactics", {});
        EXPECT_EQ(PositionOf(tactics, 910017), "gk");
        EXPECT_EQ(PositionOf(tactics, 910001), "sub1");
        // A repeated player keeps the last place named.
        EXPECT_EQ(PositionOf(tactics, 910002), "dcl");
        // Eleven starters and five substitutes were placed before. Three remain, because players
        // who are not named lose their place.
        int placed = 0;
        for (auto& player : tactics["data"]["players"])
            placed += player["field_position"] != "";
        EXPECT_EQ(placed, 3);
    }
}

TEST_F(TacticsEndpointsTest, ABrokenWholeLineUpIsRefusedAndChangesNothing) {
    // The fourth row has one good entry and one bad one, and the bad one refuses them all. An
    // empty position is an error here, whereas tactics/set-players-pos accepts it to take a player
    // out.
    const std::pair<Fields, const char*> rows[] = {
        {{{"lineup[123]", "gk"}}, "unknown_player"},
        {{{"lineup[910001; DROP]", "gk"}}, "unknown_player"},
        {{{"lineup[]", "gk"}, {"lineup[x]", "gk"}}, "unknown_player"},
        {{{"lineup[910001]", "gk"}, {"lineup[910002]", "subout"}}, "unknown_position"},
        {{{"lineup[910001]", ""}}, "unknown_position"},
    };
    for (const auto& [fields, error] : rows) {
        SCOPED_TRACE(fields.front().first);
        EXPECT_EQ(Call("tactics/set-full-lineup", fields)["error"], error);
    }
    EXPECT_EQ(PositionOf(Call("tactics/get-tactics", {}), 910001), "gk");
    // Player 910003 is named in no row, so even a partly applied line-up would have cleared his
    // place.
    EXPECT_EQ(PositionOf(Call("tactics/get-tactics", {}), 910003), "dcl");
    EXPECT_EQ(Call("tactics/set-full-lineup", {{"lineup[910001]", "gk"}}, "no-club-token")["error"],
              "no_club");
}

// 4 is the sample's value. Storing 7 and then 1 tries both ends of the accepted range.
TEST_F(TacticsEndpointsTest, TheStoredMentalityComesBackWithTheTactics) {
    EXPECT_EQ(Call("tactics/get-tactics", {})["data"]["tactics"]["mentality"], 4);
    const Json reply = Call("tactics/set-mentality", {{"mentality", "7"}});
    EXPECT_EQ(reply["data"]["success"], true);
    EXPECT_TRUE(reply["error"].is_null());
    EXPECT_EQ(Call("tactics/get-tactics", {})["data"]["tactics"]["mentality"], 7);
    EXPECT_EQ(Call("tactics/set-mentality", {{"mentality", "1"}})["error"], nullptr);
    EXPECT_EQ(Call("tactics/get-tactics", {})["data"]["tactics"]["mentality"], 1);
    // The rest of the tactics stays.
    EXPECT_EQ(Call("tactics/get-tactics", {})["data"]["tactics"]["captain"], 910007);
}

TEST_F(TacticsEndpointsTest, MentalitiesOutsideOneToSevenAreRefused) {
    // "04" would read as 4 but is refused because of its leading zero, and "4.5" is not cut down
    // to 4. An empty value counts as missing, not as unknown.
    const std::pair<Fields, const char*> rows[] = {
        {{{"mentality", "0"}}, "unknown_mentality"},  {{{"mentality", "8"}}, "unknown_mentality"},
        {{{"mentality", "-1"}}, "unknown_mentality"}, {{{"mentality", "4.5"}}, "unknown_mentality"},
        {{{"mentality", "04"}}, "unknown_mentality"}, {{{"mentality", "x"}}, "unknown_mentality"},
        {{{"mentality", ""}}, "missing_mentality"},   {{}, "missing_mentality"},
    };
    for (const auto& [fields, error] : rows) {
        // The last row has no fields, and front() on an empty list is undefined, hence the check.
        SCOPED_TRACE(fields.empty() ? "none" : fields.front().second);
        EXPECT_EQ(Call("tactics/set-mentality", fields)["error"], error);
    }
    EXPECT_EQ(Call("tactics/get-tactics", {})["data"]["tactics"]["mentality"], 4);
    EXPECT_EQ(Call("tactics/set-mentality", {{"mentality", "5"}}, "no-club-token")["error"], "no_club");
}

TEST_F(TacticsEndpointsTest, AttackingStyleAndFocusSideAreStoredInTheirRanges) {
    // field is the name in the request and key the name in the stored tactics; the two differ for
    // attacking_style, which comes back as playing_style. highest and beyond sit on either side of
    // the upper limit, and error is the ending of the message, as in unknown_focus_side.
    const struct {
        const char* endpoint;
        const char* field;
        const char* key;
        const char* highest;
        const char* beyond;
        const char* error;
    } settings[] = {
        {"tactics/set-attacking-style", "attacking_style", "playing_style", "6", "7", "attacking_style"},
        {"tactics/set-focus-side", "focus_side", "focus_side", "4", "5", "focus_side"},
    };
    for (const auto& s : settings) {
        SCOPED_TRACE(s.endpoint);
        EXPECT_EQ(Call(s.endpoint, {{s.field, s.highest}})["error"], nullptr);
        EXPECT_EQ(Call("tactics/get-tactics", {})["data"]["tactics"][s.key], std::stoi(s.highest));
        // 1 is the lowest value allowed. It is stored last, so the refused values after it would
        // show if one of them got through.
        EXPECT_EQ(Call(s.endpoint, {{s.field, "1"}})["data"]["success"], true);
        EXPECT_EQ(Call(s.endpoint, {{s.field, s.beyond}})["error"], std::string("unknown_") + s.error);
        EXPECT_EQ(Call(s.endpoint, {{s.field, "0"}})["error"], std::string("unknown_") + s.error);
        EXPECT_EQ(Call(s.endpoint, {})["error"], std::string("missing_") + s.error);
        // Reads the setting back after three refusals: one above the range, one below it and one
        // without the field.
        EXPECT_EQ(Call("tactics/get-tactics", {})["data"]["tactics"][s.key], 1) << "refusals change nothing";
        EXPECT_EQ(Call(s.endpoint, {{s.field, "2"}}, "no-club-token")["error"], "no_club");
    }
}

TEST_F(TacticsEndpointsTest, TheCaptainAndSetPieceTakersAreSquadPlayersReadBackWithTheTactics) {
    // The endpoint and the stored key are not always alike: set-corner writes corners. That is why
    // both are listed.
    const struct {
        const char* endpoint;
        const char* key;
    } roles[] = {{"tactics/set-captain", "captain"},
                 {"tactics/set-freekick", "freekick"},
                 {"tactics/set-corner", "corners"},
                 {"tactics/set-penalty", "penalty"}};
    for (const auto& role : roles) {
        SCOPED_TRACE(role.endpoint);
        EXPECT_EQ(Call(role.endpoint, {{"player_id", "910004"}})["data"]["success"], true);
        EXPECT_EQ(Call("tactics/get-tactics", {})["data"]["tactics"][role.key], 910004);
        // 999 is a number but no player of the squad, and "91x" is no number. Both are
        // unknown_player, while leaving the field out is missing_player.
        EXPECT_EQ(Call(role.endpoint, {{"player_id", "999"}})["error"], "unknown_player");
        EXPECT_EQ(Call(role.endpoint, {{"player_id", "91x"}})["error"], "unknown_player");
        EXPECT_EQ(Call(role.endpoint, {})["error"], "missing_player");
        EXPECT_EQ(Call("tactics/get-tactics", {})["data"]["tactics"][role.key], 910004)
            << "refusals change nothing";
    }
}

TEST_F(TacticsEndpointsTest, TheTutorialAndFinalsTokensPlayClubsOfTheirOwn) {
    // Connecting with this token gives club 5003, which is already partway through the tutorial,
    // instead of the sample club 5001.
    const Json tutorial = Call("public/connect", {}, "d0d0a7a7-0000-4000-8000-000000000003");
    EXPECT_EQ(tutorial["data"]["tutorial"], Json({{"version", 2}, {"part", 2}, {"step", 3}}));
    EXPECT_EQ(tutorial["data"]["club"]["id"], 5003);
    const Json tutorialTactics = Call("tactics/get-tactics", {}, "d0d0a7a7-0000-4000-8000-000000000003");
    EXPECT_EQ(tutorialTactics["data"]["players"].front()["club_id"], 5003);
    EXPECT_EQ(tutorialTactics["data"]["finals_info"], Json({{"c", false}, {"cl", false}}));
    // The table with the finals of the clubs stays on the server; the client gets the finals_info
    // of its own club.
    EXPECT_FALSE(tutorialTactics["data"].contains("finals_info_by_club"));

    const Json finals = Call("tactics/get-tactics", {}, "d0d0f1f1-0000-4000-8000-000000000004");
    EXPECT_EQ(finals["data"]["finals_info"], Json({{"c", true}, {"cl", true}}));
    // Asked after the finals club, the usual token still gets false for both, so the flags follow
    // the club and are not shared.
    EXPECT_EQ(Call("tactics/get-tactics", {})["data"]["finals_info"], Json({{"c", false}, {"cl", false}}));
}

} // namespace

// Stands outside the unnamed namespace, but the fixture and the names used here remain visible in
// this source file.
TEST_F(TacticsEndpointsTest, PlayersAnswerTheSameSquadWithFreeSlots) {
    const Json players = Call("player/get-players", {});
    const Json tactics = Call("tactics/get-tactics", {});
    ASSERT_TRUE(players["data"]["players"].is_array());
    // Both endpoints must give equal lists, in the same order, since JSON arrays are compared
    // element by element.
    EXPECT_EQ(players["data"]["players"], tactics["data"]["players"]);
    // max_players lies above the size of the squad, so the club has room for more players.
    EXPECT_GT(players["data"]["max_players"].get<int>(), static_cast<int>(players["data"]["players"].size()));
    EXPECT_EQ(Call("player/get-players", {}, "")["error"], "no_club");
}
