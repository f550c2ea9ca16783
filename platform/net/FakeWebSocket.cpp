/*
 * Simulates a socket whose network side is played by the test. Connect, Send and Close record what
 * the code under test asked for, while the Raise methods change the state and call the handlers as
 * a server's events would.
 */
#include "platform/net/FakeWebSocket.h"

namespace platform {

void FakeWebSocket::Connect(const std::string& url) {
    connectUrls_.push_back(url);
    // In any other state the call is recorded but has no effect.
    if (state_ == WebSocketState::Closed)
        state_ = WebSocketState::Connecting;
}

void FakeWebSocket::Send(std::string text, WebSocketSendCompletion completion) {
    // Read before the completion runs, which may itself change the state.
    const bool open = state_ == WebSocketState::Open;
    sent_.push_back({std::move(text), open});
    if (completion)
        completion(open, open ? std::string() : std::string("the socket is not open"));
}

void FakeWebSocket::Close(int code, std::string reason) {
    closeCalls_.emplace_back(code, std::move(reason));
    // Only starts closing; Closed and onClose come with RaiseClose.
    if (state_ == WebSocketState::Connecting || state_ == WebSocketState::Open)
        state_ = WebSocketState::Closing;
}

void FakeWebSocket::RaiseOpen() {
    // Set before the handler, so a Send made inside onOpen counts as delivered.
    state_ = WebSocketState::Open;
    if (handlers_.onOpen)
        handlers_.onOpen();
}

void FakeWebSocket::RaiseMessage(const std::string& text) {
    if (handlers_.onMessage)
        handlers_.onMessage(text);
}

void FakeWebSocket::RaiseError(const std::string& text) {
    if (handlers_.onError)
        handlers_.onError(text);
}

void FakeWebSocket::RaiseClose(int code, const std::string& reason) {
    // Already Closed when onClose runs, so the handler can call Connect again.
    state_ = WebSocketState::Closed;
    if (handlers_.onClose)
        handlers_.onClose(code, reason);
}

std::vector<std::string> FakeWebSocket::Sent() const {
    std::vector<std::string> texts;
    for (const auto& message : sent_)
        if (message.delivered)
            texts.push_back(message.text);
    return texts;
}

bool FakeWebSocket::HasHandlers() const {
    return handlers_.onOpen || handlers_.onMessage || handlers_.onError || handlers_.onClose;
}

} // namespace platform
