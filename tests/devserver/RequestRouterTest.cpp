/*
 * Sends hand-made HTTP exchanges through RequestRouter and checks how paths, fields and bad input
 * are answered. Most tests go through Handle and look at the reply, and some also at the log
 * lines. The field tests call ParseApiRequest directly to see the parsed fields or the refusal it
 * fills in.
 */
#include "devserver/RequestRouter.h"
#include "tests/devserver/SampleWorldTest.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

class RequestRouterTest : public devserver_tests::SampleWorldTest {
protected:
    // Makes a new router for each call, so the test routes can be switched per request. The api
    // and the content behind it are shared by the calls of a test.
    Reply Handle(HttpExchange exchange, bool testRoutes = true) {
        RequestRouter router(*api, *content, testRoutes);
        return router.Handle(exchange);
    }
};

TEST_F(RequestRouterTest, ApiCallsComeFromTheWorldAndAreLoggedOnOneLine) {
    const Reply reply = Handle(
        {"GET", "/api/v1/public/connect?tut_version=2&token=d0d0c1ab-0000-4000-8000-000000000001", "", ""});
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(Json::parse(reply.body)["data"].contains("club"));
    ASSERT_EQ(logs.size(), 1u);
    // The query is logged as separate fields after the path, and the token's value is masked.
    EXPECT_EQ(logs[0], "GET /api/v1/public/connect tut_version=2 token=*** -> 200");

    EXPECT_EQ(Json::parse(Handle({"POST", "/api/v1/no/such", "", ""}).body)["error"], "unknown_endpoint");
}

TEST_F(RequestRouterTest, FieldsComeFromQueryFormAndJsonBodies) {
    Reply refusal;
    auto form = RequestRouter::ParseApiRequest(
        {"POST", "/x?q=1", "application/x-www-form-urlencoded; charset=utf-8", "a=b+c&d=%26"}, "x", refusal);
    ASSERT_TRUE(form);
    // Query fields come before those of the body. The escape %26 is decoded after the body is
    // split at "&", so it ends up in the value and does not start a new field.
    EXPECT_EQ(form->fields, (Fields{{"q", "1"}, {"a", "b c"}, {"d", "&"}}));

    auto json = RequestRouter::ParseApiRequest(
        {"PUT", "/x", "application/json", R"({"s":"v","n":3,"o":{"k":1}})"}, "x", refusal);
    ASSERT_TRUE(json);
    // Numbers and objects become text in the fields, while the parsed JSON keeps their types, as
    // the next line shows.
    EXPECT_EQ(json->fields, (Fields{{"s", "v"}, {"n", "3"}, {"o", R"({"k":1})"}}));
    EXPECT_EQ((*json->json)["n"], 3);

    // The last two bodies are valid JSON but not objects, so they have no named fields to read.
    for (const char* body : {"{broken", "[1,2]", "\"text\""}) {
        EXPECT_FALSE(RequestRouter::ParseApiRequest({"PUT", "/x", "application/json", body}, "x", refusal))
            << body;
        EXPECT_EQ(refusal.status, 400);
    }
}

TEST_F(RequestRouterTest, AJsonBodyNestedTooDeepIsRefused) {
    // Its fields are dumped to text, which would recurse once per level.
    const std::string deep = R"({"o": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    Reply refusal;
    EXPECT_FALSE(RequestRouter::ParseApiRequest({"PUT", "/x", "application/json", deep}, "x", refusal));
    EXPECT_EQ(refusal.status, 400);
    const Reply reply = Handle({"PUT", "/api/v1/club/get-stadium", "application/json", deep});
    EXPECT_EQ(reply.status, 400);
}

TEST_F(RequestRouterTest, TextThatIsNoUtf8IsRefused) {
    // The bad bytes sit in the content type, the body, the query and the path, and the percent
    // escapes show that the check sees decoded text. The last row has valid two-byte and four-byte
    // characters and must pass.
    const struct {
        HttpExchange exchange;
        int status;
    } cases[] = {
        {{"POST", "/test/echo", "\x8d", ""}, 400},
        {{"POST", "/api/v1/public/connect", "", "manager_name=%8D"}, 400},
        {{"GET", "/api/v1/public/connect?name=%C0%AF", "", ""}, 400},    // an over-long "/"
        {{"GET", "/api/v1/public/connect?name=%ED%A0%80", "", ""}, 400}, // a surrogate
        {{"GET", "/api/v1/%FF", "", ""}, 400},
        {{"POST", "/test/echo", "text/plain; charset=utf-8", "name=caf%C3%A9+%F0%9F%98%80"}, 200},
    };
    for (const auto& c : cases) {
        const Reply reply = Handle(c.exchange);
        EXPECT_EQ(reply.status, c.status) << c.exchange.target << " " << c.exchange.body;
        if (c.status == 400) {
            EXPECT_EQ(Json::parse(reply.body)["error"], "text_not_utf8") << c.exchange.target;
        }
    }
}

TEST_F(RequestRouterTest, TestRoutesOnlyWhenEnabled) {
    EXPECT_EQ(Handle({"GET", "/test/status/403", "", ""}, false).status, 404);

    EXPECT_EQ(Handle({"GET", "/test/status/403", "", ""}).status, 403);
    EXPECT_EQ(Handle({"GET", "/test/status/500", "", ""}).status, 500);
    EXPECT_EQ(Handle({"GET", "/test/status/99", "", ""}).status, 400);
    EXPECT_EQ(Handle({"GET", "/test/status/abc", "", ""}).status, 400);
    EXPECT_TRUE(Handle({"GET", "/test/cut", "", ""}).cutShort);
    // The router only notes the delay in the reply, so the test itself does not wait.
    EXPECT_EQ(Handle({"GET", "/test/slow/250", "", ""}).delay, std::chrono::milliseconds(250));
    EXPECT_EQ(Handle({"GET", "/test/slow/999999", "", ""}).status, 400);

    const Json echo = Json::parse(Handle({"GET", "/test/echo?a=1&token=t", "", ""}).body);
    // The echo shows the token as it was sent; only the log line masks it.
    EXPECT_EQ(echo["fields"], Json::parse(R"([["a","1"],["token","t"]])"));
    EXPECT_EQ(logs.back(), "GET /test/echo a=1 token=*** -> 200");
}

TEST_F(RequestRouterTest, ContentAndUnknownPaths) {
    EXPECT_EQ(Handle({"GET", "/content/quorvela/sample.json", "", ""}).status, 200);
    // A path that climbs out of the content folder is answered like one that does not exist.
    EXPECT_EQ(Handle({"GET", "/content/../replies/public/connect/club.json", "", ""}).status, 404);
    EXPECT_EQ(Handle({"GET", "/", "", ""}).status, 404);
}

} // namespace
