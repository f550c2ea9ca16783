#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/net/WebSocketClient.h"

namespace platform {

// WebSocketClient for unit tests. It records what the code under test does; the test raises the socket's
// events itself, on its own thread, with the Raise functions (which also move the state as a real
// socket would). Send completes at once.
class FakeWebSocket final : public WebSocketClient {
public:
    struct SentMessage {
        std::string text;
        bool delivered; // the socket was open
    };

    void SetHandlers(WebSocketHandlers handlers) override { handlers_ = std::move(handlers); }
    void Connect(const std::string& url) override;
    void Send(std::string text, WebSocketSendCompletion completion = {}) override;
    void Close(int code = kWebSocketNormalClosure, std::string reason = {}) override;
    WebSocketState State() const override { return state_; }

    void RaiseOpen();
    void RaiseMessage(const std::string& text);
    void RaiseError(const std::string& text);
    void RaiseClose(int code = kWebSocketNormalClosure, const std::string& reason = {});

    const std::vector<std::string>& ConnectUrls() const { return connectUrls_; }
    const std::vector<SentMessage>& SendCalls() const { return sent_; }
    // The texts that went out while the socket was open.
    std::vector<std::string> Sent() const;
    const std::vector<std::pair<int, std::string>>& CloseCalls() const { return closeCalls_; }
    bool HasHandlers() const;

private:
    WebSocketHandlers handlers_;
    WebSocketState state_ = WebSocketState::Closed;
    std::vector<std::string> connectUrls_;
    std::vector<SentMessage> sent_;
    std::vector<std::pair<int, std::string>> closeCalls_;
};

} // namespace platform
