/*
 * Starts the client as a separate process against the local server and judges it from outside, by
 * its exit status, its output, its settings file and the server's log. The fixtures give it a data
 * folder of its own and remove that folder afterwards. One starts with an empty folder, to test
 * how a token is created or read, and the other with the sample club's data, to test what follows
 * the login. The client runs for a set number of seconds, and the logs are read after it has
 * ended. Order is checked by comparing positions in the server's log.
 */
#include "tests/integration/ClientProcess.h"
#include "tests/integration/DevServerProcess.h"
#include "tests/integration/HttpTestSupport.h"

#include "platform/engine/Json.h"
#include "platform/net/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using integration::ReadFile;
using integration::RunClient;

// Each test begins with an empty data folder, so a settings file exists only if the test or the
// client has written it.
struct ClientLoginIntegrationTest : ::testing::Test {
    integration::DevServerProcess server{{}};
    fs::path folder;
    ClientLoginIntegrationTest() {
        // The process id keeps test processes running side by side out of each other's folders.
        // Removing the folder first clears what an earlier process with the same id may have left.
        folder = fs::temp_directory_path() / ("quorvela-login-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    ~ClientLoginIntegrationTest() override { fs::remove_all(folder); }
    // Returns the client's exit status, with 0 for a clean end. Its output goes beside the data
    // folder, not into it, so the client's own files stay separate.
    int Run() {
        return RunClient({"--headless", "--data", (folder / "data").string(), "--api", server.HttpBase(),
                          "--seconds", "3"},
                         folder / "client.log");
    }
};

TEST_F(ClientLoginIntegrationTest, FirstRunLogsInWithANewStoredToken) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    ASSERT_EQ(Run(), 0) << ReadFile(folder / "client.log");

    const std::string log = server.LogText();
    const auto line = log.find("/api/v1/public/connect");
    ASSERT_NE(line, std::string::npos) << log;
    // Cuts out the one line of the connect request, so that the fields and the 200 status are
    // known to belong to it and not to a later request.
    const std::string connect = log.substr(line, log.find('\n', line) - line);
    EXPECT_NE(connect.find("token="), std::string::npos) << connect;
    EXPECT_NE(connect.find("APP_VERSION=10038"), std::string::npos) << connect;
    EXPECT_NE(connect.find("DEVICE_PLATFORM="), std::string::npos) << connect;
    EXPECT_NE(connect.find("-> 200"), std::string::npos) << connect;

    const fs::path settings = folder / "data" / "settings.json";
    ASSERT_TRUE(fs::exists(settings));
    const auto stored = platform::Json::parse(ReadFile(settings));
    const std::string token = stored["values"]["token_store_uuid"]["value"].get<std::string>();
    // 36 characters is the length of a UUID in text form, hyphens included.
    EXPECT_EQ(token.size(), 36u);
    // The token is kept under two keys, and after a first login both must hold the same value.
    EXPECT_EQ(stored["values"]["user_login_token"]["value"], token);
    // Masks the file mode with the group and others bits; nothing may remain, so only the owner
    // can read the stored token.
    EXPECT_EQ(fs::status(settings).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    // The token is the account's credential: neither program writes it to its log.
    EXPECT_EQ(log.find(token), std::string::npos);
    EXPECT_EQ(ReadFile(folder / "client.log").find(token), std::string::npos);
}

// A run with sound: on a machine without a sound card the client's own warning is the only word about
// it; the sound library's own error lines stay out of the output.
TEST_F(ClientLoginIntegrationTest, AMissingSoundCardGetsOneClearWarning) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    // Started without --headless, unlike Run, so that the client does try to open a sound device.
    ASSERT_EQ(RunClient({"--data", (folder / "data").string(), "--api", server.HttpBase(), "--seconds", "1"},
                        folder / "client.log"),
              0);
    const std::string output = ReadFile(folder / "client.log");
    std::istringstream lines(output);
    // Only lines that mention ALSA are checked, so a machine with a working sound card passes too.
    // The rfind from position 0 tests whether the line begins with the client's own warning.
    for (std::string line; std::getline(lines, line);)
        if (line.find("ALSA") != std::string::npos) {
            EXPECT_EQ(line.rfind("[warning] no audio device", 0), 0u) << line;
        }
}

TEST_F(ClientLoginIntegrationTest, AKnownTokenLogsIntoItsClub) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    // Written before the client starts, so that it finds a stored token and has no need to create
    // one. Only token_store_uuid is given; the second key seen after a first login is left out.
    std::ofstream(folder / "data" / "settings.json")
        << R"({"version":1,"values":{"token_store_uuid":{"type":"string","value":"d0d0c1ab-0000-4000-8000-000000000001"}}})";
    // Gives the file the owner-only access that the first-run test expects of the client's own
    // settings file.
    fs::permissions(folder / "data" / "settings.json", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(Run(), 0) << ReadFile(folder / "client.log");
    const std::string log = server.LogText();
    EXPECT_NE(log.find("/api/v1/public/connect"), std::string::npos) << log;
    // The request for the shop's items shows that the client went on past the connect call.
    EXPECT_NE(log.find("/api/v1/shop/get-skus platform=googleplay"), std::string::npos) << log;
}

// The sample club's client on a server whose replies a test can plan.
struct ClubHubIntegrationTest : ::testing::Test {
    integration::DevServerProcess server;
    fs::path folder;
    ClubHubIntegrationTest() : folder(integration::ClubDataFolder("quorvela-hub")) {}
    ~ClubHubIntegrationTest() override { fs::remove_all(folder); }
    // Runs a second longer than the login fixture's client, as these tests also need the requests
    // that follow the login.
    int Run() {
        return RunClient({"--headless", "--data", (folder / "data").string(), "--api", server.HttpBase(),
                          "--seconds", "4"},
                         folder / "client.log");
    }
    void Plan(const platform::Json& plan) { integration::PlanAnswer(server, plan); }
    // Counts occurrences, where find would only show that there is at least one.
    static std::size_t Count(const std::string& log, const std::string& part) {
        return integration::Occurrences(log, part);
    }
};

TEST_F(ClubHubIntegrationTest, TheClubLandsOnTheHubWhichAsksEngagementThenLoads) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    ASSERT_EQ(Run(), 0) << ReadFile(folder / "client.log");
    const std::string log = server.LogText();
    const auto engage = log.find("/api/v1/delta-dna/request-engagement decision_point=manager_hub");
    const auto hub = log.find("/api/v1/club/get-manager-hub");
    ASSERT_NE(engage, std::string::npos) << log;
    ASSERT_NE(hub, std::string::npos) << log;
    // Compares the first position of each request: the engagement question must reach the server
    // before the hub is loaded.
    EXPECT_LT(engage, hub);
    // Without a planned reply no evaluation is due, so no claim may be sent. The next test covers
    // the opposite case.
    EXPECT_EQ(Count(log, "/api/v1/club/claim-season-evaluation"), 0u);
}

