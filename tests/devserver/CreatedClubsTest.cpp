/*
 * Follows a newly created club through the other endpoints: its page, its fixtures and the
 * tutorial match must all show it under its own id, name and manager. The fixture registers the
 * login, account, archive, club and tutorial handlers on one API object around a shared login
 * state and directory. Each request carries a token, which decides who is asking, so a test can
 * play several managers in turn.
 */
#include "devserver/CreatedClubs.h"
#include "devserver/AccountEndpoints.h"
#include "devserver/ClubArchive.h"
#include "devserver/ClubEndpoints.h"
#include "devserver/LoginEndpoints.h"
#include "devserver/TutorialMatch.h"

#include "SampleWorldTest.h"

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

class CreatedClubsTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        devserver_tests::LoadSampleClubs(squads, directory);
        // A fatal assertion inside a called helper only leaves that helper. Without this check the
        // code below would go on to use squads although it may be empty.
        if (HasFatalFailure())
            return;
        RegisterLoginEndpoints(*api, login, [] { return std::int64_t{1800000000}; });
        RegisterAccountEndpoints(*api, login);
        RegisterClubArchiveEndpoints(*api, login, directory);
        RegisterClubEndpoints(*api, login, *squads, friends, friendlies, directory);
        KeepCreatedClubs(*api, login, directory);
        RegisterTutorialMatch(*api, login, std::chrono::milliseconds(0));
    }
    Json Post(const std::string& endpoint, Fields fields, const std::string& token) {
        fields.emplace_back("token", token);
        return Json::parse(api->Handle(ApiRequest{"POST", endpoint, std::move(fields), std::nullopt}).body);
    }
    // A new manager's club, created with the franchise.
    Json Create(const std::string& token, const std::string& franchise = "3") {
        // The token is connected first, then the club is created; only the second reply is
        // returned, so callers see the result of the creation.
        Post("public/connect", {}, token);
        return Post("public/create-club", {{"franchise_id", franchise}}, token);
    }

    LoginState login;
    std::optional<SquadLineUps> squads;
    Json directory;
    FriendsState friends;
    FriendlyMatches friendlies;
};

TEST_F(CreatedClubsTest, ACreatedClubIsAClubOfTheWorldUnderItsOwnNameAndManager) {
    const Json created = Create("a-new-manager");
    ASSERT_EQ(created["error"], nullptr);
    const Json club = created["data"]["club"];
    // Request fields are text, while replies give the id as a number.
    const std::string id = std::to_string(club["id"].get<std::int64_t>());
    // The name is set after the club exists, so the page below must pick up the change and not a
    // value kept from the creation.
    Post("user/set-manager-name", {{"manager_name", "Ada Volt"}}, "a-new-manager");

    const Json page = Post("club/get-club", {{"club_id", id}}, "a-new-manager");
    ASSERT_EQ(page["error"], nullptr) << page.dump();
    EXPECT_EQ(page["data"]["club"]["name"], club["name"]);
    EXPECT_EQ(page["data"]["club"]["manager_name"], "Ada Volt");
    EXPECT_EQ(page["data"]["club"]["kit"], club["kit"]);
    // Another manager opens it too.
    EXPECT_EQ(Post("club/get-club", {{"club_id", id}}, devserver_tests::kSampleToken)["data"]["club"]["id"],
              club["id"]);
    // The club's own fixtures are its own.
    const Json fixtures = Post("club/get-fixtures", {{"club_id", "0"}}, "a-new-manager");
    // The request above gives club_id 0 and still has to be answered with the asking manager's
    // fixtures, so the club's name must occur somewhere in the reply.
    EXPECT_EQ(fixtures["error"], nullptr);
    EXPECT_NE(fixtures.dump().find(club["name"].get<std::string>()), std::string::npos) << fixtures.dump();

    // The tutorial match plays the club as itself, its players its own.
    const Json match = Post("tutorial/get-fake-match", {}, "a-new-manager");
    const Json& home = match["data"]["match"]["clubs"]["home"];
    EXPECT_EQ(home["id"], club["id"]);
    EXPECT_EQ(home["name"], club["name"]);
    EXPECT_EQ(home["kit"], club["kit"]);
    EXPECT_EQ(home["manager_name"], "Ada Volt");
    EXPECT_EQ(home["players"][0]["club_id"], club["id"]);
    EXPECT_FALSE(home["players"][0]["skills"].empty()) << "the side plays its own robots";
    EXPECT_NE(match["data"]["match"]["clubs"]["away"]["id"], club["id"]);
    // Its events are its own: none names the sample club any longer.
    const std::string report = match["data"]["match"]["report"].dump();
    // Searches the report as text, so the sample club's id is found in whatever field it might
    // have been left.
    EXPECT_EQ(report.find("5001"), std::string::npos);
    EXPECT_NE(report.find("\"club\":" + id), std::string::npos);
    // A scripted run's fast feed passes the minutes of plain play without their line; the others keep
    // theirs.
    const Json& half2 = match["data"]["match"]["report"]["half2"];
    EXPECT_TRUE(half2["50"][0]["content"].empty()) << half2["50"].dump();
    EXPECT_FALSE(half2["71"][0]["content"].empty()) << half2["71"].dump();

    // Two managers, two clubs.
    const Json other = Create("another-manager");
    EXPECT_NE(other["data"]["club"]["id"], club["id"]);
    EXPECT_EQ(Post("club/get-club", {{"club_id", id}}, "a-new-manager")["data"]["club"]["manager_name"],
              "Ada Volt");
}

TEST_F(CreatedClubsTest, AManagerWithAClubCreatesNoSecondOne) {
    const struct {
        const char* token;
        const char* why;
    } cases[] = {
        {devserver_tests::kSampleToken, "a sample account's club"},
        {"d0d0a7a7-0000-4000-8000-000000000003", "a sample account in its tutorial"},
        {"a-new-manager", "a club created before"},
    };
    // The last row needs this club to exist already. The directory is counted after it, so any
    // growth would come from one of the refused requests.
    ASSERT_EQ(Create("a-new-manager")["error"], nullptr);
    const std::size_t clubs = directory.size();
    for (const auto& c : cases) {
        EXPECT_EQ(Post("public/create-club", {{"franchise_id", "4"}}, c.token)["error"], "club_exists")
            << c.why;
        // ClubFor holds just the clubs created through the API: for the two sample accounts it
        // stays null although their request is refused too.
        EXPECT_EQ(login.ClubFor(c.token) != nullptr, std::string(c.token) == "a-new-manager") << c.why;
    }
    EXPECT_EQ(directory.size(), clubs);
    // The sample club is still its manager's, where it was.
    EXPECT_EQ(Post("public/connect", {}, devserver_tests::kSampleToken)["data"]["club"]["id"], 5001);
    // The new user of the sample world has none yet and creates one.
    EXPECT_EQ(Create("d0d0e3e3-0000-4000-8000-000000000002")["error"], nullptr);
}

} // namespace
