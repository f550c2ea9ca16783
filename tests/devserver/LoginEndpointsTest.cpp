/*
 * Sends logins, franchise changes and tutorial calls through a router over the sample world and
 * checks what later logins with the same token show. What a token gains is kept in the shared
 * LoginState, which public/connect reads back. A token the world knows gets the world's reply and
 * adds no user, while an unknown one becomes a user with an id of its own. The limit on remembered
 * users is tested on LoginState directly.
 */
#include "devserver/LoginEndpoints.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

class LoginEndpointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        world = World::Load(testing_support::DevServerWorldDir(), error);
        // A fatal failure leaves SetUp before the empty optional is dereferenced, and GoogleTest
        // then skips the test body.
        ASSERT_TRUE(world) << error;
        router.emplace(*world);
        // The clock reads the member at each call, so a test moves time by changing `now` after
        // the endpoints are registered.
        RegisterLoginEndpoints(*router, state, [this] { return now; });
    }

    Json Connect(const std::string& token) {
        ApiRequest request{"GET", "public/connect", {{"tut_version", "2"}}, std::nullopt};
        // An empty token leaves the field out altogether, which is how the test of a missing token
        // uses this helper.
        if (!token.empty())
            request.fields.emplace_back("token", token);
        const Reply reply = router->Handle(request);
        EXPECT_EQ(reply.status, 200);
        return Json::parse(reply.body);
    }

    // Declared before the router, which is built from it. Members are destroyed in reverse order,
    // so the world outlives the router.
    std::optional<World> world;
    std::optional<ApiRouter> router;
    LoginState state;
    std::int64_t now = 1800000000;
};

TEST_F(LoginEndpointsTest, UnknownTokensBecomeNewUsersWhoKeepTheirIdentity) {
    const Json first = Connect("token-a");
    now += 100;
    const Json second = Connect("token-b");
    now += 100;
    const Json again = Connect("token-a");

    EXPECT_TRUE(first["data"]["new_user"].get<bool>());
    EXPECT_NE(first["data"]["user"]["id"], second["data"]["user"]["id"]);
    EXPECT_EQ(again["data"]["user"]["id"], first["data"]["user"]["id"]);
    // The third login comes 200 seconds after the first, yet the user keeps the time of the first.
    // Three logins with two tokens make two users.
    EXPECT_EQ(again["data"]["user"]["created"], 1800000000);
    EXPECT_EQ(state.UserCount(), 2u);
}

TEST_F(LoginEndpointsTest, WorldTokensGetTheirRepliesUnchanged) {
    const Json club = Connect("d0d0c1ab-0000-4000-8000-000000000001");
    EXPECT_EQ(club["data"]["user"]["id"], 100001);
    EXPECT_EQ(club["data"]["club"]["user_id"], 100001);
    // The reply came from the world, so LoginState has no user to remember for this token.
    EXPECT_EQ(state.UserCount(), 0u);
}

TEST_F(LoginEndpointsTest, ConnectWithoutTokenIsRefusedReadably) {
    // The refusal is told in the body: Connect still expects status 200, with null data and the
    // error's name.
    const Json reply = Connect("");
    EXPECT_TRUE(reply["data"].is_null());
    EXPECT_EQ(reply["error"], "missing_token");
}

} // namespace

