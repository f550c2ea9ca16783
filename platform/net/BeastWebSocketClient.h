#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/WebSocketClient.h"

namespace platform {

struct BeastWebSocketIo;

struct BeastWebSocketSettings {
    std::chrono::milliseconds connectTimeout{10000};   // name lookup, TCP connect and TLS handshake
    std::chrono::milliseconds handshakeTimeout{10000}; // opening and closing WebSocket handshakes
    // With nothing from the server for this long the connection counts as lost (an error, then a close);
    // a ping goes out halfway, so a quiet but live server answers in time.
    std::chrono::milliseconds idleTimeout{30000};
    // Certificate authorities (a PEM file) trusted instead of the system's store; empty: the system's.
    std::string caFile;
    std::size_t maxMessageBytes = 16 * 1024 * 1024;
};

// WebSocket client (ws and wss, no sub-protocol) on Boost.Beast with an io thread of its own. Every event
// and send completion is raised on that thread. Certificates and host names are verified for wss.
class BeastWebSocketClient final : public WebSocketClient {
public:
    explicit BeastWebSocketClient(BeastWebSocketSettings settings = {});
    // Drops the connection without a close handshake and raises no further events.
    ~BeastWebSocketClient() override;
    BeastWebSocketClient(const BeastWebSocketClient&) = delete;
    BeastWebSocketClient& operator=(const BeastWebSocketClient&) = delete;

    void SetHandlers(WebSocketHandlers handlers) override;
    void Connect(const std::string& url) override;
    void Send(std::string text, WebSocketSendCompletion completion = {}) override;
    void Close(int code = kWebSocketNormalClosure, std::string reason = {}) override;
    WebSocketState State() const override;

private:
    std::unique_ptr<BeastWebSocketIo> impl_;
};

} // namespace platform
