#include "devserver/DevServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <ctime>
#include <deque>
#include <optional>

#include "devserver/ApiRouter.h"
#include "devserver/ContentFiles.h"
#include "devserver/FormFields.h"
#include "devserver/LiveFeedProtocol.h"
#include "devserver/LiveOrders.h"
#include "devserver/LoginEndpoints.h"
#include "devserver/LoginState.h"
#include "devserver/MatchEndpoints.h"
#include "devserver/PlayerCardEndpoints.h"
#include "devserver/RequestRouter.h"
#include "devserver/SquadLineUps.h"
#include "devserver/TacticsEndpoints.h"
#include "devserver/TestAnswers.h"
#include "devserver/World.h"
#include "platform/engine/Log.h"

namespace Quorvela::DevServer {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {
constexpr std::size_t kBodyLimit = 8 * 1024 * 1024;
constexpr auto kIdleTimeout = std::chrono::seconds(60);
} // namespace

struct DevServerParts {
    DevServerParts(ServerOptions o, World w)
        : options(std::move(o)), world(std::move(w)), api(world), content(options.content),
          router(api, content, options.testRoutes, &answers), feed(world, options.testRoutes), acceptor(io) {}

    ServerOptions options;
    World world;
    LoginState login;
    SquadLineUps squads{platform::Json::object()};
    ClubStock stock{squads};
    FinalMatchState finalMatch;
    LiveOrders liveOrders;
    ApiRouter api;
    ContentFiles content;
    TestAnswers answers;
    RequestRouter router;
    LiveFeedProtocol feed;
    net::io_context io;
    tcp::acceptor acceptor;
};

namespace {

// One live-match feed connection.
class FeedSession : public std::enable_shared_from_this<FeedSession> {
public:
    FeedSession(tcp::socket socket, DevServerParts& parts)
        : parts_(parts), ws_(std::move(socket)), pace_(ws_.get_executor()) {}