TEST_F(ClubHubIntegrationTest, ADueSeasonEvaluationIsClaimedOnceAfterTheHubReply) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    // The plan is not used up by one answer, so if the hub were loaded again it would still report
    // a claim as due. The single claim expected below therefore does not rest on the reply having
    // changed.
    Plan({{"endpoint", "club/get-manager-hub"},
          {"status", 200},
          {"json",
           {{"data", {{"season_evaluation_claim", true}, {"league_status", "entered"}}}, {"error", nullptr}}},
          {"times", 0}});
    ASSERT_EQ(Run(), 0) << ReadFile(folder / "client.log");
    const std::string log = server.LogText();
    const auto hub = log.find("/api/v1/club/get-manager-hub");
    const auto claim = log.find("/api/v1/club/claim-season-evaluation");
    ASSERT_NE(hub, std::string::npos) << log;
    ASSERT_NE(claim, std::string::npos) << log;
    // The claim has to follow the hub request, because it is the hub's reply that says one is due.
    EXPECT_LT(hub, claim);
    EXPECT_EQ(Count(log, "/api/v1/club/claim-season-evaluation"), 1u);
}

TEST_F(ClubHubIntegrationTest, APushMessageOpensTheSquadWhichLoadsThePlayers) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    // Calls RunClient directly because Run has no place for the push message. The message is
    // marked as clicked and names the squad page in its data, and the client gets 5 seconds
    // instead of 4 to reach it.
    const int status =
        RunClient({"--headless", "--data", (folder / "data").string(), "--api", server.HttpBase(),
                   "--seconds", "5", "--push-message", R"({"clicked":true,"data":{"p":"PLAYERS_SQUAD"}})"},
                  folder / "client.log");
    ASSERT_EQ(status, 0) << ReadFile(folder / "client.log");
    const std::string log = server.LogText();
    EXPECT_NE(log.find("/api/v1/player/get-players"), std::string::npos) << log;
}

} // namespace
