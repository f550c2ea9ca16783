#pragma once
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace integration {

// A small HTTPS and WSS server on 127.0.0.1 with a freshly made self-signed certificate for the name
// "localhost" only. HTTP requests get "200 secure hello"; WebSocket upgrades get an echo service.
// Clients that do not trust the certificate (CertificateFile) must refuse it.
class TlsTestServer {
public:
    TlsTestServer();
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    bool Started() const { return port_ != 0; }
    unsigned short Port() const { return port_; }
    // The certificate as a PEM file, to be trusted as an authority.
    const std::filesystem::path& CertificateFile() const { return certificateFile_; }

private:
    void Serve();

    struct State;
    State* state_ = nullptr;
    unsigned short port_ = 0;
    std::filesystem::path certificateFile_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace integration
