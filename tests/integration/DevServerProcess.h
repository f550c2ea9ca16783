#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace integration {

// Runs quorvela-devserver on a free loopback port for one test: starts it with "--port 0", reads the
// port from its "listening on" line and stops it again. Its log goes to a file the test can read.
class DevServerProcess {
public:
    // Extra arguments come after "--port 0 --world <source world>".
    explicit DevServerProcess(std::vector<std::string> extraArgs = {"--test-routes", "--pace-ms", "0"});
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    bool Started() const { return port_ != 0; }
    unsigned short Port() const { return port_; }
    std::string HttpBase() const; // "http://127.0.0.1:<port>"
    std::string WsBase() const;   // "ws://127.0.0.1:<port>"
    // What the server has logged so far.
    std::string LogText() const;
    // Why it did not start.
    const std::string& StartError() const { return startError_; }
    void Stop();

    // The key the client's sandbox store and the server share in tests: QUORVELA_SANDBOX_KEY as set, or
    // else a test key set for this process and the programs it starts (the sample world's granted
    // receipts are signed with it).
    static std::string SandboxKey();
    // A payload as the client's sandbox store signs it.
    static std::string SignedPayload(const std::string& payload);

private:
    pid_t pid_ = -1;
    unsigned short port_ = 0;
    std::filesystem::path logFile_;
    std::string startError_;
};

} // namespace integration
