/*
 * Runs the client twice and compares the server calls of both runs. The first run plays a
 * hand-written script in a window while recording; the second plays that recording headless. Each
 * run has its own server and its own data folder with the same login, so the recording is what
 * links them. The calls are taken from the server's log once it has stopped.
 */
#include "tests/integration/ClientProcess.h"
#include "tests/integration/DevServerProcess.h"

#include "platform/play/PlayScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

// A session recorded in a window (under SDL's dummy display, driven by a play script as a person's
// taps would be) is written as a play script that, played headless against a fresh server, sends the
// same calls.
namespace {

namespace fs = std::filesystem;

// Both runs log in with this token, so they start from the same account.
constexpr char kClubToken[] = "d0d0c1ab-0000-4000-8000-000000000001";

// The game-API endpoints of the server's log, in order, without their fields.
std::vector<std::string> Endpoints(const std::string& log) {
    std::vector<std::string> out;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("/api/v1/");
        if (at == std::string::npos)
            continue;
        const auto end = line.find(' ', at);
        // The 8 is the length of the prefix, so "/api/v1/tactics/get-tactics" followed by a space
        // and fields gives "tactics/get-tactics". Without a space the rest of the line is taken.
        out.push_back(line.substr(at + 8, end == std::string::npos ? std::string::npos : end - at - 8));
    }
    return out;
}

struct RecordReplayTest : ::testing::Test {
    // The process id keeps test processes running at the same time out of each other's files.
    fs::path folder = fs::temp_directory_path() / ("quorvela-record-" + std::to_string(getpid()));
    RecordReplayTest() {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~RecordReplayTest() override { fs::remove_all(folder); }

    // Each name gets its own folder, so the replay does not start from what the recorded session
    // stored on the device.
    fs::path ClubData(const std::string& name) {
        const fs::path data = folder / name;
        fs::create_directories(data);
        std::ofstream(data / "settings.json")
            << R"({"version":1,"values":{"token_store_uuid":{"type":"string","value":")" << kClubToken
            << R"("}}})";
        // The temporary stream above closes at the end of its statement, so the file is complete
        // before its permissions are set.
        fs::permissions(data / "settings.json", fs::perms::owner_read | fs::perms::owner_write);
        return data;
    }
    // Runs the client against a fresh server; the endpoints it called.
    std::vector<std::string> Run(std::vector<std::string> args, const std::string& name) {
        integration::DevServerProcess server{{"--pace-ms", "0", "--first-gift-in", "7265"}};
        EXPECT_TRUE(server.Started()) << server.StartError();
        args.insert(args.end(),
                    {"--data", ClubData(name).string(), "--api", server.HttpBase(), "--cdn",
                     server.HttpBase() + "/content", "--live", server.WsBase(), "--seconds", "40"});
        const int status = integration::RunClient(args, folder / (name + ".log"));
        server.Stop();
        // EXPECT is used because ASSERT cannot return from a function with a result; after a
        // failed run the caller still gets the endpoints logged so far.
        EXPECT_EQ(status, 0) << integration::ReadFile(folder / (name + ".log"));
        return Endpoints(server.LogText());
    }
};

TEST_F(RecordReplayTest, ARecordedWindowSessionReplaysToTheSameServerCalls) {
    // These must be set before the client starts; the 1 replaces values the environment may
    // already hold.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The close button is waited for and tapped first because the login reward covers the page
    // behind it. The final wait for the tactics request keeps the session from ending before that
    // call is made.
    std::ofstream(folder / "person.play") << "wait-for page MANAGER_HUB\n"
                                             "wait-for shown closeModalBtn\n"
                                             "wait 1\n"
                                             "tap closeModalBtn\n"
                                             "wait-for gone closeModalBtn 5\n"
                                             "wait 0.5\n"
                                             "tap buttonMainMenu\n"
                                             "wait 0.5\n"
                                             "tap buttonMainMatchPrep\n"
                                             "wait 0.5\n"
                                             "tap buttonMatchTactics\n"
                                             "wait-for request tactics/get-tactics\n"
                                             "wait 1\n";
    const fs::path recorded = folder / "recorded.play";
    const auto first = Run(
        {"--window", "--record", recorded.string(), "--play", (folder / "person.play").string()}, "window");
    std::string error;
    auto script = platform::PlayScript::Load(recorded, error);
    ASSERT_TRUE(script) << error;
    std::string taps;
    for (const auto& step : script->steps)
        if (step.action == platform::PlayAction::Tap)
            taps += step.target.name + "\n";
    // Recorded targets are paths, so the slash and line break around the name make it match a
    // whole last part, not a piece of a longer name.
    EXPECT_NE(taps.find("/closeModalBtn\n"), std::string::npos) << taps;
    EXPECT_NE(taps.find("/buttonMatchTactics\n"), std::string::npos) << taps;

    // Played back, the recording ends where the person's session did.
    std::ofstream(recorded, std::ios::app) << "wait-for page MATCHES_TACTICS\n";
    const auto replayed = Run({"--headless", "--play", recorded.string()}, "replay");
    EXPECT_EQ(replayed, first);
    // Two equal lists could both lack the call the session was meant to reach, so it is looked for
    // by name.
    EXPECT_NE(std::find(replayed.begin(), replayed.end(), "tactics/get-tactics"), replayed.end());
}

} // namespace
