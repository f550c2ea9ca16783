/*
 * Carries one WebSocket connection through a chain of asynchronous steps: resolve, connect, TLS
 * handshake if wanted, WebSocket handshake, then a loop of reads with queued writes beside it.
 * Each step starts the next one from its callback, or ends the session through Finish, which acts
 * once and reports to BeastWebSocketIo. That struct holds what outlasts a connection: settings,
 * handlers, state, TLS context and loop. Callbacks own a reference to their session, so it lives
 * while an operation is pending even after the client has let go of it.
 */
#pragma once
// The WebSocket client's connection, shared by the few files that compile it: the plain and the TLS
// connection are instantiated in files of their own, so the Beast templates behind each are compiled
// in parallel. Only platform/net includes this header.
#include <atomic>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "platform/engine/Log.h"
#include "platform/net/BeastWebSocketClient.h"

namespace platform {

namespace beast_websocket {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

// What ParseUrl takes from an address and a session needs to connect. The port stays text because
// the resolver takes it so.
struct Target {
    bool tls = false;
    std::string host; // without brackets
    std::string port;
    std::string path; // with the query
    // Host and, if the address gave one, port, with brackets around an IPv6 address; also names
    // the server in error messages.
    std::string hostHeader;
    bool hostIsAddress = false;
};

// Empty on failure, with the reason in error; on success error is left as it was.
std::optional<Target> ParseUrl(const std::string& url, std::string& error);

class WebSocketSession;

} // namespace beast_websocket

struct BeastWebSocketIo {
    explicit BeastWebSocketIo(BeastWebSocketSettings s) : settings(std::move(s)) {}

    // Runs the call with the handlers under the lock, or not at all once silenced. An exception
    // from a handler is logged here, so it neither stops the io loop nor breaks off the session's
    // step that raised the event.
    template <class F> void Raise(F&& call) {
        std::lock_guard lock(handlersMutex);
        if (silenced)
            return;
        try {
            call(handlers);
        } catch (const std::exception& e) {
            Log::Error(std::string("WebSocket event handler failed: ") + e.what());
        } catch (...) {
            Log::Error("WebSocket event handler failed");
        }
    }

    void Finished(beast_websocket::WebSocketSession* session, int code, const std::string& reason,
                  const std::string& error);

    BeastWebSocketSettings settings;
    // Held while a handler runs, so replacing the handlers waits for a running one (recursive: a handler
    // may replace them itself).
    std::recursive_mutex handlersMutex;
    WebSocketHandlers handlers;
    // Guarded by handlersMutex; set when the client is destroyed and not cleared again.
    bool silenced = false;
    // The calling thread moves it to Connecting and Closing, the io thread to Open and Closed.
    std::atomic<WebSocketState> state{WebSocketState::Closed};

