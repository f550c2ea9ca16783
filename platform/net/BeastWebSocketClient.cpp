/*
 * Gives callers on any thread a WebSocket client whose connection lives on a single io thread.
 * Connect and Close first claim a state change with an atomic exchange on the calling thread, then
 * post the work to the loop; Send posts at once and lets the session decide. The posted functions
 * run in order and are the ones that touch the current session, so it needs no lock. A
 * connection's end comes back through Finished, which reports it and makes room for the next
 * Connect.
 */
#include "platform/net/BeastWebSocketSession.h"

namespace platform {

namespace beast_websocket {

// Splits the address by hand; on failure it returns nothing and sets the error. After the scheme
// wss, "host:8443/feed?x=1#top" gives host "host", port "8443", path "/feed?x=1" and host header
// "host:8443".
std::optional<Target> ParseUrl(const std::string& url, std::string& error) {
    Target target;
    std::string_view rest = url;
    auto schemeEnd = rest.find("://");
    if (schemeEnd == std::string_view::npos) {
        error = "not a WebSocket address: " + url;
        return std::nullopt;
    }
    std::string scheme(rest.substr(0, schemeEnd));
    for (auto& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme == "wss")
        target.tls = true;
    else if (scheme != "ws") {
        error = "not a ws or wss address: " + url;
        return std::nullopt;
    }
    rest.remove_prefix(schemeEnd + 3);
    const auto authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view pathPart =
        authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    // A fragment is not sent to a server. When nothing else follows the host, the path becomes
    // "/".
    if (auto fragment = pathPart.find('#'); fragment != std::string_view::npos)
        pathPart = pathPart.substr(0, fragment);
    target.path = pathPart.empty() ? "/" : std::string(pathPart);
    // A request path has to begin with a slash, so "?x=1" becomes "/?x=1".
    if (target.path.front() == '?')
        target.path.insert(0, "/");
    // Looked for in the authority only, as a path may hold an '@'. The message leaves the address
    // out, since it would repeat the user information.
    if (authority.find('@') != std::string_view::npos) {
        error = "user information in a WebSocket address is not supported";
        return std::nullopt;
    }
    std::string_view portText;
    // An IPv6 address has colons of its own, so the port is looked for only behind the closing
    // bracket.
    if (authority.starts_with("[")) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            error = "bad host in address: " + url;
            return std::nullopt;
        }
        target.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (after.starts_with(":"))
            portText = after.substr(1);
        else if (!after.empty()) {
            error = "bad host in address: " + url;
            return std::nullopt;
        }
    } else {
        const auto colon = authority.rfind(':');
        target.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos)
            portText = authority.substr(colon + 1);
    }
    if (target.host.empty()) {
        error = "no host in address: " + url;
        return std::nullopt;
    }
    // An address that ends in a bare colon lands here too and gets the scheme's default port.
    if (portText.empty()) {
        target.port = target.tls ? "443" : "80";
    } else {
        int port = 0;
        for (char c : portText) {
            // Testing the value before each further digit keeps it from overflowing: it never
            // passes 655359. "999999" fails at its sixth digit, "99999" at the range check after
            // the loop.
            if (c < '0' || c > '9' || port > 65535) {
                error = "bad port in address: " + url;
                return std::nullopt;
            }
            port = port * 10 + (c - '0');
        }
        if (port < 1 || port > 65535) {
            error = "bad port in address: " + url;
            return std::nullopt;
        }
        target.port = std::string(portText);
    }
    boost::system::error_code addressError;
    // Failing to parse is the normal case for a host name. The result decides whether the
    // certificate is checked against an address or a name.
    net::ip::make_address(target.host, addressError);
    target.hostIsAddress = !addressError;
    const bool ipv6 = target.host.find(':') != std::string::npos;
    target.hostHeader = ipv6 ? "[" + target.host + "]" : target.host;
    // The header names the port only when the address did.
    if (!portText.empty())
        target.hostHeader += ":" + target.port;
    return target;
}

// Exceptions stop here because this runs inside handlers of the io loop: one that escaped would
// leave the thread's function and end the process.
void Complete(const WebSocketSendCompletion& done, bool sent, const std::string& error) {
    if (!done)
        return;
    try {
        done(sent, error);
    } catch (const std::exception& e) {
        Log::Error(std::string("WebSocket send completion failed: ") + e.what());
    } catch (...) {
        Log::Error("WebSocket send completion failed");
    }
}

} // namespace beast_websocket

using namespace beast_websocket;

// The state is Closed before the events go out, so a handler may call Connect right away; that
// attempt is posted and starts after this function returns. The session is null when the address
// was bad and none was made. An error is reported before the close, and a close without an error
// raises onClose alone.
void BeastWebSocketIo::Finished(WebSocketSession* session, int code, const std::string& reason,
                                const std::string& error) {
    state.store(WebSocketState::Closed);
    if (!error.empty())
        Raise([&error](WebSocketHandlers& h) {
            if (h.onError)
                h.onError(error);
        });
    Raise([code, &reason](WebSocketHandlers& h) {
        if (h.onClose)
            h.onClose(code, reason);
    });
    if (current.get() == session)
        current.reset();
}

