/*
 * Runs CurlHttpClient against a tiny HTTP server on the loopback interface that sends canned
 * replies from a thread of its own. The test thread sends a request and then drives the client by
 * waiting and polling until the callback has stored a response. The cases cover the body size cap
 * and the redirect rule, and the origin comparison is checked as a plain function without a
 * network.
 */
#include "platform/net/CurlHttpClient.h"
#include "platform/net/UrlEncoding.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using platform::CurlHttpClient;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::HttpTransportError;

namespace {

// Answers the n-th connection on a loopback port with the n-th reply (the last one over and over), then
// closes it.
class FixedReplyServer {
public:
    // Needs at least one reply, because Serve indexes up to the last one.
    explicit FixedReplyServer(std::vector<std::string> replies) : replies_(std::move(replies)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, so the system picks a free one, and getsockname reads it back
        // below.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Listening starts before the thread does, so a client that connects early waits in the
        // queue and is not refused.
        listen(listener_, 4);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Comes last because Serve uses the listener and the replies at once.
        thread_ = std::thread([this] { Serve(); });
    }
    ~FixedReplyServer() {
        // Makes the blocked accept return an error, which ends Serve; otherwise the join would
        // wait forever.
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Url() const { return Origin() + "/reply"; }
    int Served() const { return served_; }

private:
    void Serve() {
        for (;;) {
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0)
                return;
            // The reply does not depend on the request, but it is read anyway: closing a socket
            // with unread bytes resets the connection and can cost the client the reply.
            char request[4096];
            (void)recv(connection, request, sizeof request, 0);
            // With two replies, connections 0, 1 and 2 get replies 0, 1 and 1.
            const std::string& reply = replies_[std::min<std::size_t>(served_, replies_.size() - 1)];
            // Counted before sending, so a client that has its reply is already in the count.
            ++served_;
            for (std::size_t sent = 0; sent < reply.size();) {
                // May take only part of the data, hence the loop. The client may hang up early
                // when a body is too long; the flag turns the signal that would end the process
                // into an error return.
                const ssize_t n = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += static_cast<std::size_t>(n);
            }
            // For a reply without a length, this is what marks the end of the body.
            close(connection);
        }
    }
    std::vector<std::string> replies_;
    // Atomic because the test thread reads it while the server thread counts.
    std::atomic<int> served_ = 0;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Without an announced length the client cannot refuse a long body from the header and has to
// notice while receiving.
std::string ReplyWithBody(const std::string& body, bool announceLength) {
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
    if (announceLength)
        head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

// Gives up after 1000 waits of up to 20 ms, about 20 seconds, and returns an empty optional, which
// callers check before use.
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

// The cap is inclusive: a body of 65536 bytes passes with a cap of 65536 and fails with 65535.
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
        FixedReplyServer server({ReplyWithBody(body, c.announceLength)});
        CurlHttpClient client(platform::CurlHttpClientSettings{.maxBodyBytes = c.cap});
        auto reply = Fetch(client, server.Url());
        ASSERT_TRUE(reply) << c.cap;
        EXPECT_EQ(reply->Succeeded(), c.accepted) << c.cap;
        if (c.accepted) {
            EXPECT_EQ(reply->body, body);
        } else {
            EXPECT_EQ(reply->error, HttpTransportError::Other) << c.cap;
            // The server did answer 200, but a body cut short must not look like a success, so the
            // status is cleared and the partial text dropped.
            EXPECT_EQ(reply->status, 0) << c.cap;
            EXPECT_TRUE(reply->body.empty()) << c.cap;
            EXPECT_NE(reply->FailureText().find("longer than"), std::string::npos) << reply->FailureText();
        }
    }
}

TEST(CurlHttpClientTest, RedirectsAreFollowedOnlyWithinTheirOrigin) {
    // Shared by all cases, so its count at the end covers every redirect that points to it.
    FixedReplyServer elsewhere({ReplyWithBody("elsewhere", true)});
    const auto redirect = [](int status, const std::string& location) {
        return "HTTP/1.1 " + std::to_string(status) + " Moved\r\nLocation: " + location +
               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    };
    // The other server differs from the first only in its port, which is enough to make another
    // origin. "//localhost:1/" keeps the scheme but names a new host and port.
    const struct {
        int status;
        std::string location;
        bool followed;
    } cases[] = {
        {.status = 307, .location = "/next", .followed = true},
        {.status = 302, .location = "next", .followed = true},
        {.status = 307, .location = elsewhere.Url(), .followed = false},
        {.status = 308, .location = elsewhere.Url(), .followed = false},
        {.status = 301, .location = elsewhere.Origin() + "/", .followed = false},
        {.status = 302, .location = "//localhost:1/", .followed = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.location);
        // Each reply closes its connection, so a followed redirect arrives as a second connection
        // and gets "here".
        FixedReplyServer server({redirect(c.status, c.location), ReplyWithBody("here", true)});
        CurlHttpClient client;
        HttpRequest request;
        request.method = platform::HttpMethod::Post;
        request.url = server.Url();
        // A 307 or 308 repeats the method and the body, so following one elsewhere would hand this
        // field to another server.
        request.fields = {{"token", "secret"}};
        std::optional<HttpResponse> reply;
        client.Send(std::move(request), [&](const HttpResponse& r) { reply = r; });
        // Same loop as in Fetch, which cannot be used here because it sends nothing but a URL.
        for (int i = 0; i < 1000 && !reply; ++i) {
            client.WaitForActivity(std::chrono::milliseconds(20));
            client.Poll();
        }
        ASSERT_TRUE(reply);
        if (c.followed) {
            EXPECT_TRUE(reply->Succeeded()) << reply->FailureText();
            EXPECT_EQ(reply->body, "here");
        } else {
            EXPECT_EQ(reply->error, HttpTransportError::Other);
            EXPECT_EQ(reply->status, 0);
            EXPECT_NE(reply->FailureText().find("redirect"), std::string::npos) << reply->FailureText();
        }
    }
    // The failed responses alone would not show that the other server was left uncontacted.
    EXPECT_EQ(elsewhere.Served(), 0);
}

TEST(CurlHttpClientTest, SameOriginComparesSchemeHostAndPort) {
    const struct {
        const char* from;
        const char* to;
        bool same;
    } cases[] = {
        {"https://game.test/api/v1/x", "/api/v1/y", true},
        {"https://game.test/api/v1/x", "y?a=1", true},
        {"https://game.test/api/v1/x", "https://GAME.test:443/z", true},
        {"https://game.test/api/v1/x", "http://game.test/api/v1/x", false},
        {"https://game.test/api/v1/x", "https://game.test:8443/x", false},
        {"https://game.test/api/v1/x", "https://other.test/x", false},
        {"https://game.test/api/v1/x", "//other.test/x", false},
        {"http://127.0.0.1:8080/a", "http://127.0.0.1:8080/b", true},
        {"http://127.0.0.1:8080/a", "http://localhost:8080/b", false},
        {"not an address", "/x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::SameOrigin(c.from, c.to), c.same) << c.from << " -> " << c.to;
}