    boost::asio::ssl::context tls{boost::asio::ssl::context::tls_client};
    // The trusted certificates are read into `tls` before the first secure connection, on the io thread.
    bool trustLoaded = false; // io thread only
    // Declared before the work guard and the current session, so it is destroyed after them; both
    // depend on it.
    boost::asio::io_context io;
    // Keeps run() from returning while there is no connection.
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
    std::shared_ptr<beast_websocket::WebSocketSession> current; // io thread only
    std::thread thread;
};

namespace beast_websocket {

// One connection attempt and, when it opens, the connection; lives on the io thread only.
class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
public:
    virtual ~WebSocketSession() = default;
    virtual void Start() = 0;
    virtual void Send(std::string text, WebSocketSendCompletion done) = 0;
    virtual void RequestClose(int code, std::string reason) = 0;
    // Ends the connection without telling the owner: no event follows, but every queued send is
    // completed.
    virtual void Abort() = 0;
};

void Complete(const WebSocketSendCompletion& done, bool sent, const std::string& error);

// A new connection attempt to the target, plain or over TLS; each is compiled in its own file.
std::shared_ptr<WebSocketSession> MakePlainSession(BeastWebSocketIo& owner, Target target);
std::shared_ptr<WebSocketSession> MakeTlsSession(BeastWebSocketIo& owner, Target target);

// Tls chooses the stream beneath the WebSocket layer and, through the requires clauses, the one
// constructor that fits it.
template <bool Tls> class Session final : public WebSocketSession {
    using Next = std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    Session(BeastWebSocketIo& owner, Target target) requires(!Tls)
        : owner_(owner), target_(std::move(target)), resolver_(owner.io), deadline_(owner.io), ws_(owner.io) {
    }
    Session(BeastWebSocketIo& owner, Target target) requires(Tls)
        : owner_(owner), target_(std::move(target)), resolver_(owner.io), deadline_(owner.io),
          ws_(owner.io, owner.tls) {}

    void Start() override {
        auto self = Self();
        // One deadline spans name lookup, TCP connect and TLS handshake together, so a slow lookup
        // leaves less time for the rest.
        deadline_.expires_after(owner_.settings.connectTimeout);
        deadline_.async_wait([self](beast::error_code ec) {
            // Cancelling sets ec, but a timer that has already expired may have its callback
            // queued without one; connectDone_ and finished_ catch that case.
            if (ec || self->connectDone_ || self->finished_)
                return;
            // Set before the socket closes, so that the step failing because of it is reported as
            // a timeout and not as an aborted operation.
            self->timedOut_ = true;
            self->CloseSocket();
        });
        resolver_.async_resolve(target_.host, target_.port,
                                [self](beast::error_code ec, tcp::resolver::results_type results) {
                                    self->OnResolved(ec, results);
                                });
    }

    void Send(std::string text, WebSocketSendCompletion done) override {
        // Once the close handshake has begun no message may follow, so closing_ refuses sends
        // although the socket is still open.
        if (finished_ || !open_ || closing_) {
            Complete(done, false, "the socket is not open");
            return;
        }
        outbox_.emplace_back(std::move(text), std::move(done));
        // A stream allows one write at a time. While one is under way the message only waits; the
        // write's callback takes up the next.
        if (!writing_)
            WriteNext();
    }

    void RequestClose(int code, std::string reason) override {
        if (finished_ || closeRequested_)
            return;
        closeRequested_ = true;
        // Only codes a peer may send; 1005 and 1006 are for reporting, never for the wire.
        const bool sendable = (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) ||
                              (code >= 3000 && code <= 4999);
        // For example, 1006 or 2500 is replaced by the normal closure code, and that code is also
        // the one remembered for the report.
        if (!sendable)
            code = kWebSocketNormalClosure;
        closeCode_ = code;
        closeReason_ = reason;
        if (!open_) {
            CloseSocket(); // the pending step fails and finishes the session
            return;
        }
        // Tells Send to refuse and Finish to leave the socket alone, since the close handshake
        // still needs it.
        closing_ = true;
        auto self = Self();
        // The pending read may notice the end of the connection before this callback does.
        // Whichever comes first finishes the session, and the other finds it finished.
        ws_.async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason),
                        [self](beast::error_code ec) {
                            if (ec)
                                self->Finish(kWebSocketAbnormalClosure,
                                             "close handshake failed: " + ec.message(), {});
                            else
                                self->FinishWithPeerReason();
                        });
    }

    void Abort() override {
        // Set first, so the connecting and reading callbacks that the closed socket sets off
        // return without an event.
        finished_ = true;
        CloseSocket();
        // The client is going away and its loop stops: nothing queued will be written, and the write under
        // way may never report back, so each completes here, once (its handler then finds none).
        while (!outbox_.empty()) {
            auto item = std::move(outbox_.front());
            outbox_.pop_front();
            Complete(item.second, false, "the socket closed");
        }
    }

