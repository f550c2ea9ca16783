/*
 * Loads worlds from folders and checks how a request finds its stored reply and how a bad folder
 * is refused. The sample world covers replies chosen by a field's value with a default to fall
 * back on; small temporary folders cover plain files, variants without a default and broken files.
 * The result of Find separates an unknown endpoint, a known endpoint with no reply for the value,
 * and a reply, with a flag for whether the value chose it.
 */
#include "devserver/World.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace {

using namespace Quorvela::DevServer;
using devserver_tests::TempFolder;

constexpr const char* kClubToken = "d0d0c1ab-0000-4000-8000-000000000001";
constexpr const char* kNewUserToken = "d0d0e3e3-0000-4000-8000-000000000002";

// Without a token the field is left out altogether, which is a different request from one with an
// empty token.
ApiRequest Connect(std::optional<std::string> token) {
    ApiRequest request{"GET", "public/connect", {{"tut_version", "2"}}, std::nullopt};
    if (token)
        request.fields.emplace_back("token", *token);
    return request;
}

TEST(WorldTest, SampleWorldChoosesTheConnectReplyByToken) {
    std::string error;
    auto world = World::Load(testing_support::DevServerWorldDir(), error);
    ASSERT_TRUE(world) << error;

    const auto club = world->Find(Connect(kClubToken));
    ASSERT_TRUE(club.reply);
    EXPECT_TRUE(club.chosenByValue);
    EXPECT_EQ(club.variant, "club");
    const auto& clubData = (*club.reply)["data"];
    EXPECT_TRUE(clubData.contains("success"));
    EXPECT_FALSE(clubData["new_user"].get<bool>());
    EXPECT_EQ(clubData["club"]["league_type"], "ll");
    EXPECT_TRUE(clubData["club"]["factory"].contains("level"));
    EXPECT_TRUE(clubData["user"].contains("language_unity"));
    EXPECT_TRUE((*club.reply)["error"].is_null());

    // A listed token, an unlisted one and none at all get the same new-user reply, but only the
    // first is chosen by its value; the other two reach it as the default.
    for (std::optional<std::string> token :
         {std::optional<std::string>(kNewUserToken), std::optional<std::string>("other"),
          std::optional<std::string>()}) {
        const auto fresh = world->Find(Connect(token));
        ASSERT_TRUE(fresh.reply);
        EXPECT_EQ(fresh.variant, "new-user");
        // An empty optional is unequal to any text, so the request without a token expects false,
        // just like "other".
        EXPECT_EQ(fresh.chosenByValue, token == kNewUserToken);
        EXPECT_FALSE((*fresh.reply)["data"].contains("club"));
        EXPECT_TRUE((*fresh.reply)["data"]["new_user"].get<bool>());
        EXPECT_EQ((*fresh.reply)["data"]["tutorial"]["version"], 2);
    }

    ASSERT_TRUE(world->Match("700001"));
    // A match is a list of messages that closes with the one holding match_end.
    EXPECT_TRUE(world->Match("700001")->back().contains("match_end"));
    EXPECT_FALSE(world->Match("nope"));
}

TEST(WorldTest, SampleWorldAnswersTheSteamUserAndTheFriendLists) {
    std::string error;
    auto world = World::Load(testing_support::DevServerWorldDir(), error);
    ASSERT_TRUE(world) << error;
    const auto steam = world->Find(ApiRequest{"POST", "public/get-steam-user", {}, std::nullopt});
    ASSERT_TRUE(steam.reply);
    EXPECT_TRUE((*steam.reply)["data"]["token"].is_null()) << "no Steam account is linked";
    const struct {
        const char* action;
        bool found;
    } cases[] = {{"friends", true}, {"get_invitable", true}, {"nonsense", false}};
    // An unknown action still gets a reply, but one with an error and no friends list, so found
    // decides both checks.
    for (const auto& c : cases) {
        const auto list = world->Find(ApiRequest{"POST", "get/friends", {{"action", c.action}}, std::nullopt});
        ASSERT_TRUE(list.reply) << c.action;
        // The object test comes first so that friends is not looked up in data of another kind.
        EXPECT_EQ((*list.reply)["data"].is_object() && (*list.reply)["data"]["friends"].is_array(), c.found)
            << c.action;
        EXPECT_EQ((*list.reply)["error"].is_null(), c.found) << c.action;
    }
}

TEST(WorldTest, PlainRepliesAndVariantsWithoutDefault) {
    TempFolder folder;
    // The path below replies, without its ending, is the endpoint: this file answers
    // club/get-stadium.
    folder.Write("replies/club/get-stadium.json", R"({"data":{"name":"x"},"error":null})");
    // A _variants.json makes its whole folder one endpoint, here user/get. The field kind with
    // value a leads to first.json, and no default is named for other values.
    folder.Write("replies/user/get/_variants.json", R"({"field":"kind","values":{"a":"first"}})");
    folder.Write("replies/user/get/first.json", R"({"data":1})");
    std::string error;
    auto world = World::Load(folder.Path(), error);
    ASSERT_TRUE(world) << error;

    const auto stadium = world->Find(ApiRequest{"POST", "club/get-stadium", {}, std::nullopt});
    ASSERT_TRUE(stadium.reply);
    EXPECT_EQ((*stadium.reply)["data"]["name"], "x");

    EXPECT_TRUE(world->Find(ApiRequest{"GET", "user/get", {{"kind", "a"}}, std::nullopt}).reply);
    const auto none = world->Find(ApiRequest{"GET", "user/get", {{"kind", "b"}}, std::nullopt});
    EXPECT_TRUE(none.endpointKnown);
    EXPECT_FALSE(none.reply);
    // A variant's file is no endpoint of its own; it is reached only through the field's value.
    EXPECT_FALSE(world->Find(ApiRequest{"GET", "user/get/first", {}, std::nullopt}).endpointKnown);
    EXPECT_FALSE(world->Find(ApiRequest{"GET", "missing", {}, std::nullopt}).endpointKnown);
}

TEST(WorldTest, BrokenFilesStopTheLoadWithTheirName) {
    // In order: text that is not JSON, a value naming a reply file that does not exist, variants
    // without a field, a message that is not an object, and a match without its messages.
    const std::pair<std::string, std::string> broken[] = {
        {"replies/a.json", "{not json"},
        {"replies/b/_variants.json", R"({"field":"token","values":{"x":"missing"}})"},
        {"replies/c/_variants.json", R"({"values":{}})"},
        {"matches/1.json", R"({"messages":[1]})"},
        {"matches/2.json", R"({"no_messages":[]})"},
    };
    for (const auto& [file, text] : broken) {
        // Each broken file gets a fresh folder, so the error can only come from that file.
        TempFolder folder;
        folder.Write(file, text);
        std::string error;
        EXPECT_FALSE(World::Load(folder.Path(), error)) << file;
        EXPECT_NE(error.find(std::filesystem::path(file).filename().string()), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(World::Load("/nonexistent/world", error));
    EXPECT_FALSE(error.empty());
}

} // namespace
