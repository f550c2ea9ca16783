#include "tests/integration/ClientProcess.h"
#include "tests/integration/DevServerProcess.h"
#include "tests/support/TestPaths.h"

#include "platform/engine/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

// Each play script of this folder walks one road of the game in the real client, headless, against the
// local game server, whose feed sends a stored match at once. Its header comments say as whom it plays
// ("# account: new", "club", "tactics-tutorial", "build-tutorial", "finals", "knockout", "shop", "loyal",
// "home", "home-day1" or "home-day4"), how fast the feed plays a match ("# pace-ms: 300" for a road that acts
// during one; else at once), when the day's login gift is due ("# first-gift-in: 0" for a road that claims
// it; else it counts down, as for a manager who claimed it, and the road closes it), a purchase the device's
// store still holds unconfirmed ("# pending-purchase: <product> <transaction> <payload>"), what the device
// stored of an earlier session
// ("# setting: <key> int|string <value>", as an app closed in the middle of the tutorial match leaves
// it), and which calls its taps must send, in order ("# server: <endpoint and fields as the server logs
// them>"), and, for a road longer than the others, the game time its client may play ("# seconds: 400").
namespace {

namespace fs = std::filesystem;

fs::path PlayFolder() {
    return fs::path(testing_support::FixturesDir()).parent_path() / "play";
}

std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(PlayFolder()))
        if (entry.path().extension() == ".play")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Header {
    std::string account = "new";
    std::string paceMs = "0"; // the feed's pace: 0 sends a stored match at once
    std::string firstGiftIn = "7265";
    // the game time the client may play; the whole tutorial in one run needs more than other roads
    int seconds = 150;
    // product, transaction and payload of an unconfirmed purchase in the device's sandbox store
    std::vector<std::string> pendingPurchase;
    // key, type ("int" or "string") and value of a device setting stored before the run
    std::vector<std::array<std::string, 3>> settings;
    std::vector<std::string> calls;
};

Header ReadHeader(const fs::path& script) {
    Header header;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# account: ", 0) == 0)
            header.account = line.substr(11);
        else if (line.rfind("# pace-ms: ", 0) == 0)
            header.paceMs = line.substr(11);
        else if (line.rfind("# first-gift-in: ", 0) == 0)
            header.firstGiftIn = line.substr(17);
        else if (line.rfind("# seconds: ", 0) == 0)
            header.seconds = std::stoi(line.substr(11));
        else if (line.rfind("# server: ", 0) == 0)
            header.calls.push_back(line.substr(10));
        else if (line.rfind("# setting: ", 0) == 0) {
            std::istringstream words(line.substr(11));
            std::array<std::string, 3> setting;
            if (words >> setting[0] >> setting[1] >> setting[2])
                header.settings.push_back(setting);
        } else if (line.rfind("# pending-purchase: ", 0) == 0) {
            std::istringstream words(line.substr(20));
            for (std::string word; words >> word;)
                header.pendingPurchase.push_back(word);
        }
    }
    return header;
}

// The login token an account plays as; empty: a new user with a fresh data folder.
std::string TokenOf(const std::string& account) {
    if (account == "club")
        return "d0d0c1ab-0000-4000-8000-000000000001";
    if (account == "tactics-tutorial")
        return "d0d0a7a7-0000-4000-8000-000000000003";
    if (account == "finals")
        return "d0d0f1f1-0000-4000-8000-000000000004";
    if (account == "knockout")
        return "d0d0b0b0-0000-4000-8000-000000000005";
    if (account == "shop")
        return "d0d05a1e-0000-4000-8000-000000000007";
    if (account == "build-tutorial")
        return "d0d0c0c0-0000-4000-8000-000000000011";
    if (account == "loyal")
        return "d0d0c0c0-0000-4000-8000-000000000009";
    if (account == "home")
        return "d0d0e0e0-0000-4000-8000-000000000013";
    if (account == "home-day1")
        return "d0d0e0e0-0000-4000-8000-000000000014";
    if (account == "home-day4")
        return "d0d0e0e0-0000-4000-8000-000000000015";
    return "";
}