namespace {

TEST_F(LoginEndpointsTest, AFranchiseChangeMovesTheTokensClubAndLaterLoginsShowIt) {
    auto change = [this](Fields fields) {
        const Reply reply =
            router->Handle(ApiRequest{"POST", "user/change-franchise", std::move(fields), std::nullopt});
        EXPECT_EQ(reply.status, 200);
        return Json::parse(reply.body);
    };
    const std::string club = "d0d0c1ab-0000-4000-8000-000000000001";
    EXPECT_EQ(change({{"franchise_id", "4"}})["error"], "missing_token");
    // Digits followed by other text are refused as a whole, not read as 4.
    EXPECT_EQ(change({{"token", club}, {"franchise_id", "4; drop"}})["error"], "invalid_franchise");
    // A token without a club has nothing to move, so the call is refused even though the franchise
    // id is one that is accepted below.
    EXPECT_EQ(change({{"token", "someone-new"}, {"franchise_id", "4"}})["error"], "no_club");

    const Json moved = change({{"token", club}, {"franchise_id", "4"}});
    EXPECT_EQ(moved["error"], nullptr);
    EXPECT_EQ(moved["data"]["success"], true);
    EXPECT_EQ(moved["data"]["club"]["franchise_id"], 4);
    // The login must show the changed club, not the one stored in the world. The change after it
    // replaces the 4 with a 6.
    EXPECT_EQ(Connect(club)["data"]["club"]["franchise_id"], 4);
    EXPECT_EQ(change({{"token", club}, {"franchise_id", "6"}})["data"]["club"]["franchise_id"], 6);
}

TEST_F(LoginEndpointsTest, ANewUsersLaterLoginsResumeTheTutorialWhereItsCallsLeftIt) {
    // Stands for the build chamber's endpoint, which this fixture does not register.
    router->Register("tutorial/build", [](const ApiRequest&) {
        return Reply::FromJson({{"data", {{"success", true}}}, {"error", nullptr}});
    });
    auto post = [this](const std::string& endpoint, Fields fields) {
        return Json::parse(
            router->Handle(ApiRequest{"POST", endpoint, std::move(fields), std::nullopt}).body);
    };
    // Logs in again, which must no longer count as a new user, and gives null once the reply has
    // no tutorial.
    auto tutorialAt = [this](const std::string& token) {
        const Json reply = Connect(token);
        EXPECT_EQ(reply["data"]["new_user"], false);
        return reply["data"].value("tutorial", Json());
    };
    const std::string token = "a-new-manager";
    EXPECT_TRUE(Connect(token)["data"]["new_user"].get<bool>());
    ASSERT_EQ(post("public/create-club", {{"token", token}, {"franchise_id", "3"}})["error"], nullptr);
    EXPECT_EQ(tutorialAt(token), Json({{"version", 2}, {"part", 2}, {"step", 1}}));

    post("tutorial/build", {{"token", token}});
    // Creating the club led to part 2, step 1. The build call moves it to step 3, and the finished
    // match step then opens part 3 at step 1.
    EXPECT_EQ(tutorialAt(token)["step"], 3);
    post("tutorial/finish-match-step", {{"token", token}});
    EXPECT_EQ(tutorialAt(token), Json({{"version", 2}, {"part", 3}, {"step", 1}}));
    // A refused call and one of an earlier step move nothing back.
    EXPECT_EQ(post("public/create-club", {{"token", token}, {"franchise_id", "3"}})["error"], "club_exists");
    // Build belongs to part 2. Called again in part 3, it must not take the user back there.
    post("tutorial/build", {{"token", token}});
    EXPECT_EQ(tutorialAt(token)["part"], 3);
    // Another user's calls are that user's own.
    post("tutorial/build", {{"token", "someone-else"}});
    EXPECT_EQ(tutorialAt(token)["step"], 1);

    post("tutorial/claim-investor-gift", {{"token", token}});
    EXPECT_TRUE(tutorialAt(token).is_null()) << "the tutorial ended with the investor's gift";
}

TEST_F(LoginEndpointsTest, AnOverlongTokenIsRefusedAndRemembersNoOne) {
    // The limit is inclusive: a token of exactly the greatest length logs in, and one character
    // more is refused. The refused one must not be stored, so one user remains.
    EXPECT_EQ(Connect(std::string(ApiRouter::kMaxTokenLength, 't'))["error"], nullptr);
    const Json reply = Connect(std::string(ApiRouter::kMaxTokenLength + 1, 't'));
    EXPECT_EQ(reply["error"], "invalid_token");
    EXPECT_EQ(state.UserCount(), 1u);
}

TEST(LoginStateTest, PastItsLimitTheOldestUserIsForgottenWithTheClub) {
    // Ids start at 1 and two users are remembered: a gets 1, b gets 2 and c gets 3.
    LoginState state(1, 2);
    state.UserFor("a", 10);
    state.SetClub("a", Json{{"id", 1}});
    state.UserFor("b", 20);
    state.UserFor("a", 25); // a known user is not made again
    // The third user pushes out a, who was made first. The login of a at 25 did not renew its
    // place, and its club goes with it.
    state.UserFor("c", 30);

    EXPECT_EQ(state.UserCount(), 2u);
    EXPECT_EQ(state.ClubFor("a"), nullptr);
    // This has to come before a returns: a is then made anew with id 4, and with room for two that
    // pushes out b, by then the oldest.
    EXPECT_EQ(state.UserFor("b", 40).created, 20) << "b is still known";
    EXPECT_EQ(state.UserFor("a", 50).id, 4) << "a comes back as a new user";
}

} // namespace