    void Start(http::request<http::string_body> request) {
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        ws_.read_message_max(1024 * 1024);
        ws_.async_accept(request, [self = shared_from_this()](beast::error_code ec) {
            if (ec) {
                platform::Log::Warning("live feed: handshake failed: " + ec.message());
                return;
            }
            platform::Log::Info("live feed: connection opened");
            self->Read();
        });
    }

private:
    void Read() {
        ws_.async_read(buffer_,
                       [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (ec) {
            pace_.cancel();
            if (ec == websocket::error::closed)
                platform::Log::Info("live feed: connection closed by the client");
            else if (ec != net::error::operation_aborted)
                platform::Log::Info("live feed: connection ended: " + ec.message());
            return;
        }
        const std::string text = beast::buffers_to_string(buffer_.data());
        buffer_.consume(buffer_.size());
        if (!closing_)
            Apply(parts_.feed.Handle(text, session_));
        Read();
    }

    void Apply(LiveFeedProtocol::Answer answer) {
        for (auto& text : answer.send)
            Queue(std::move(text));
        if (answer.stopPlaying || answer.play) {
            ++generation_;
            pace_.cancel();
            playing_.clear();
            next_ = 0;
        }
        if (answer.play) {
            playing_ = std::move(*answer.play);
            playFrom_ = answer.playFrom;
            PlayNext();
        }
        if (answer.playRestAtOnce) {
            ++generation_;
            pace_.cancel();
            while (next_ < playing_.size())
                QueuePlayed();
        }
        if (answer.close) {
            closing_ = true;
            ++generation_;
            pace_.cancel();
            closeCode_ = answer.close->first;
            closeReason_ = answer.close->second;
            if (!writing_)
                CloseNow();
        }
    }

    // Sends the next message of the match and tells the feed how far the match has got.
    void QueuePlayed() {
        // A minute carries the match cards ordered since the last one.
        if (session_.matchId && LiveOrders::IsMinute(playing_[next_]))
            Queue(LiveOrders::WithCards(playing_[next_], parts_.liveOrders.Take(*session_.matchId)));
        else
            Queue(playing_[next_]);
        ++next_;
        if (session_.matchId)
            parts_.feed.Played(*session_.matchId, playFrom_ + next_);
    }

    void PlayNext() {
        if (closing_)
            return;
        if (parts_.options.pace.count() == 0) {
            while (next_ < playing_.size())
                QueuePlayed();
            return;
        }
        if (next_ >= playing_.size())
            return;
        QueuePlayed();
        if (next_ >= playing_.size())
            return;
        pace_.expires_after(parts_.options.pace);
        pace_.async_wait([self = shared_from_this(), generation = generation_](beast::error_code ec) {
            if (!ec && generation == self->generation_)
                self->PlayNext();
        });
    }

    void Queue(std::string text) {
        if (closing_)
            return;
        outbox_.push_back(std::move(text));
        if (!writing_)
            WriteNext();
    }

    void WriteNext() {
        writing_ = true;
        ws_.text(true);
        ws_.async_write(net::buffer(outbox_.front()),
                        [self = shared_from_this()](beast::error_code ec, std::size_t) {
                            self->writing_ = false;
                            self->outbox_.pop_front();
                            if (ec)
                                return; // the read side reports the end
                            if (!self->outbox_.empty())
                                self->WriteNext();
                            else if (self->closing_)
                                self->CloseNow();
                        });
    }

    void CloseNow() {
        if (closeSent_)
            return;
        closeSent_ = true;
        outbox_.clear();
        ws_.async_close(websocket::close_reason(static_cast<websocket::close_code>(closeCode_), closeReason_),
                        [self = shared_from_this()](beast::error_code ec) {
                            if (ec)
                                platform::Log::Info("live feed: close failed: " + ec.message());
                        });
    }

    DevServerParts& parts_;
    LiveFeedProtocol::Session session_;
    websocket::stream<beast::tcp_stream> ws_;
    beast::flat_buffer buffer_;
    net::steady_timer pace_;
    std::deque<std::string> outbox_;
    bool writing_ = false;
    std::vector<std::string> playing_;
    std::size_t playFrom_ = 0; // index in the stored match of playing_'s first message
    std::size_t next_ = 0;
    std::uint64_t generation_ = 0;
    bool closing_ = false;
    bool closeSent_ = false;
    int closeCode_ = 1000;
    std::string closeReason_;
};

// One HTTP connection; requests on it are answered in turn.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, DevServerParts& parts)
        : parts_(parts), stream_(std::move(socket)), delay_(stream_.get_executor()) {}

    void Start() { Read(); }

private:
    void Read() {
        parser_.emplace();
        parser_->body_limit(kBodyLimit);
        stream_.expires_after(kIdleTimeout);
        http::async_read(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (ec == http::error::end_of_stream)
            return Shutdown();
        if (ec) {
            if (ec != beast::error::timeout && ec != net::error::operation_aborted &&
                ec != net::error::connection_reset)
                platform::Log::Info("http: request not read: " + ec.message());
            return;
        }
        http::request<http::string_body> request = parser_->release();
        const std::string target(request.target());
        const std::string path = target.substr(0, target.find('?'));

        if (websocket::is_upgrade(request)) {
            if (path == "/" + parts_.options.appId) {
                platform::Log::Info("WS " + ForLog(path));
                stream_.expires_never();
                std::make_shared<FeedSession>(stream_.release_socket(), parts_)->Start(std::move(request));
                return;
            }
            platform::Log::Info("WS " + ForLog(path) + " -> 404");
            return Write(Reply::Text(404, "no live feed at this path\n"), request);
        }

        HttpExchange exchange{std::string(request.method_string()), target,
                              std::string(request[http::field::content_type]), std::move(request.body())};
        Reply reply = parts_.router.Handle(exchange);
        if (reply.delay.count() > 0) {
            delay_.expires_after(reply.delay);
            stream_.expires_after(reply.delay + kIdleTimeout);
            delay_.async_wait([self = shared_from_this(), reply = std::move(reply),
                               request = std::move(request)](beast::error_code ec) mutable {
                if (!ec)
                    self->Write(std::move(reply), request);
            });
            return;
        }
        Write(std::move(reply), request);
    }

    void Write(Reply reply, const http::request<http::string_body>& request) {
        if (reply.cutShort)
            return WriteCut(std::move(reply));
        const bool head = request.method() == http::verb::head;
        auto response = std::make_shared<http::response<http::string_body>>();
        response->version(request.version());
        response->result(static_cast<unsigned>(reply.status));
        response->set(http::field::server, "quorvela-devserver");
        response->set(http::field::content_type, reply.contentType);
        response->keep_alive(request.keep_alive());
        const std::size_t size = reply.body.size();
        if (!head)
            response->body() = std::move(reply.body);
        response->prepare_payload();
        if (head)
            response->content_length(size);
        http::async_write(stream_, *response,
                          [self = shared_from_this(), response](beast::error_code ec, std::size_t) {
                              if (ec)
                                  return;
                              if (response->need_eof())
                                  return self->Shutdown();
                              self->Read();
                          });
    }

    // Announces the whole body, sends half of it and closes: a reply cut off mid-way.
    void WriteCut(Reply reply) {
        auto bytes = std::make_shared<std::string>();
        *bytes = "HTTP/1.1 " + std::to_string(reply.status) + " OK\r\nContent-Type: " + reply.contentType +
                 "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                 "\r\nConnection: close\r\n\r\n" + reply.body.substr(0, reply.body.size() / 2);
        net::async_write(
            stream_, net::buffer(*bytes),
            [self = shared_from_this(), bytes](beast::error_code, std::size_t) { self->Shutdown(); });
    }

    void Shutdown() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.close();
    }

    DevServerParts& parts_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    net::steady_timer delay_;
};

void Accept(DevServerParts& parts) {
    parts.acceptor.async_accept([&parts](beast::error_code ec, tcp::socket socket) {
        if (ec) {
            if (ec != net::error::operation_aborted) {
                platform::Log::Warning("accept failed: " + ec.message());
                Accept(parts);
            }
            return;
        }
        std::make_shared<HttpSession>(std::move(socket), parts)->Start();
        Accept(parts);
    });
}

} // namespace

std::unique_ptr<DevServer> DevServer::Create(const ServerOptions& options, std::string& error) {
    auto world = World::Load(options.world, error);
    if (!world)
        return nullptr;
    std::unique_ptr<DevServer> server(new DevServer());
    server->parts_ = std::make_unique<DevServerParts>(options, std::move(*world));
    DevServerParts& parts = *server->parts_;
    RegisterLoginEndpoints(parts.api, parts.login,
                           [] { return static_cast<std::int64_t>(std::time(nullptr)); });
    std::string squadError;
    parts.squads = SquadLineUps(SquadLineUps::LoadSample(options.world.string(), squadError));
    if (!squadError.empty())
        platform::Log::Warning("tactics: " + squadError + "; clubs start with an empty squad");
    RegisterTacticsEndpoints(parts.api, parts.login, parts.squads);
    RegisterPlayerCardEndpoints(parts.api, parts.login, parts.stock);
    RegisterMatchEndpoints(parts.api, parts.finalMatch, [] { return std::chrono::steady_clock::now(); });
    RegisterLiveOrderEndpoints(parts.api, parts.login, parts.liveOrders);

    // Loopback only: this is a development tool, never a public server.
    const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), options.port);
    beast::error_code ec;
    parts.acceptor.open(endpoint.protocol(), ec);
    if (!ec)
        parts.acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec)
        parts.acceptor.bind(endpoint, ec);
    if (!ec)
        parts.acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(options.port) + ": " + ec.message();
        return nullptr;
    }
    return server;
}

DevServer::~DevServer() = default;

unsigned short DevServer::Port() const {
    return parts_->acceptor.local_endpoint().port();
}

void DevServer::Run(bool stopOnSignals) {
    std::optional<net::signal_set> signals;
    if (stopOnSignals) {
        signals.emplace(parts_->io, SIGINT, SIGTERM);
        signals->async_wait([this](beast::error_code ec, int) {
            if (!ec)
                Stop();
        });
    }
    Accept(*parts_);
    parts_->io.run();
}

void DevServer::Stop() {
    net::post(parts_->io, [parts = parts_.get()] {
        beast::error_code ignored;
        parts->acceptor.close(ignored);
        parts->io.stop();
    });
}

} // namespace Quorvela::DevServer
