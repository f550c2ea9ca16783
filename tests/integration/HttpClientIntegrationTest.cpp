/*
 * Exercises CurlHttpClient over real sockets against a local server process, covering what is
 * sent, how replies and failures are reported, and how requests behave side by side. Most tests
 * build a request against the server's base address and fetch one reply; the echo path sends back
 * what the server received, so encoding can be compared with the input. The last group sends
 * requests itself and polls the client, since callbacks arrive through polling. Transport errors
 * and HTTP error statuses are kept apart throughout.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "DevServerProcess.h"
#include "HttpTestSupport.h"
#include "platform/engine/Json.h"
#include "platform/net/CurlHttpClient.h"

namespace {

using integration::DevServerProcess;
using integration::Fetch;
using integration::PollUntil;
using platform::HttpMethod;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::HttpTransportError;
using platform::Json;

class HttpClientIntegrationTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a server
    // that did not start.
    void SetUp() override { ASSERT_TRUE(server.Started()) << server.StartError(); }

    HttpRequest Request(HttpMethod method, const std::string& path, platform::HttpFields fields = {}) {
        HttpRequest request;
        request.method = method;
        request.url = server.HttpBase() + path;
        request.fields = std::move(fields);
        return request;
    }

    static Json EchoedFields(const HttpResponse& reply) { return Json::parse(reply.Text())["fields"]; }

    // Members are destroyed in reverse order, so the client goes first, while the server is still
    // there.
    DevServerProcess server;
    platform::CurlHttpClient client;
};

// Values that a careless encoder breaks.
const platform::HttpFields kAwkwardFields = {
    {"amp", "a&b"},       {"eq", "k=v"}, {"blank", "two words"}, {"plus", "1+1"},
    {"utf8", "Müller ⚽"}, {"empty", ""}, {"a&=b", "key too"},    {"percent", "100%"}};

// Builds an array of two-element arrays, the shape in which the server echoes fields. Unlike an
// object, it makes the comparison depend on the order of the fields and would keep a repeated key.
Json AsPairs(const platform::HttpFields& fields) {
    Json pairs = Json::array();
    for (const auto& [key, value] : fields)
        pairs.push_back(Json::array({key, value}));
    return pairs;
}

// Each field has to survive encoding and decoding. Sent raw, the plus in "1+1" would be decoded as
// a blank, and the ampersand in "a&b" would split the field in two.
TEST_F(HttpClientIntegrationTest, GetQueryFieldsRoundTripInOrder) {
    auto reply = Fetch(client, Request(HttpMethod::Get, "/test/echo", kAwkwardFields));
    ASSERT_TRUE(reply);
    ASSERT_TRUE(reply->Succeeded()) << reply->FailureText();
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->statusLine, "HTTP/1.1 200 OK");
    EXPECT_EQ(reply->Header("content-type"), "application/json");
    EXPECT_EQ(Json::parse(reply->Text())["method"], "GET");
    EXPECT_EQ(EchoedFields(*reply), AsPairs(kAwkwardFields));
}

TEST_F(HttpClientIntegrationTest, PostFormFieldsRoundTripInOrder) {
    auto reply = Fetch(client, Request(HttpMethod::Post, "/test/echo", kAwkwardFields));
    // The reply may be empty, so it is tested first and Succeeded is not reached without one.
    ASSERT_TRUE(reply && reply->Succeeded());
    const Json echo = Json::parse(reply->Text());
    EXPECT_EQ(echo["method"], "POST");
    EXPECT_EQ(echo["content_type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(echo["fields"], AsPairs(kAwkwardFields));
}

TEST_F(HttpClientIntegrationTest, PutSendsJsonWithItsContentType) {
    HttpRequest request = Request(HttpMethod::Put, "/test/echo");
    // Each inner pair starts with a string, so the nested braces build a JSON object and not an
    // array of arrays.
    request.json = Json{{"event", "a&b=c d"}, {"APP_VERSION", "10038"}, {"name", "Zoë"}};
    auto reply = Fetch(client, request);
    ASSERT_TRUE(reply && reply->Succeeded());
    const Json echo = Json::parse(reply->Text());
    EXPECT_EQ(echo["method"], "PUT");
    EXPECT_EQ(echo["content_type"], "application/json");
    EXPECT_EQ(echo["json"], *request.json);
    EXPECT_EQ(echo["json"].dump(), request.json->dump()); // member order kept
}

// The two requests differ only in their token. The first belongs to a club and gets it back; the
// second is unknown and is answered as a new user without a club.
TEST_F(HttpClientIntegrationTest, ConnectRepliesFromTheWorldByToken) {
    auto club =
        Fetch(client, Request(HttpMethod::Get, "/api/v1/public/connect",
                              {{"tut_version", "2"}, {"token", "d0d0c1ab-0000-4000-8000-000000000001"}}));
    ASSERT_TRUE(club && club->Succeeded());
    const Json clubReply = Json::parse(club->Text());
    EXPECT_TRUE(clubReply["data"].contains("club"));
    EXPECT_FALSE(clubReply["data"]["new_user"].get<bool>());

    auto fresh =
        Fetch(client, Request(HttpMethod::Get, "/api/v1/public/connect",
                              {{"tut_version", "2"}, {"token", "6b1e0c2a-3f0e-4d5c-9a51-2f7d1c0e9b44"}}));
    ASSERT_TRUE(fresh && fresh->Succeeded());
    const Json freshReply = Json::parse(fresh->Text());
    EXPECT_FALSE(freshReply["data"].contains("club"));
    EXPECT_TRUE(freshReply["data"]["new_user"].get<bool>());

    // The request log names the fields but never a token's value.
    const std::string log = server.LogText();
    EXPECT_NE(log.find("GET /api/v1/public/connect tut_version=2 token=*** -> 200"), std::string::npos)
        << log;
    // Both tokens were sent in full, so finding the first eight characters of either would mean
    // that a value had been written to the log.
    EXPECT_EQ(log.find("d0d0c1ab"), std::string::npos);
    EXPECT_EQ(log.find("6b1e0c2a"), std::string::npos);
}

TEST_F(HttpClientIntegrationTest, ErrorStatusesArriveAsRepliesWithTheirStatusLine) {
    for (auto [status, line] :
         {std::pair{403, "HTTP/1.1 403 Forbidden"}, std::pair{500, "HTTP/1.1 500 Internal Server Error"}}) {
        auto reply = Fetch(client, Request(HttpMethod::Post, "/test/status/" + std::to_string(status)));
        ASSERT_TRUE(reply);
        // An HTTP error is still a complete reply: the transport reports no error, while Succeeded
        // is false and the failure text is the status line.
        EXPECT_EQ(reply->error, HttpTransportError::None);
        EXPECT_EQ(reply->status, status);
        EXPECT_FALSE(reply->Succeeded());
        EXPECT_EQ(reply->FailureText(), line);
        EXPECT_NE(reply->Text().find("<html>"), std::string::npos);
    }
}

TEST_F(HttpClientIntegrationTest, ReplyCutOffMidwayIsReportedAsTruncated) {
    auto reply = Fetch(client, Request(HttpMethod::Get, "/test/cut"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->error, HttpTransportError::Truncated) << reply->FailureText();
    EXPECT_FALSE(reply->Succeeded());
    EXPECT_FALSE(reply->FailureText().empty());
}

TEST_F(HttpClientIntegrationTest, SlowServerIsReportedAsTimedOut) {
    HttpRequest request = Request(HttpMethod::Get, "/test/slow/5000");
    // The server is asked to wait 5000 ms and the client gives up after 300. The limit of four
    // seconds below proves that the client did not simply wait for the answer, and leaves room for
    // a slow machine.
    request.totalTimeout = std::chrono::milliseconds(300);
    const auto started = std::chrono::steady_clock::now();
    auto reply = Fetch(client, request);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->error, HttpTransportError::TimedOut) << reply->FailureText();
    EXPECT_EQ(reply->status, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
}

TEST_F(HttpClientIntegrationTest, RefusedConnectionIsReportedAsRefused) {
    // A bound socket that does not listen: connecting to its port is refused.
    const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(holder, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at zero, so the system picks a free one, and getsockname reads back which
    // it was.
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &size), 0);

    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/api/v1/public/connect";
    // The socket stays open during the fetch so that no other process can take the port and accept
    // the connection. It is closed before the checks, which may leave the function early.
    auto reply = Fetch(client, request);
    ::close(holder);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->error, HttpTransportError::Refused) << reply->FailureText();
    EXPECT_EQ(reply->status, 0);
}

TEST_F(HttpClientIntegrationTest, ManyRequestsInFlightAllComplete) {
    std::vector<int> seen;
    for (int i = 0; i < 40; ++i)
        client.Send(Request(HttpMethod::Get, "/test/echo", {{"n", std::to_string(i)}}),
                    [&seen](const HttpResponse& r) {
                        // The echo holds one pair, so for the eighth request the fields are
                        // [["n","7"]], and [0][1] is the text "7".
                        seen.push_back(std::stoi(Json::parse(r.Text())["fields"][0][1].get<std::string>()));
                    });
    // All forty still count as in flight, as the client has not been polled yet and no callback
    // has run.
    EXPECT_EQ(client.InFlight(), 40u);
    ASSERT_TRUE(PollUntil(client, [&] { return seen.size() == 40; }));
    // Replies may arrive in any order. Once sorted, forty entries that equal 0 to 39 show that no
    // request was lost or answered twice.
    std::sort(seen.begin(), seen.end());
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientIntegrationTest, CancelledRequestNeverCallsBack) {
    bool cancelledCalled = false;
    std::optional<HttpResponse> other;
    const auto id = client.Send(Request(HttpMethod::Get, "/test/slow/200"),
                                [&](const HttpResponse&) { cancelledCalled = true; });
    // This reply takes twice as long as the cancelled one would have. By the time it arrives, a
    // callback for the first request would already have had its chance to run.
    client.Send(Request(HttpMethod::Get, "/test/slow/400"), [&](const HttpResponse& r) { other = r; });
    // One poll comes between sending and cancelling, so the client has already worked on the
    // transfer when it is cancelled.
    client.Poll();
    client.Cancel(id);
    ASSERT_TRUE(PollUntil(client, [&] { return other.has_value(); }));
    EXPECT_FALSE(cancelledCalled);
    EXPECT_TRUE(other->Succeeded());
}

TEST_F(HttpClientIntegrationTest, ContentFileDownloadHandsBackTheBytes) {
    HttpRequest request = Request(HttpMethod::Get, "/content/quorvela/sample.json");
    // Even with the image flag set, the JSON file must come back byte for byte, not decoded or
    // altered.
    request.downloadImage = true;
    auto reply = Fetch(client, request);
    ASSERT_TRUE(reply && reply->Succeeded());
    EXPECT_EQ(reply->Text(), "{\"sample\": \"a content file below /content/\"}\n");
    EXPECT_EQ(reply->Bytes().size(), reply->Text().size());

    // %2E is an encoded dot, so the path climbs two folders from content/quorvela and points
    // outside content. The server must answer 404.
    auto outside = Fetch(
        client, Request(HttpMethod::Get, "/content/quorvela/%2E%2E/%2E%2E/replies/public/connect/club.json"));
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->status, 404);
}

} // namespace
