#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela::DevServer {

struct ServerOptions {
    unsigned short port = 0; // 0: a free port
    std::filesystem::path world;
    std::filesystem::path content; // empty: <world>/content
    std::string appId = "quor_dev";
    std::chrono::milliseconds pace{1000}; // between two messages of a stored match
    // Seconds until a club's first login gift is due: scripted runs that pass the day's gift by start
    // with it counting down, as a manager who has claimed it already sees it.
    long long firstGiftIn = 0;
    bool testRoutes = false;
};

// The command line without the program name. Gives no options and the text to show on a mistake or
// on "--help" (then `help` is set).
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& message,
                                                bool& help);

} // namespace Quorvela::DevServer