namespace {

// Reading the system's trusted certificates takes tens of milliseconds: it is done once, on the io thread,
// when the first secure connection is made, not on the thread that makes the client (a match page opening
// its live feed) nor for a plain connection.
void LoadTrust(BeastWebSocketIo& impl) {
    if (impl.trustLoaded)
        return;
    // Set before loading, so a failed load is logged once and not tried again for later
    // connections.
    impl.trustLoaded = true;
    boost::system::error_code ec;
    if (impl.settings.caFile.empty())
        impl.tls.set_default_verify_paths(ec);
    else
        impl.tls.load_verify_file(impl.settings.caFile, ec);
    if (ec)
        Log::Error("WebSocket client: cannot load trusted certificates: " + ec.message());
}

} // namespace

BeastWebSocketClient::BeastWebSocketClient(BeastWebSocketSettings settings)
    : impl_(std::make_unique<BeastWebSocketIo>(std::move(settings))) {
    impl_->tls.set_verify_mode(ssl::verify_peer);
    // The work guard has to exist before the thread starts, or run() would find nothing to do and
    // return at once.
    impl_->work.emplace(net::make_work_guard(impl_->io));
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

BeastWebSocketClient::~BeastWebSocketClient() {
    {
        // Taking the lock waits for a handler running on the io thread; after it no event is
        // raised. Send completions do not look at this flag. The destructor joins that thread, so
        // it must not be called from a handler.
        std::lock_guard lock(impl_->handlersMutex);
        impl_->silenced = true;
        impl_->handlers = {};
    }
    net::post(impl_->io, [impl = impl_.get()] {
        if (impl->current)
            impl->current->Abort();
        impl->current.reset();
        impl->io.stop();
    });
    impl_->work.reset();
    if (impl_->thread.joinable())
        impl_->thread.join();
    // Sends posted after the stop, and the handlers of what the abort cut short, are still queued: they
    // run now (on this thread, as the loop's is gone), so every send's completion comes exactly once.
    impl_->io.restart();
    impl_->io.poll();
}

void BeastWebSocketClient::SetHandlers(WebSocketHandlers handlers) {
    std::lock_guard lock(impl_->handlersMutex);
    impl_->handlers = std::move(handlers);
}

void BeastWebSocketClient::Connect(const std::string& url) {
    auto expected = WebSocketState::Closed;
    // Claimed on the calling thread, so of two simultaneous calls only one goes on. A failed
    // exchange puts the actual state into expected, which the warning then names.
    if (!impl_->state.compare_exchange_strong(expected, WebSocketState::Connecting)) {
        Log::Warning(std::string("WebSocket connect ignored: the socket is ") + WebSocketStateName(expected));
        return;
    }
    std::string error;
    auto target = ParseUrl(url, error);
    net::post(impl_->io,
              [impl = impl_.get(), target = std::move(target), error = std::move(error)]() mutable {
                  if (!target) {
                      // A bad address is reported like a failed connection, through the handlers
                      // on the io thread and not from within Connect.
                      impl->Finished(nullptr, kWebSocketAbnormalClosure, error, error);
                      return;
                  }
                  if (target->tls)
                      LoadTrust(*impl);
                  impl->current = target->tls ? MakeTlsSession(*impl, std::move(*target))
                                              : MakePlainSession(*impl, std::move(*target));
                  // A reference of its own keeps the session alive through the call, whatever
                  // happens to current meanwhile.
                  auto session = impl->current;
                  session->Start();
              });
}

// Whether the socket is open is decided on the io thread when the message's turn comes, so a
// failure arrives through the completion too.
void BeastWebSocketClient::Send(std::string text, WebSocketSendCompletion completion) {
    net::post(impl_->io,
              [impl = impl_.get(), text = std::move(text), completion = std::move(completion)]() mutable {
                  if (!impl->current) {
                      Complete(completion, false, "the socket is not open");
                      return;
                  }
                  auto session = impl->current;
                  session->Send(std::move(text), std::move(completion));
              });
}

void BeastWebSocketClient::Close(int code, std::string reason) {
    auto expected = WebSocketState::Open;
    if (!impl_->state.compare_exchange_strong(expected, WebSocketState::Closing)) {
        // The failed exchange overwrote expected, so it is set anew. In Closing or Closed the call
        // does nothing.
        expected = WebSocketState::Connecting;
        if (!impl_->state.compare_exchange_strong(expected, WebSocketState::Closing))
            return;
    }
    net::post(impl_->io, [impl = impl_.get(), code, reason = std::move(reason)]() mutable {
        if (!impl->current)
            return;
        auto session = impl->current;
        session->RequestClose(code, std::move(reason));
    });
}

WebSocketState BeastWebSocketClient::State() const {
    return impl_->state.load();
}

} // namespace platform
