#include "tests/integration/ClientProcess.h"
#include "tests/integration/DevServerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The real client follows whole matches to full time against the local game server, whose feed sends
// each stored match at once: the own club's summary refreshes the user, and the first loss asks once
// for its gift.
namespace {

namespace fs = std::filesystem;

using integration::Occurrences;

struct PostMatchIntegrationTest : ::testing::Test {
    integration::DevServerProcess server{{"--pace-ms", "0"}};
    fs::path folder;
    PostMatchIntegrationTest() : folder(integration::ClubDataFolder("quorvela-postmatch")) {}
    ~PostMatchIntegrationTest() override { fs::remove_all(folder); }

    // Runs the client on the match opened by a push, with the test's data folder.
    void Watch(const std::string& matchId, const std::string& logName, const std::string& seconds = "14") {
        const int status = integration::RunClientOnPush(
            server, folder, seconds,
            R"({"clicked":true,"data":{"p":"MATCHES_REDIRECT","o":"matchId:)" + matchId + R"("}})",
            folder / logName);
        ASSERT_EQ(status, 0) << integration::ReadFile(folder / logName);
    }
};

TEST_F(PostMatchIntegrationTest, AWonLeagueMatchEndsWithOneUserRefreshAndNoGiftQuestion) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    // Long enough for the intro and the match's eight highlight clips.
    Watch("700001", "client.log", "22");
    const std::string log = server.LogText();
    EXPECT_EQ(Occurrences(log, "/api/v1/user/refresh"), 1u) << log;
    EXPECT_EQ(Occurrences(log, "/api/v1/tutorial/is-gift-claimed"), 0u) << log;
}

TEST_F(PostMatchIntegrationTest, TheFirstLostMatchClaimsItsGiftOnceAndASecondRunAsksNothing) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    Watch("700006", "first.log");
    std::string log = server.LogText();
    EXPECT_EQ(Occurrences(log, "/api/v1/user/refresh"), 1u) << log;
    EXPECT_EQ(Occurrences(log, "/api/v1/tutorial/is-gift-claimed type=match_first_loss"), 1u) << log;
    EXPECT_EQ(Occurrences(log, "/api/v1/tutorial/claim-gift type=match_first_loss"), 1u) << log;

    Watch("700006", "second.log");
    log = server.LogText();
    EXPECT_EQ(Occurrences(log, "/api/v1/user/refresh"), 2u) << "the second match ended too\n" << log;
    EXPECT_EQ(Occurrences(log, "/api/v1/tutorial/is-gift-claimed"), 1u) << log;
    EXPECT_EQ(Occurrences(log, "/api/v1/tutorial/claim-gift"), 1u) << log;
}

} // namespace
