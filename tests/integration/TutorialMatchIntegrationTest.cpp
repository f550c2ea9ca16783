#include "tests/integration/ClientProcess.h"
#include "tests/integration/DevServerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The real client opened on the tutorial match by a push message: without a match attached, the match
// page fetches the fake match from the local game server.
namespace {

namespace fs = std::filesystem;

using integration::Occurrences;

struct TutorialMatchIntegrationTest : ::testing::Test {
    integration::DevServerProcess server{{}};
    fs::path folder;
    TutorialMatchIntegrationTest() : folder(integration::ClubDataFolder("quorvela-tutorial-match")) {}
    ~TutorialMatchIntegrationTest() override { fs::remove_all(folder); }
};

TEST_F(TutorialMatchIntegrationTest, APushToTheTutorialMatchFetchesTheFakeMatchOnce) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    const int status = integration::RunClientOnPush(
        server, folder, "6",
        R"({"clicked":true,"data":{"p":"MATCHES_NEXTMATCH_MATCH_CENTER","o":"matchId:0,isTutorial:1"}})",
        folder / "client.log");
    const std::string client = integration::ReadFile(folder / "client.log");
    ASSERT_EQ(status, 0) << client;
    server.Stop();
    const std::string log = server.LogText();
    EXPECT_EQ(Occurrences(log, "GET /api/v1/tutorial/get-fake-match tut_version=2 token=***"), 1u) << log;
    EXPECT_EQ(Occurrences(log, "/api/v1/match/get-match"), 0u) << log;
    EXPECT_EQ(client.find("the tutorial match is not available"), std::string::npos) << client;
}

} // namespace
