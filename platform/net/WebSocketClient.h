#pragma once
#include <functional>
#include <string>

namespace platform {

enum class WebSocketState { Connecting, Open, Closing, Closed };

// Close codes used by the clients (RFC 6455).
inline constexpr int kWebSocketNormalClosure = 1000;
inline constexpr int kWebSocketAbnormalClosure = 1006; // the connection ended without a close handshake

// What the socket reports. Real clients call these on a thread of their own, so handlers should only
// hand the event on (for example to a lock-guarded queue drained on the main thread).
struct WebSocketHandlers {
    std::function<void()> onOpen;
    std::function<void(const std::string& text)> onMessage;
    // A failure; a close follows. A failed connect reports an error and then a close.
    std::function<void(const std::string& text)> onError;
    std::function<void(int code, const std::string& reason)> onClose;
};

// Runs on the socket's thread (on the destroying thread for what a client's destruction cuts short):
// whether the text was written, and the reason when not. Every send gets exactly one.
using WebSocketSendCompletion = std::function<void(bool sent, const std::string& error)>;

// A text-message WebSocket client. Connect, Send and Close never block the calling thread. A closed
// client may connect again.
class WebSocketClient {
public:
    virtual ~WebSocketClient() = default;
    // Replaces the handlers. Once it returns, the old handlers are not running and are never called again.
    virtual void SetHandlers(WebSocketHandlers handlers) = 0;
    // Starts connecting to a ws:// or wss:// address; ignored unless the state is Closed.
    virtual void Connect(const std::string& url) = 0;
    // Sends one text message; fails (through the completion) unless the socket is open.
    virtual void Send(std::string text, WebSocketSendCompletion completion = {}) = 0;
    // Starts the close handshake (or abandons a connect under way); the close event follows.
    virtual void Close(int code = kWebSocketNormalClosure, std::string reason = {}) = 0;
    virtual WebSocketState State() const = 0;
};

const char* WebSocketStateName(WebSocketState state);

} // namespace platform
