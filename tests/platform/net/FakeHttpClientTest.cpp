/*
 * These tests drive the fake HTTP client with scripted replies and check when and how each reply
 * comes back. A test registers routes by method and path, queues requests with Send, then calls
 * Poll, which alone runs the callbacks. The client also keeps the sent requests, so a test can
 * inspect the path, the full address and the fields. Callbacks write into locals captured by
 * reference, so those locals must outlive the polls.
 */
#include "platform/net/FakeHttpClient.h"

#include <gtest/gtest.h>

namespace {

using platform::FakeHttpClient;
using platform::HttpMethod;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::HttpTransportError;

// Leaves the method at its default, which the tests rely on being GET: the 404 body below reads
// "GET /missing".
HttpRequest Get(const std::string& url, platform::HttpFields fields = {}) {
    HttpRequest request;
    request.url = url;
    request.fields = std::move(fields);
    return request;
}

TEST(FakeHttpClientTest, RoutesByMethodAndPathAndDeliversOnlyFromPoll) {
    FakeHttpClient client;
    client.Route(HttpMethod::Get, "/api/v1/public/connect",
                 FakeHttpClient::Reply::With(200, R"({"data":{}})"));
    // Same path with another method: if routing ignored the method, the GET below could come back
    // as 500 "post".
    client.Route(HttpMethod::Post, "/api/v1/public/connect", FakeHttpClient::Reply::With(500, "post"));

    std::vector<HttpResponse> replies;
    client.Send(Get("http://server/api/v1/public/connect", {{"tut_version", "2"}}),
                [&](const HttpResponse& r) { replies.push_back(r); });
    // Send only queues. Even a route with no delay must not run its callback before Poll.
    EXPECT_TRUE(replies.empty());
    client.Poll();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].status, 200);
    EXPECT_EQ(replies[0].Text(), R"({"data":{}})");

    ASSERT_EQ(client.Requests().size(), 1u);
    EXPECT_EQ(client.Requests()[0].path, "/api/v1/public/connect");
    // The address carries the encoded fields as a query, while the path used for routing has none.
    EXPECT_EQ(client.Requests()[0].address, "http://server/api/v1/public/connect?tut_version=2");
    EXPECT_EQ(FakeHttpClient::Field(client.Requests()[0].request, "tut_version"), "2");
}

TEST(FakeHttpClientTest, UnmatchedRouteIsA404WithAReadableBody) {
    FakeHttpClient client;
    std::optional<HttpResponse> reply;
    // The query is left out of both the route lookup and the 404 text, which names just "GET
    // /missing".
    client.Send(Get("http://server/missing?x=1"), [&](const HttpResponse& r) { reply = r; });
    client.Poll();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 404);
    EXPECT_EQ(reply->statusLine, "HTTP/1.1 404 Not Found");
    EXPECT_NE(reply->Text().find("GET /missing"), std::string::npos);
}

TEST(FakeHttpClientTest, DelayCountsPollsAndCancelDropsTheCallback) {
    FakeHttpClient client;
    // The delay is the number of polls that pass without delivery: with 2, polls one and two stay
    // silent and the third delivers.
    const auto slow = FakeHttpClient::Reply::With(200, "late", 2);
    client.Route(HttpMethod::Get, "/slow", slow);

    int delivered = 0;
    client.Send(Get("http://s/slow"), [&](const HttpResponse&) { ++delivered; });
    const auto cancelled = client.Send(Get("http://s/slow"), [&](const HttpResponse&) { ADD_FAILURE(); });
    client.Cancel(cancelled);
    // Cancel takes effect at once, so one of the two requests is left before any poll has run.
    EXPECT_EQ(client.InFlight(), 1u);

    client.Poll();
    client.Poll();
    EXPECT_EQ(delivered, 0);
    client.Poll();
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(FakeHttpClientTest, HandlersSeeTheRequestAndScriptTransportFailures) {
    FakeHttpClient client;
    int calls = 0;
    // A handler route runs once per request and can answer each differently. This one dereferences
    // the JSON body, so requests sent to it must carry one.
    client.Route(HttpMethod::Put, "/json", [&](const HttpRequest& request) {
        ++calls;
        if (calls == 1)
            return FakeHttpClient::Reply::Failure(HttpTransportError::TimedOut);
        return FakeHttpClient::Reply::With(200, request.json->dump());
    });
    HttpRequest put;
    put.method = HttpMethod::Put;
    put.url = "http://s/json";
    put.json = platform::Json{{"a", "1"}};

    std::vector<HttpResponse> replies;
    client.Send(put, [&](const HttpResponse& r) { replies.push_back(r); });
    client.Send(put, [&](const HttpResponse& r) { replies.push_back(r); });
    client.Poll();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].error, HttpTransportError::TimedOut);
    // A transport failure has no HTTP status, so it stays 0 and the error field tells the cause.
    EXPECT_EQ(replies[0].status, 0);
    EXPECT_EQ(replies[1].Text(), R"({"a":"1"})");
}

TEST(FakeHttpClientTest, RequestSentFromACallbackWaitsForTheNextPoll) {
    FakeHttpClient client;
    client.Route(HttpMethod::Get, "/a", FakeHttpClient::Reply::With(200, "a"));
    std::vector<std::string> order;
    client.Send(Get("http://s/a"), [&](const HttpResponse&) {
        order.push_back("first");
        // Sent while Poll is delivering. The new request must not join the running pass, or a
        // callback that always resends would keep a single Poll from ending.
        client.Send(Get("http://s/a"), [&](const HttpResponse&) { order.push_back("second"); });
    });
    client.Poll();
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    // One request is still waiting, with no delay, so the idle loop reports 1.
    EXPECT_EQ(client.PollUntilIdle(), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

} // namespace
