/*
 * Checks account selection, reconnection, manager details and the language list by handing
 * requests straight to an ApiRouter built on the sample world. The login and account endpoints
 * share one LoginState, which is how a name or country set through one shows up in the reply of
 * the other. Refusals are read from the reply's "error" field, not from the HTTP status.
 */
#include "devserver/AccountEndpoints.h"
#include "devserver/LoginEndpoints.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

// Selecting user 100001 answers this token, and the name and country test writes and logs in under
// it.
constexpr char kClubToken[] = "d0d0c1ab-0000-4000-8000-000000000001";

class AccountEndpointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        world = World::Load(testing_support::DevServerWorldDir(), error);
        // A fatal failure here ends SetUp and GoogleTest skips the test body, so the empty world
        // is never dereferenced.
        ASSERT_TRUE(world) << error;
        router.emplace(*world);
        // The clock is fixed, so replies do not depend on when the tests run.
        RegisterLoginEndpoints(*router, state, [] { return std::int64_t{1800000000}; });
        RegisterAccountEndpoints(*router, state);
    }

    // Expects status 200 for refused requests too, since they carry their reason in the body. The
    // check is not fatal, so the body is still parsed and returned.
    Json Call(const std::string& method, const std::string& endpoint, Fields fields) {
        const Reply reply = router->Handle(ApiRequest{method, endpoint, std::move(fields), std::nullopt});
        EXPECT_EQ(reply.status, 200) << endpoint;
        return Json::parse(reply.body);
    }

    // Declared before the router built from it: members are destroyed in reverse order, so the
    // router goes first.
    std::optional<World> world;
    std::optional<ApiRouter> router;
    LoginState state;
};

TEST_F(AccountEndpointsTest, ASelectAnswersTheChosenSampleAccountsToken) {
    struct Case {
        const char* endpoint;
        const char* outsideField;
        const char* userId;
        // Null marks a case that must be refused; the reply's data must then be null as well.
        Json token;
        Json error;
    };
    // A known id answers its account's token; an unknown id and an empty one are refused with the
    // same error.
    const std::vector<Case> cases = {
        {"user/select-from-double-users-firebase", "firebase_token", "100001", kClubToken, nullptr},
        {"user/select-from-double-users-facebook", "facebook_token", "100003",
         "d0d0a7a7-0000-4000-8000-000000000003", nullptr},
        {"user/select-from-double-users-firebase", "firebase_token", "999999", nullptr, "user_not_found"},
        {"user/select-from-double-users-facebook", "facebook_token", "", nullptr, "user_not_found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.endpoint) + " " + c.userId);
        const Json reply =
            Call("POST", c.endpoint,
                 {{"token", "some-login"}, {c.outsideField, "outside"}, {"selected_user_id", c.userId}});
        EXPECT_EQ(reply["error"], c.error);
        if (!c.token.is_null())
            EXPECT_EQ(reply["data"]["token"], c.token);
        else
            EXPECT_TRUE(reply["data"].is_null());
    }
    // User 100001 can be selected, as the first case shows, so only the absent outside token can
    // cause this error.
    const Json noOutside = Call("POST", "user/select-from-double-users-firebase",
                                {{"token", "some-login"}, {"selected_user_id", "100001"}});
    EXPECT_EQ(noOutside["error"], "missing_firebase_token");
}

// The google twins name the account given up; the client only needs to hear that it went.
TEST_F(AccountEndpointsTest, TheGoogleTwinsAnswerForTheAccountGivenUp) {
    struct Case {
        Fields fields;
        Json error;
    };
    // The first case is complete. The second names an unknown account, and the last two each leave
    // out one token.
    const std::vector<Case> cases = {
        {{{"token", kClubToken}, {"disconnect_token", "old"}, {"disconnect_user_id", "100002"}}, nullptr},
        {{{"token", kClubToken}, {"disconnect_token", "old"}, {"disconnect_user_id", "999999"}},
         "user_not_found"},
        {{{"token", kClubToken}, {"disconnect_user_id", "100002"}}, "missing_disconnect_token"},
        {{{"disconnect_token", "old"}, {"disconnect_user_id", "100002"}}, "missing_token"},
    };
    // Both endpoints must give the same answers to the same fields.
    for (const char* endpoint : {"user/select-from-double-users-google", "user/reconnect-google"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(endpoint) + " " + c.error.dump());
            const Json reply = Call("POST", endpoint, c.fields);
            EXPECT_EQ(reply["error"], c.error);
            if (c.error.is_null()) {
                EXPECT_EQ(reply["data"]["success"], true);
            }
        }
}

TEST_F(AccountEndpointsTest, ANameAndANationalityAreShownOnTheNextLogin) {
    // The spaces around the name are deliberate: the login below must return it untrimmed.
    EXPECT_EQ(
        Call("POST", "user/set-manager-name", {{"token", kClubToken}, {"manager_name", " Ada "}})["error"],
        nullptr);
    EXPECT_EQ(Call("POST", "user/set-country", {{"token", kClubToken}, {"country", "dk"}})["error"], nullptr);
    // An empty country is refused and must not overwrite "dk", which the login below still
    // expects.
    EXPECT_EQ(Call("POST", "user/set-country", {{"token", kClubToken}, {"country", ""}})["error"],
              "missing_country");
    const Json login = Call("GET", "public/connect", {{"token", kClubToken}});
    EXPECT_EQ(login["data"]["club"]["manager_name"], " Ada ");
    EXPECT_EQ(login["data"]["club"]["manager_country"], "dk");
    // Another token's login is untouched.
    const Json other = Call("GET", "public/connect", {{"token", "d0d0f1f1-0000-4000-8000-000000000004"}});
    EXPECT_NE(other["data"]["club"]["manager_name"], " Ada ");
}

TEST_F(AccountEndpointsTest, TheLanguageListHoldsOneSuffixTheClientDoesNotSupport) {
    const Json reply = Call("GET", "user/get-languages", {{"token", kClubToken}});
    ASSERT_TRUE(reply["data"]["languages"].is_array());
    // Each comparison adds 0 or 1, so the total is the number of entries with that suffix, and two
    // would fail as well as none.
    int unsupported = 0;
    for (const auto& language : reply["data"]["languages"])
        unsupported += language["suffix"] == "fi-FI";
    EXPECT_EQ(unsupported, 1);
    // Only the type is checked, so any name passes.
    EXPECT_TRUE(
        Call("POST", "public/get-random-manager-name", {{"country", "dk"}})["data"]["name"].is_string());
}

} // namespace
