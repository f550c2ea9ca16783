#include "tests/integration/ClientProcess.h"
#include "tests/integration/DevServerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

// The real client opened on a live match by a push message, against the local game server whose feed
// plays the match at its own pace.
namespace {

namespace fs = std::filesystem;

using integration::Occurrences;

struct ClientMatchIntegrationTest : ::testing::Test {
    integration::DevServerProcess server{{}};
    fs::path folder;
    ClientMatchIntegrationTest() : folder(integration::ClubDataFolder("quorvela-match")) {}
    ~ClientMatchIntegrationTest() override { fs::remove_all(folder); }
};

TEST_F(ClientMatchIntegrationTest, APushOpensTheLiveMatchWhichIsFetchedOnceStartedAndFollowedToTheEnd) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    // The feed is subscribed once the intro clips have reached the third one, about 8.5 s in.
    const int status = integration::RunClientOnPush(
        server, folder, "12", R"({"clicked":true,"data":{"p":"MATCHES_REDIRECT","o":"matchId:700001"}})",
        folder / "client.log");
    ASSERT_EQ(status, 0) << integration::ReadFile(folder / "client.log");
    server.Stop();
    const std::string log = server.LogText();

    EXPECT_EQ(Occurrences(log, "/api/v1/match/get-match match_id=700001 empty_bots=true"), 1u) << log;
    EXPECT_EQ(Occurrences(log, "/api/v1/match/play-match-live match_id=700001"), 1u) << log;
    const auto subscribe = log.find("live feed: subscribe match=700001 club_id=5001 language=");
    ASSERT_NE(subscribe, std::string::npos) << log;
    // The client leaves with the match page still open and closes the feed itself.
    const auto closed = log.find("live feed: connection closed by the client");
    ASSERT_NE(closed, std::string::npos) << log;
    EXPECT_LT(subscribe, closed);
    EXPECT_EQ(log.find("live feed: connection ended"), std::string::npos) << log;
}

} // namespace
