#pragma once
#include <memory>
#include <string>

#include "devserver/ServerOptions.h"

namespace Quorvela::DevServer {

struct DevServerParts;

// The local game server: HTTP on 127.0.0.1 (game API, content files, test routes) and the live-match
// WebSocket feed on "/<app id>", all on one thread.
class DevServer {
public:
    // Loads the world and binds the port; null and a readable error when either fails.
    static std::unique_ptr<DevServer> Create(const ServerOptions& options, std::string& error);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    unsigned short Port() const;
    // How often accepting paused for want of file descriptors; may be read from any thread.
    unsigned AcceptRetries() const;
    // Serves until Stop() or, with stopOnSignals, until SIGINT or SIGTERM.
    void Run(bool stopOnSignals);
    // May be called from any thread.
    void Stop();

private:
    DevServer() = default;
    std::unique_ptr<DevServerParts> parts_;
};

} // namespace Quorvela::DevServer