struct PlayRoadTest : ::testing::TestWithParam<std::string> {
    const fs::path script = PlayFolder() / (GetParam() + ".play");
    const Header header = ReadHeader(script);
    integration::DevServerProcess server{{"--pace-ms", header.paceMs, "--first-gift-in", header.firstGiftIn}};
    fs::path folder =
        fs::temp_directory_path() / ("quorvela-play-" + GetParam() + "-" + std::to_string(getpid()));
    PlayRoadTest() {
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    ~PlayRoadTest() override { fs::remove_all(folder); }
};

TEST_P(PlayRoadTest, TheScriptReachesItsEndAndTheServerSeesItsCallsInOrder) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    platform::Json values = platform::Json::object();
    if (const std::string token = TokenOf(header.account); !token.empty())
        values["token_store_uuid"] = {{"type", "string"}, {"value", token}};
    for (const auto& [key, type, value] : header.settings) {
        ASSERT_TRUE(type == "int" || type == "string") << "setting " << key << ": type " << type;
        values[key] = {{"type", type},
                       {"value", type == "int" ? platform::Json(std::stoi(value)) : platform::Json(value)}};
    }
    if (!values.empty()) {
        std::ofstream(folder / "data" / "settings.json")
            << platform::Json{{"version", 1}, {"values", values}}.dump();
        fs::permissions(folder / "data" / "settings.json", fs::perms::owner_read | fs::perms::owner_write);
    }
    if (const auto& pending = header.pendingPurchase; pending.size() == 3) {
        std::ofstream(folder / "data" / "sandboxStore.json")
            << R"({"version":1,"pending":[{"transaction":")" << pending[1] << R"(","product":")" << pending[0]
            << R"(","receipt":{"Store":"LocalSandbox","TransactionID":")" << pending[1] << R"(","Payload":")"
            << integration::DevServerProcess::SignedPayload(pending[2]) << R"("}}]})";
        fs::permissions(folder / "data" / "sandboxStore.json",
                        fs::perms::owner_read | fs::perms::owner_write);
    }
    // Most roads play at most about 90 s of game time; the cap leaves room for a machine under load.
    const int status = integration::RunClient(
        {"--headless", "--data", (folder / "data").string(), "--api", server.HttpBase(), "--cdn",
         server.HttpBase() + "/content", "--live", server.WsBase(), "--seconds",
         std::to_string(header.seconds), "--play", script.string()},
        folder / "client.log", std::chrono::seconds(header.seconds + 10));
    server.Stop();
    const std::string log = server.LogText();
    ASSERT_EQ(status, 0) << integration::ReadFile(folder / "client.log");
    std::size_t from = 0;
    for (const auto& call : header.calls) {
        const auto at = log.find("/api/v1/" + call, from);
        ASSERT_NE(at, std::string::npos) << "no \"" << call << "\" after the calls before it\n" << log;
        from = at + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, PlayRoadTest, ::testing::ValuesIn(Scripts()), [](const auto& info) {
    std::string name;
    for (char c : info.param)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

} // namespace

namespace {

struct PlayExitTest : ::testing::Test {
    integration::DevServerProcess server{{"--pace-ms", "0", "--first-gift-in", "7265"}};
    fs::path folder = fs::temp_directory_path() / ("quorvela-play-exit-" + std::to_string(getpid()));
    PlayExitTest() {
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        std::ofstream(folder / "data" / "settings.json")
            << R"({"version":1,"values":{"token_store_uuid":{"type":"string","value":")" << TokenOf("club")
            << R"("}}})";
        fs::permissions(folder / "data" / "settings.json", fs::perms::owner_read | fs::perms::owner_write);
    }
    ~PlayExitTest() override { fs::remove_all(folder); }
    int Play(const std::string& script) {
        std::ofstream(folder / "script.play") << script;
        return integration::RunClient({"--headless", "--data", (folder / "data").string(), "--api",
                                       server.HttpBase(), "--cdn", server.HttpBase() + "/content", "--live",
                                       server.WsBase(), "--seconds", "30", "--play",
                                       (folder / "script.play").string()},
                                      folder / "client.log");
    }
};

TEST_F(PlayExitTest, AButtonUnderTheLoginRewardIsNotTappedAndTheRunEndsWithTheLineAndWhatIsTappable) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    EXPECT_EQ(Play("wait-for page MANAGER_HUB\nwait-for shown closeModalBtn\nwait 1\ntap \"Next match\"\n"),
              3);
    const std::string out = integration::ReadFile(folder / "client.log");
    EXPECT_NE(out.find("play: line 4: tap \"Next match\": \"Next match\" covered at "), std::string::npos)
        << out;
    EXPECT_NE(out.find("; page MANAGER_HUB; modals: LOGIN_REWARD_2_TO_4; tappable: closeModalBtn"),
              std::string::npos)
        << out;
    server.Stop();
    EXPECT_EQ(server.LogText().find("match/get-next-match"), std::string::npos)
        << "nothing behind was tapped";
}

TEST_F(PlayExitTest, ABadScriptIsRefusedWithItsLineBeforeAnythingRuns) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    EXPECT_EQ(Play("wait 1\ntap\n"), 2);
    const std::string out = integration::ReadFile(folder / "client.log");
    EXPECT_NE(out.find("script.play: line 2: tap takes one target"), std::string::npos) << out;
    server.Stop();
    EXPECT_EQ(server.LogText().find("/api/v1/"), std::string::npos) << "the client never started";
}

} // namespace
