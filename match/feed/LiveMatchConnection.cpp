#include "match/feed/LiveMatchConnection.h"
#include "platform/engine/ComponentSlot.h"

#include "core/Config.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/services/ServiceCallbacks.h"
#include "match/feed/FeedMessageSort.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonParse.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Time.h"
#include "platform/net/BeastWebSocketClient.h"
#include "platform/net/WebSocketClient.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace Quorvela::VornicConnection {

// What the socket's threads hand to the main thread. The socket's callbacks hold this queue, never the
// connection. Whether the socket was open is tracked here, on the socket's side, so an error is judged
// by the state at the moment it was reported. A server can send faster than the main thread takes: what
// is no feed message is refused before it queues; a message beyond the queue's bounds is dropped and
// counted (the main thread logs the count and has the match catch up), except the end of a match, so a
// flood costs messages, never unbounded memory nor the match's end.
class SocketInbox {
public:
    enum class Kind { Open, Message, Error, Close };
    struct Entry {
        Kind kind;
        std::string text;
        bool wasOpen;
        FeedMessageSort sort;
    };

    void Push(Kind kind, std::string text, FeedMessageSort sort = {}) {
        std::lock_guard lock(mutex_);
        const bool wasOpen = open_;
        if (kind == Kind::Open)
            open_ = true;
        else if (kind == Kind::Close)
            open_ = false;
        if (kind == Kind::Message) {
            const bool full = messages_ >= LiveMatchConnection::kMostQueuedMessages ||
                              bytes_ + text.size() > LiveMatchConnection::kMostQueuedBytes;
            if (full && !(sort.endsMatch && ends_ < LiveMatchConnection::kMostQueuedEnds)) {
                ++dropped_;
                return;
            }
            if (full)
                ++ends_;
            else
                ++messages_;
            bytes_ += text.size();
        }
        entries_.push_back({kind, std::move(text), wasOpen, sort});
    }
    void Refuse() {
        std::lock_guard lock(mutex_);
        ++refused_;
    }

    // Everything queued, and how many texts were refused and messages dropped since the last call.
    std::deque<Entry> TakeAll(std::size_t& refused, std::size_t& dropped) {
        std::lock_guard lock(mutex_);
        refused = std::exchange(refused_, 0);
        dropped = std::exchange(dropped_, 0);
        messages_ = 0;
        ends_ = 0;
        bytes_ = 0;
        return std::exchange(entries_, {});
    }

    static platform::WebSocketHandlers HandlersFor(const std::shared_ptr<SocketInbox>& inbox) {
        platform::WebSocketHandlers handlers;
        handlers.onOpen = [inbox] { inbox->Push(Kind::Open, {}); };
        // Sorted here, on the socket's side, so what is no feed message never queues.
        handlers.onMessage = [inbox](const std::string& text) {
            const FeedMessageSort sort = FeedMessageSort::Of(text);
            if (sort.isObject && sort.isFeedMessage)
                inbox->Push(Kind::Message, text, sort);
            else
                inbox->Refuse();
        };
        handlers.onError = [inbox](const std::string& text) { inbox->Push(Kind::Error, text); };
        handlers.onClose = [inbox](int, const std::string& reason) { inbox->Push(Kind::Close, reason); };
        return handlers;
    }

private:
    std::mutex mutex_;
    std::deque<Entry> entries_;
    std::size_t messages_ = 0;
    std::size_t bytes_ = 0;
    std::size_t ends_ = 0;
    std::size_t refused_ = 0;
    std::size_t dropped_ = 0;
    bool open_ = false;
};

namespace {

LiveMatchConnection::SocketFactory& Factory() {
    static LiveMatchConnection::SocketFactory factory;
    return factory;
}

platform::ComponentSlot<LiveMatchConnection>& TheInstance() {
    return platform::Singleton<platform::ComponentSlot<LiveMatchConnection>>([](auto& instance) {
        instance.Reset();
        LiveMatchConnection::DEBUG = false;
        Factory() = nullptr;
    });
}

std::shared_ptr<platform::WebSocketClient> NewSocket() {
    if (Factory())
        return Factory()();
    return std::make_shared<platform::BeastWebSocketClient>();
}

// Compact, keys in the given order, every value a JSON string.
std::string FlatMessage(std::initializer_list<std::pair<const char*, const std::string*>> members) {
    platform::Json message = platform::Json::object();
    for (const auto& [key, value] : members)
        message[key] = *value;
    return message.dump(-1, ' ', false, platform::Json::error_handler_t::replace);
}

// The text of an acknowledgement's value: JSON null reads as "", everything else by the one reading
// rule (a number as its decimal text).
std::string ValueText(const std::string& text, const char* key) {
    const auto message = platform::ParseJson(text);
    const platform::Json* value = JsonRead::Member(message, key);
    if (value == nullptr || value->is_null())
        return {};
    return JsonRead::As<std::string>(*value, key);
}

} // namespace

