#pragma once
#include "client/startup/ReloginBackoff.h"
#include "match/feed/FeedMessageSort.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class WebSocketClient;
}

namespace Quorvela::VornicConnection {

class SocketInbox;

// The settings of a connection.
struct Config {
    // A failed connection is tried again, first one second later (see LiveMatchConnection).
    bool autoReconnect = true;
    void SetDefault() { autoReconnect = true; }
};

enum class ConnectionState : int {
    Initialized = 0,
    Connecting = 1,
    Connected = 2,
    Unavailable = 3, // declared; no transition enters it
    Failed = 4,
    Disconnected = 5,
    Disconnecting = 6,
};
// "Initialized", "Connecting", ...
const char* ConnectionStateName(ConnectionState state);

// The client end of the live-match feed: one WebSocket to "<live host>/<app id>" through which the match
// controller subscribes to a match, asks to skip it and receives the server's match messages. It knows
// nothing of match content: it writes the client's messages, sorts each incoming text into a
// (un)subscription acknowledgement or a match message, keeps a connection state and tries a failed
// connection again while retrying is allowed: after one second, then after waits that double up to half
// a minute, each spread at random over its second half; an opened connection starts over at a second.
//
// The socket calls in on threads of its own; its callbacks only append to a lock-guarded queue (they
// hold the queue, never the connection, so a late callback after destruction is harmless). The
// per-frame step drains the queue in arrival order on the main thread, so every state change and every
// event happens there and subscribers need no locks.
//
// One per run, on a scene object of its own made on first use and kept across scene loads; after that
// object is destroyed the next Instance() makes a new connection.
class LiveMatchConnection : public platform::Component {
public:
    using SocketFactory = std::function<std::shared_ptr<platform::WebSocketClient>()>;

    static LiveMatchConnection& Instance();
    static bool IsInstantiated();
    // Trace lines in the debug log; no effect on behaviour.
    static inline bool DEBUG = false;
    // Where sockets come from: the program's default is the Boost.Beast client; tests install fakes.
    // Null restores the default.
    static void InstallSocketFactory(SocketFactory factory);
    // What may wait between two frames; messages beyond it are dropped and counted in a warning, and
    // OnFellBehind tells the match to catch up from the server's own state. The end of a match is never
    // dropped: up to kMostQueuedEnds of them queue beyond the bounds.
    static constexpr std::size_t kMostQueuedMessages = 4096;
    static constexpr std::size_t kMostQueuedBytes = std::size_t{32} << 20;
    static constexpr std::size_t kMostQueuedEnds = 16;

    platform::Event<> OnOpen;
    platform::Event<> OnClose;
    // One handler, assigned by the user; raised right after OnClose.
    std::function<void()> OnDisconnected;
    // The raw text of every message that is no (un)subscription acknowledgement.
    platform::Event<const std::string&> OnMessage;
    // The value of "subscribed" / "unsubscribed" as text ("" for null, a number as its decimal text).
    platform::Event<const std::string&> OnSubscribe;
    platform::Event<const std::string&> OnUnsubscribe;
    // Raised once a frame when feed messages were dropped beyond the queue: what is shown has gaps.
    platform::Event<> OnFellBehind;

    // Keeps the settings (autoReconnect on when none are given) and the application id; sends nothing.
    LiveMatchConnection& Init(std::string appid, std::optional<Config> config = std::nullopt);
    // Allows retries (as the settings say) and runs the connect step.
    LiveMatchConnection& Connect();
    // Sent only while connected; nothing is sent later on its account.
    LiveMatchConnection& Subscribe(const std::string& matchId, const std::string& clubId,
                                   const std::string& language);
    LiveMatchConnection& Unsubscribe(const std::string& matchId);
    // Sent whatever the state (a socket that is not open drops it).
    LiveMatchConnection& Skip(const std::string& matchId);
    void SendPause(const std::string& matchId, const std::string& clubId);
    void SendResume(const std::string& matchId);
    // Withdraws the permission to retry (a retry already asked for still runs); a connection under way
    // or open is told to close.
    LiveMatchConnection& Close();
    // Blocks for at most `seconds` while a close asked for is still under way: the program is ending,
    // and the server should learn of it from the close handshake rather than a cut connection.
    void FinishClosing(double seconds);

    std::string LiveMatchGetConnectionState() const { return ConnectionStateName(_state); }
    ConnectionState State() const { return _state; }
    // The feed's address: the live-match host, "/" and the application id.
    std::string Url() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ConnectStep();
    void Send(const std::string& text);
    void HandleMessage(const std::string& text, const FeedMessageSort& sort);
    void HandleError(const std::string& text, bool wasOpen);
    void HandleClose();
    double NextRetryWait();
    platform::Task RetryLater();

    Config _config;
    std::string _appid;
    ConnectionState _state = ConnectionState::Initialized;
    bool _allowReconnect = false;
    bool _doReconnect = false;
    std::shared_ptr<platform::WebSocketClient> _websocket;
    std::shared_ptr<SocketInbox> inbox_;
    ReloginBackoff retryBackoff_;
};

} // namespace Quorvela::VornicConnection
