#include "devserver/DevServerParts.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <optional>

#include "devserver/FormFields.h"
#include "platform/engine/Log.h"

namespace Quorvela::DevServer {

namespace websocket = beast::websocket;

namespace {

constexpr std::size_t kBodyLimit = 8 * 1024 * 1024;
constexpr auto kIdleTimeout = std::chrono::seconds(60);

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
                StartFeedSession(stream_.release_socket(), parts_, std::move(request));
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
        if (reply.closeUnanswered)
            return Shutdown();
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

} // namespace

void StartHttpSession(tcp::socket socket, DevServerParts& parts) {
    std::make_shared<HttpSession>(std::move(socket), parts)->Start();
}

} // namespace Quorvela::DevServer