private:
    std::shared_ptr<Session> Self() { return std::static_pointer_cast<Session>(shared_from_this()); }

    std::string Where() const { return target_.hostHeader; }

    // Makes whatever is pending fail: lookup, timer and socket operations come back with an error,
    // and their callbacks carry on from there. It can be called at any stage.
    void CloseSocket() {
        beast::error_code ignored;
        resolver_.cancel();
        deadline_.cancel();
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    // A close by the caller, a timeout and a real failure can all arrive as the same kind of
    // error, so the flags are asked before the code. The caller's own close carries no error text
    // and so raises onClose alone.
    void ConnectFailed(const std::string& what, const beast::error_code& ec) {
        if (closeRequested_) {
            Finish(kWebSocketAbnormalClosure, "closed before the connection opened", {});
        } else if (timedOut_) {
            const std::string text = "connecting to " + Where() + " timed out";
            Finish(kWebSocketAbnormalClosure, text, text);
        } else {
            const std::string text = what + " " + Where() + " failed: " + ec.message();
            Finish(kWebSocketAbnormalClosure, text, text);
        }
    }

    void OnResolved(beast::error_code ec, const tcp::resolver::results_type& results) {
        if (finished_)
            return;
        if (ec)
            return ConnectFailed("resolving", ec);
        auto self = Self();
        // Given the whole list of results, the stream tries the addresses in turn until one
        // accepts.
        beast::get_lowest_layer(ws_).async_connect(
            results, [self](beast::error_code ec, const tcp::endpoint&) { self->OnConnected(ec); });
    }

    void OnConnected(beast::error_code ec) {
        if (finished_)
            return;
        if (ec)
            return ConnectFailed("connecting to", ec);
        // Decided at compile time, as a plain stream has no TLS handle to configure.
        if constexpr (Tls) {
            SSL* handle = ws_.next_layer().native_handle();
            bool configured = true;
            // The name or address the certificate must match has to be set before the handshake,
            // which does the checking. An address is compared with the certificate's address
            // entries; a name is also sent to the server, so that it can choose the right
            // certificate.
            if (target_.hostIsAddress) {
                configured = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), target_.host.c_str()) == 1;
            } else {
                configured = SSL_set_tlsext_host_name(handle, target_.host.c_str()) == 1 &&
                             SSL_set1_host(handle, target_.host.c_str()) == 1;
            }
            // Without the host check in place the connection is given up before any handshake.
            if (!configured) {
                const std::string text = "TLS set-up for " + Where() + " failed";
                return Finish(kWebSocketAbnormalClosure, text, text);
            }
            ws_.next_layer().set_verify_mode(ssl::verify_peer);
            auto self = Self();
            ws_.next_layer().async_handshake(ssl::stream_base::client,
                                             [self](beast::error_code ec) { self->OnTlsHandshake(ec); });
        } else {
            StartWebSocketHandshake();
        }
    }

    void OnTlsHandshake(beast::error_code ec) {
        if (finished_)
            return;
        if (ec)
            return ConnectFailed("TLS handshake with", ec);
        StartWebSocketHandshake();
    }

    void StartWebSocketHandshake() {
        // From here the WebSocket layer keeps the time: the connect deadline ends, and the TCP
        // stream's own timer is turned off so that the two do not interfere.
        connectDone_ = true;
        deadline_.cancel();
        beast::get_lowest_layer(ws_).expires_never();
        auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
        timeouts.handshake_timeout = owner_.settings.handshakeTimeout;
        // A half-open connection sends nothing and fails nothing: only silence past the limit shows it.
        timeouts.idle_timeout = owner_.settings.idleTimeout;
        // With an idle timeout of 30 seconds a ping goes out after 15 seconds of silence, and the
        // answer counts as activity.
        timeouts.keep_alive_pings = true;
        ws_.set_option(timeouts);
        // A larger message fails the read, which ends the connection as lost.
        ws_.read_message_max(owner_.settings.maxMessageBytes);
        auto self = Self();
        ws_.async_handshake(target_.hostHeader, target_.path,
                            [self](beast::error_code ec) { self->OnHandshake(ec); });
    }

    void OnHandshake(beast::error_code ec) {
        if (finished_)
            return;
        if (ec)
            return ConnectFailed("WebSocket handshake with", ec);
        // The handshake may have succeeded just before the close request shut the socket; the
        // session then ends without ever having been open.
        if (closeRequested_) {
            CloseSocket();
            return Finish(kWebSocketAbnormalClosure, "closed before the connection opened", {});
        }
        open_ = true;
        // Exchanged, not stored: Close may have set Closing already while its request still waits
        // in the queue, and Open must not overwrite that.
        auto expected = WebSocketState::Connecting;
        owner_.state.compare_exchange_strong(expected, WebSocketState::Open);
        owner_.Raise([](WebSocketHandlers& h) {
            if (h.onOpen)
                h.onOpen();
        });
        // Reading starts only after onOpen has returned, so no message can come before it.
        Read();
    }

    void Read() {
        auto self = Self();
        // Delivers one whole message, however many frames it came in. Pings and the peer's close
        // are handled inside a pending read too, so one has to be under way as long as the
        // connection is open.
        ws_.async_read(buffer_, [self](beast::error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (finished_)
            return;
        if (ec == websocket::error::closed)
            return FinishWithPeerReason();
        if (ec) {
            // After a close request a broken connection is the expected end, so it is reported
            // with the requested code and no error.
            if (closeRequested_)
                return Finish(closeCode_, closeReason_, {});
            const std::string text = "connection to " + Where() + " lost: " + ec.message();
            return Finish(kWebSocketAbnormalClosure, text, text);
        }
        const std::string text = beast::buffers_to_string(buffer_.data());
        // The next read appends to the buffer, so the message is removed once it has been copied
        // out.
        buffer_.consume(buffer_.size());
        owner_.Raise([&text](WebSocketHandlers& h) {
            if (h.onMessage)
                h.onMessage(text);
        });
        if (!finished_)
            Read();
    }

    // Call only with a message queued and no write under way. The write uses the text in the queue
    // without copying it, so the front entry must stay put until the callback; appending to a
    // deque does not move it.
    void WriteNext() {
        writing_ = true;
        ws_.text(true);
        auto self = Self();
        ws_.async_write(net::buffer(outbox_.front().first), [self](beast::error_code ec, std::size_t) {
            self->writing_ = false;
            if (self->outbox_.empty())
                return; // failed by Finish meanwhile
            auto item = std::move(self->outbox_.front());
            self->outbox_.pop_front();
            Complete(item.second, !ec, ec ? ec.message() : std::string());
            // After a failed write no other is started; what is still queued is completed when the
            // session ends.
            if (!ec && !self->finished_ && !self->outbox_.empty())
                self->WriteNext();
        });
    }

    void FinishWithPeerReason() {
        const auto& reason = ws_.reason();
        // The peer may close without giving a code. Then the caller's own code is reported if it
        // asked for the close, and an abnormal closure if it did not.
        if (reason.code == websocket::close_code::none)
            Finish(closeRequested_ ? closeCode_ : kWebSocketAbnormalClosure, closeReason_, {});
        else
            Finish(reason.code, std::string(reason.reason.c_str()), {});
    }

    void Finish(int code, const std::string& reason, const std::string& error) {
        if (finished_)
            return;
        finished_ = true;
        deadline_.cancel();
        if (!closing_)
            CloseSocket();
        // The message being written completes through its own handler.
        const std::size_t keep = writing_ ? 1 : 0;
        while (outbox_.size() > keep) {
            auto item = std::move(outbox_.back());
            outbox_.pop_back();
            Complete(item.second, false, "the socket closed");
        }
        // Comes last, so queued sends have completed before onClose is raised. The owner drops its
        // reference in this call; the callback that led here still holds one.
        owner_.Finished(this, code, reason, error);
    }

    BeastWebSocketIo& owner_;
    Target target_;
    tcp::resolver resolver_;
    net::steady_timer deadline_;
    websocket::stream<Next> ws_;
    beast::flat_buffer buffer_;
    // While writing_ is set, the front entry is the message on its way.
    std::deque<std::pair<std::string, WebSocketSendCompletion>> outbox_;
    bool writing_ = false;
    bool connectDone_ = false;
    bool timedOut_ = false;
    bool open_ = false;
    // Set only when a close handshake starts on an open connection; closeRequested_ is also set by
    // a close that comes before it opened.
    bool closing_ = false;
    bool closeRequested_ = false;
    bool finished_ = false;
    // What the caller asked for, reported when the peer gives no code or the connection breaks
    // during the close.
    int closeCode_ = kWebSocketNormalClosure;
    std::string closeReason_;
};

} // namespace beast_websocket

} // namespace platform
