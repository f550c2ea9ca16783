#pragma once
#include "DevServerProcess.h"
#include "tests/support/TestPaths.h"
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// The real client run as its own process by the integration tests.
namespace integration {

// Runs the real client to its end; its output goes to a file. Returns the exit status (-1: killed at
// the deadline).
inline int RunClient(const std::vector<std::string>& args, const std::filesystem::path& output,
                     std::chrono::seconds deadlineAfter = std::chrono::seconds(60)) {
    std::vector<std::string> all = {testing_support::ClientProgram()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + deadlineAfter;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the real client headless on folder's "data" against the server's API and live feed for `seconds`,
// started by the push message, as a tapped notification starts it.
inline int RunClientOnPush(const DevServerProcess& server, const std::filesystem::path& folder,
                           const std::string& seconds, const std::string& push,
                           const std::filesystem::path& output) {
    return RunClient({"--headless", "--data", (folder / "data").string(), "--api", server.HttpBase(),
                      "--live", server.WsBase(), "--seconds", seconds, "--push-message", push},
                     output);
}

// How often part stands in text (overlaps counted): the tests count the lines of the server's log.
inline std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The first request line of the endpoint in the server's log at or after `from`, or "" when there is none.
inline std::string RequestLine(const std::string& log, const std::string& endpoint, std::size_t from = 0) {
    const auto at = log.find("/api/v1/" + endpoint + " ", from);
    if (at == std::string::npos)
        return "";
    return log.substr(at, log.find('\n', at) - at);
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh data folder under a temporary folder named after the test and this process, whose settings
// store holds the sample club's login token; removed again by the caller.
inline std::filesystem::path ClubDataFolder(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / "settings.json")
        << R"({"version":1,"values":{"token_store_uuid":{"type":"string","value":"d0d0c1ab-0000-4000-8000-000000000001"}}})";
    fs::permissions(folder / "data" / "settings.json", fs::perms::owner_read | fs::perms::owner_write);
    return folder;
}

} // namespace integration
