#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Quorvela {

// What the client was asked to do on its command line.
struct CommandLine {
    bool help = false;
    bool headless = false;
    bool window = false;
    std::string screenshotFolder;
    double seconds = 0; // 0: run until the window closes or the program is stopped
    std::string dataFolder;
    std::string api;
    std::string cdn;
    std::string live;
    bool demo = false;
    bool testPage = false;        // testing mode, with the developer test page as the first page after login
    std::string testPageName;     // "model": the developer model page instead
    std::string pushMessage;      // a push message (JSON) delivered as if it had arrived
    std::string push;             // push-registration service address
    std::string openNotification; // intent data (JSON) of a notification that opened the app
    std::string play;             // a play script to run beside the frame loop
    std::string record;           // where to write what a person does as a play script
    bool timings = false;         // log the moments a start-up is measured by

    // Parses the arguments after the program name; nullopt with a message in error for bad input.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

} // namespace Quorvela