const char* ConnectionStateName(ConnectionState state) {
    switch (state) {
    case ConnectionState::Initialized:
        return "Initialized";
    case ConnectionState::Connecting:
        return "Connecting";
    case ConnectionState::Connected:
        return "Connected";
    case ConnectionState::Unavailable:
        return "Unavailable";
    case ConnectionState::Failed:
        return "Failed";
    case ConnectionState::Disconnected:
        return "Disconnected";
    case ConnectionState::Disconnecting:
        return "Disconnecting";
    }
    return "Initialized";
}

LiveMatchConnection& LiveMatchConnection::Instance() {
    return TheInstance().GetOrCreate("LiveMatchConnection");
}

bool LiveMatchConnection::IsInstantiated() {
    return TheInstance().Alive();
}

void LiveMatchConnection::InstallSocketFactory(SocketFactory factory) {
    TheInstance(); // registers the reset
    Factory() = std::move(factory);
}

LiveMatchConnection& LiveMatchConnection::Init(std::string appid, std::optional<Config> config) {
    _appid = std::move(appid);
    _config = config.value_or(Config{});
    return *this;
}

std::string LiveMatchConnection::Url() const {
    return ::Quorvela::Config::LIVE_MATCH_DOMAIN() + "/" + _appid;
}

LiveMatchConnection& LiveMatchConnection::Connect() {
    _allowReconnect = _config.autoReconnect;
    ConnectStep();
    return *this;
}

void LiveMatchConnection::ConnectStep() {
    if (_state == ConnectionState::Connecting)
        return;
    if (_state == ConnectionState::Connected) {
        OnOpen.Invoke();
        return;
    }
    _state = ConnectionState::Connecting;
    // The socket connects only from its closed state; one still closing (a match page reopened at once)
    // is let go and a new one takes its place, so the new connection still opens and subscribes.
    if (!_websocket || _websocket->State() != platform::WebSocketState::Closed) {
        if (_websocket) {
            _websocket->SetHandlers({});
            _websocket->Close();
        }
        _websocket = NewSocket();
        inbox_ = std::make_shared<SocketInbox>();
        _websocket->SetHandlers(SocketInbox::HandlersFor(inbox_));
    }
    if (DEBUG)
        DebugLog::Log("[LiveMatch] connect", Url());
    _websocket->Connect(Url());
}

LiveMatchConnection& LiveMatchConnection::Subscribe(const std::string& matchId, const std::string& clubId,
                                                    const std::string& language) {
    if (_state == ConnectionState::Connected)
        Send(FlatMessage({{"subscribe", &matchId}, {"club_id", &clubId}, {"language", &language}}));
    return *this;
}

LiveMatchConnection& LiveMatchConnection::Unsubscribe(const std::string& matchId) {
    if (_state == ConnectionState::Connected)
        Send(FlatMessage({{"unsubscribe", &matchId}}));
    return *this;
}

LiveMatchConnection& LiveMatchConnection::Skip(const std::string& matchId) {
    Send(FlatMessage({{"skip_match", &matchId}}));
    return *this;
}

void LiveMatchConnection::SendPause(const std::string& matchId, const std::string& clubId) {
    Send(FlatMessage({{"pause", &matchId}, {"club_id", &clubId}}));
}

void LiveMatchConnection::SendResume(const std::string& matchId) {
    Send(FlatMessage({{"resume", &matchId}}));
}

void LiveMatchConnection::Send(const std::string& text) {
    if (!_websocket)
        return;
    if (DEBUG)
        DebugLog::Log("[LiveMatch] send", text);
    _websocket->Send(text);
}

