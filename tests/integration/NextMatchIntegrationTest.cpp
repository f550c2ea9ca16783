#include "tests/integration/ClientProcess.h"
#include "tests/integration/DevServerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The real client opened on the next-match hub by a push message, against the local game server.
namespace {

namespace fs = std::filesystem;

using integration::Occurrences;

constexpr const char* kPush = R"({"clicked":true,"data":{"p":"MATCHES_NEXTMATCH"}})";

struct NextMatchIntegrationTest : ::testing::Test {
    integration::DevServerProcess server{{}};
    fs::path folder;
    NextMatchIntegrationTest() : folder(integration::ClubDataFolder("quorvela-next-match")) {}
    ~NextMatchIntegrationTest() override { fs::remove_all(folder); }

    int Run(const std::string& logName) {
        return integration::RunClientOnPush(server, folder, "4", kPush, folder / logName);
    }
};

TEST_F(NextMatchIntegrationTest, APushOpensTheHubWhichLoadsTheNextMatchesAndAsksTheEngagementService) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    // The first visit greets with a staff message, which keeps the engagement question back.
    ASSERT_EQ(Run("first.log"), 0) << integration::ReadFile(folder / "first.log");
    std::string log = server.LogText();
    EXPECT_EQ(Occurrences(log, "/api/v1/match/get-next-match token=***"), 1u) << log;
    EXPECT_EQ(Occurrences(log, "decision_point=next_match"), 0u) << log;

    ASSERT_EQ(Run("second.log"), 0) << integration::ReadFile(folder / "second.log");
    server.Stop();
    log = server.LogText();
    EXPECT_EQ(Occurrences(log, "/api/v1/match/get-next-match token=***"), 2u) << log;
    const auto loaded = log.rfind("/api/v1/match/get-next-match");
    const auto asked = log.find("/api/v1/delta-dna/request-engagement decision_point=next_match");
    ASSERT_NE(asked, std::string::npos) << log;
    EXPECT_LT(loaded, asked);
    // The hub posts nothing of its own.
    EXPECT_EQ(Occurrences(log, "get-next-match tut_version"), 0u) << log;
}

} // namespace
