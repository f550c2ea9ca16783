#include "platform/net/CurlHttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using platform::CurlHttpClient;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::HttpTransportError;

namespace {

// Answers each connection on a loopback port with one fixed reply, then closes it.
class FixedReplyServer {
public:
    explicit FixedReplyServer(std::string reply) : reply_(std::move(reply)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 4);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FixedReplyServer() {
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/reply"; }

private:
    void Serve() {
        for (;;) {
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0)
                return;
            char request[4096];
            (void)recv(connection, request, sizeof request, 0);
            for (std::size_t sent = 0; sent < reply_.size();) {
                const ssize_t n = send(connection, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += static_cast<std::size_t>(n);
            }
            close(connection);
        }
    }
    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

std::string ReplyWithBody(const std::string& body, bool announceLength) {
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
    if (announceLength)
        head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

std::optional<HttpResponse> Fetch(CurlHttpClient& client, const std::string& url) {
    std::optional<HttpResponse> reply;
    HttpRequest request;
    request.url = url;
    client.Send(std::move(request), [&](const HttpResponse& r) { reply = r; });
    for (int i = 0; i < 1000 && !reply; ++i) {
        client.WaitForActivity(std::chrono::milliseconds(20));
        client.Poll();
    }
    return reply;
}

} // namespace

TEST(CurlHttpClientTest, ABodyLongerThanTheCapIsATransportFailure) {
    const std::string body(64 * 1024, 'x');
    const struct {
        std::size_t cap;
        bool announceLength;
        bool accepted;
    } cases[] = {
        {.cap = body.size(), .announceLength = true, .accepted = true},
        {.cap = body.size() - 1, .announceLength = true, .accepted = false},
        {.cap = body.size() - 1, .announceLength = false, .accepted = false},
        {.cap = 1024, .announceLength = false, .accepted = false},
    };
    for (const auto& c : cases) {
        FixedReplyServer server(ReplyWithBody(body, c.announceLength));
        CurlHttpClient client(platform::CurlHttpClientSettings{.maxBodyBytes = c.cap});
        auto reply = Fetch(client, server.Url());
        ASSERT_TRUE(reply) << c.cap;
        EXPECT_EQ(reply->Succeeded(), c.accepted) << c.cap;
        if (c.accepted) {
            EXPECT_EQ(reply->body, body);
        } else {
            EXPECT_EQ(reply->error, HttpTransportError::Other) << c.cap;
            EXPECT_EQ(reply->status, 0) << c.cap;
            EXPECT_TRUE(reply->body.empty()) << c.cap;
            EXPECT_NE(reply->FailureText().find("longer than"), std::string::npos) << reply->FailureText();
        }
    }
}
