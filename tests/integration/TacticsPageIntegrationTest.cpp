/*
 * Runs the client as a separate headless process on a data folder of its own, and judges it by its
 * exit code and by the requests in the server's log. A test stores a token first, since the client
 * reads its settings when it runs.
 */
#include "tests/integration/ClientProcess.h"
#include "tests/integration/DevServerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// The real client opening the tactics page against the local game server.
namespace {

namespace fs = std::filesystem;
using integration::ReadFile;
using integration::RunClient;

struct TacticsPageIntegrationTest : ::testing::Test {
    integration::DevServerProcess server{{}};
    fs::path folder;
    TacticsPageIntegrationTest() {
        // The process id keeps test processes running side by side apart, and remove_all clears
        // what an earlier process with the same id left behind.
        folder = fs::temp_directory_path() / ("quorvela-tactics-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    ~TacticsPageIntegrationTest() override { fs::remove_all(folder); }
    // The token goes into the JSON as it stands, so it must not contain quotes or backslashes. The
    // temporary stream closes at the end of its statement, so the file is complete before its
    // permissions change.
    void StoreToken(const std::string& token) {
        std::ofstream(folder / "data" / "settings.json")
            << R"({"version":1,"values":{"token_store_uuid":{"type":"string","value":")" << token
            << R"("}}})";
        fs::permissions(folder / "data" / "settings.json", fs::perms::owner_read | fs::perms::owner_write);
    }
    // Returns the client's exit code; extra arguments follow the fixed ones.
    int Run(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {
            "--headless", "--data", (folder / "data").string(), "--api", server.HttpBase(), "--seconds", "5"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunClient(args, folder / "client.log");
    }
};

TEST_F(TacticsPageIntegrationTest, TheResumedTutorialOpensTheTacticsPageWhichLoadsAndWritesNothing) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    StoreToken("d0d0a7a7-0000-4000-8000-000000000003");
    ASSERT_EQ(Run(), 0) << ReadFile(folder / "client.log");
    const std::string log = server.LogText();
    const auto connect = log.find("/api/v1/public/connect");
    const auto tactics = log.find("/api/v1/tactics/get-tactics");
    ASSERT_NE(connect, std::string::npos) << log;
    ASSERT_NE(tactics, std::string::npos) << log;
    // Positions in the log stand for time: the connect call must come before the tactics are
    // loaded.
    EXPECT_LT(connect, tactics);
    // Before the manager acts nothing of the line-up or the tactics is saved.
    EXPECT_EQ(log.find("/api/v1/tactics/set-"), std::string::npos) << log;
}

TEST_F(TacticsPageIntegrationTest, APushMessageOpensTheClubsTacticsPage) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    StoreToken("d0d0c1ab-0000-4000-8000-000000000001");
    ASSERT_EQ(Run({"--push-message", R"({"clicked": true, "data": {"p": "MATCHES_TACTICS"}})"}), 0)
        << ReadFile(folder / "client.log");
    const std::string log = server.LogText();
    EXPECT_NE(log.find("/api/v1/tactics/get-tactics"), std::string::npos) << log;
    // The common prefix covers every tactics call whose name begins with "set-", so opening the
    // page must not save anything.
    EXPECT_EQ(log.find("/api/v1/tactics/set-"), std::string::npos) << log;
}

} // namespace