LiveMatchConnection& LiveMatchConnection::Close() {
    _allowReconnect = false;
    if (_state == ConnectionState::Connecting || _state == ConnectionState::Connected) {
        _state = ConnectionState::Disconnecting;
        if (_websocket)
            _websocket->Close();
    }
    return *this;
}

void LiveMatchConnection::Update() {
    if (inbox_) {
        const auto inbox = inbox_;
        std::size_t refused = 0;
        std::size_t dropped = 0;
        auto entries = inbox->TakeAll(refused, dropped);
        if (refused > 0)
            platform::Log::Warning("live match: refused " + std::to_string(refused) +
                                   " texts that were no feed message");
        if (dropped > 0)
            platform::Log::Warning("live match: dropped " + std::to_string(dropped) +
                                   " feed messages beyond the queue");
        for (auto& entry : entries) {
            // A handler may have let this socket go (closed and connected again): what is left of its
            // events no longer concerns the connection.
            if (inbox_ != inbox)
                break;
            switch (entry.kind) {
            case SocketInbox::Kind::Open:
                _state = ConnectionState::Connected;
                retryBackoff_ = {};
                RunGuarded("LiveMatchConnection", "OnOpen", [&] { OnOpen.Invoke(); });
                break;
            case SocketInbox::Kind::Message:
                RunGuarded("LiveMatchConnection", "message", [&] { HandleMessage(entry.text, entry.sort); });
                break;
            case SocketInbox::Kind::Error:
                HandleError(entry.text, entry.wasOpen);
                break;
            case SocketInbox::Kind::Close:
                HandleClose();
                break;
            }
        }
        // After what did arrive: the match then asks the server where it stands.
        if (dropped > 0 && inbox_ == inbox)
            RunGuarded("LiveMatchConnection", "OnFellBehind", [&] { OnFellBehind.Invoke(); });
    }
    if (_doReconnect) {
        _doReconnect = false;
        StartTask(RetryLater());
    }
}

void LiveMatchConnection::HandleMessage(const std::string& text, const FeedMessageSort& sort) {
    if (!sort.isObject)
        return;
    if (sort.hasSubscribed && !OnSubscribe.Empty()) {
        OnSubscribe.Invoke(ValueText(text, "subscribed"));
        return;
    }
    if (sort.hasUnsubscribed && !OnUnsubscribe.Empty()) {
        OnUnsubscribe.Invoke(ValueText(text, "unsubscribed"));
        return;
    }
    OnMessage.Invoke(text);
}

void LiveMatchConnection::HandleError(const std::string& text, bool wasOpen) {
    DebugLog::Log("WS_OnError object sender: " + text);
    _state = ConnectionState::Failed;
    if (wasOpen) {
        // The close event follows; a close asks for no retry.
        if (_websocket)
            _websocket->Close();
    } else if (_allowReconnect) {
        _doReconnect = true;
    }
}

void LiveMatchConnection::HandleClose() {
    _state = ConnectionState::Disconnected;
    RunGuarded("LiveMatchConnection", "OnClose", [&] { OnClose.Invoke(); });
    if (OnDisconnected)
        RunGuarded("LiveMatchConnection", "OnDisconnected", [&] { OnDisconnected(); });
}

double LiveMatchConnection::NextRetryWait() {
    const double wait = retryBackoff_.Next(platform::Time::RealTimeSinceStart());
    // The first retry keeps its second; later ones are spread over the second half of their wait, so
    // clients that lost one server together do not come back in step.
    if (wait <= ReloginBackoff::kFirstWait)
        return wait;
    return wait / 2 + platform::Random::Range(0.0f, static_cast<float>(wait / 2));
}

platform::Task LiveMatchConnection::RetryLater() {
    co_await platform::Seconds(static_cast<float>(NextRetryWait()));
    ConnectStep();
}

void LiveMatchConnection::FinishClosing(double seconds) {
    const double until = platform::Time::RealTimeSinceStart() + seconds;
    while (_websocket && _websocket->State() == platform::WebSocketState::Closing &&
           platform::Time::RealTimeSinceStart() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void LiveMatchConnection::OnDestroy() {
    if (_websocket) {
        _websocket->SetHandlers({});
        _websocket->Close();
    }
    _state = ConnectionState::Disconnected;
    TheInstance().Release(*this);
}

} // namespace Quorvela::VornicConnection
