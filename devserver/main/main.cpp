/*
 * Starts the dev server from the command line: it parses the options, creates the server, prints
 * its port and runs it.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "platform/engine/Log.h"

int main(int argc, char** argv) {
    using namespace Quorvela::DevServer;
    // Standard output carries only the "listening on" line, so scripts can read it; the log goes to stderr.
    platform::Log::SetSink([](platform::LogLevel level, std::string_view text) {
        const char* prefix = level == platform::LogLevel::Error     ? "error: "
                             : level == platform::LogLevel::Warning ? "warning: "
                                                                    : "";
        std::cerr << prefix << text << '\n';
    });

    std::string message;
    bool help = false;
    const auto options = ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), message, help);
    if (!options) {
        (help ? std::cout : std::cerr) << message;
        // Help that was asked for goes to standard output with exit code 0; bad options go to
        // stderr with 2, apart from the 1 of a failed start.
        return help ? 0 : 2;
    }
    std::string error;
    auto server = DevServer::Create(*options, error);
    if (!server) {
        std::cerr << "quorvela-devserver: " << error << '\n';
        return 1;
    }
    // std::endl flushes, so a script reading a pipe gets the port before Run is entered.
    std::cout << "listening on 127.0.0.1:" << server->Port() << std::endl;
    server->Run(true);
    return 0;
}
