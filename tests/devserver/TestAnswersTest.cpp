/*
 * Tests the planned replies that stand in for the world's own, first on TestAnswers alone and then
 * through RequestRouter. A plan names an endpoint, a reply and how often it applies; Take hands it
 * out until it is used up, and afterwards the world answers again. The router tests check that
 * plans count when the test routes are switched on, and that a reply can also be lost after the
 * world has done its work.
 */
#include "devserver/TestAnswers.h"
#include "devserver/RequestRouter.h"
#include "tests/devserver/SampleWorldTest.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

// Wraps a plan in a request with the body already parsed, so TestAnswers::Control can be called
// without a router.
ApiRequest Control(const Json& plan) {
    ApiRequest request;
    request.method = "POST";
    request.endpoint = "answer";
    request.json = plan;
    return request;
}

TEST(TestAnswersTest, PlannedRepliesAreUsedUpInTurn) {
    TestAnswers answers;
    // The last argument is the number of uses: 2 answers twice and then gives nothing. 0 does not
    // mean none but without end, until Clear removes it.
    answers.Plan("club/x", Reply::Text(500, "broken"), 2);
    answers.Plan("club/forever", Reply::Text(403, "no"), 0);
    EXPECT_EQ(answers.Take("club/x")->status, 500);
    EXPECT_EQ(answers.Take("club/x")->body, "broken");
    EXPECT_FALSE(answers.Take("club/x"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(answers.Take("club/forever")->status, 403);
    answers.Clear();
    EXPECT_FALSE(answers.Take("club/forever"));
}

TEST(TestAnswersTest, ControlRequests) {
    TestAnswers answers;
    // The 200 answers the control request itself; the planned 403 appears when the reply is taken.
    EXPECT_EQ(answers.Control(Control({{"endpoint", "club/a"}, {"status", 403}, {"json", {{"status", 403}}}}))
                  .status,
              200);
    auto json = answers.Take("club/a");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->status, 403);
    // A plan with "json" is sent as JSON and one with "body" as plain text. Without a status it is
    // 200.
    EXPECT_EQ(json->contentType, "application/json");
    EXPECT_EQ(Json::parse(json->body), Json({{"status", 403}}));

    answers.Control(Control({{"endpoint", "club/b"}, {"body", "<html>oops"}, {"times", 3}}));
    auto text = answers.Take("club/b");
    EXPECT_EQ(text->status, 200);
    EXPECT_EQ(text->body, "<html>oops");
    EXPECT_EQ(text->contentType, "text/plain; charset=utf-8");

    // A cut reply needs no body in its plan: it gets one of more than 100 bytes, so that there is
    // something to break off.
    answers.Control(Control({{"endpoint", "club/c"}, {"cut", true}}));
    auto cut = answers.Take("club/c");
    EXPECT_TRUE(cut->cutShort);
    EXPECT_GT(cut->body.size(), 100u);

    answers.Control(Control({{"endpoint", "club/e"}, {"drop", true}}));
    auto dropped = answers.Take("club/e");
    EXPECT_TRUE(dropped->closeUnanswered);
    EXPECT_FALSE(text->closeUnanswered);

    // In turn: not an object, no endpoint, an empty endpoint, a status below the valid range, and
    // three values of the wrong type.
    const Json refused[] = {
        Json::array(),
        {{"status", 500}},
        {{"endpoint", ""}},
        {{"endpoint", "club/d"}, {"status", 99}},
        {{"endpoint", "club/d"}, {"status", "500"}},
        {{"endpoint", "club/d"}, {"body", 5}},
        {{"endpoint", "club/d"}, {"times", "two"}},
    };
    for (const auto& plan : refused)
        EXPECT_EQ(answers.Control(Control(plan)).status, 400) << plan.dump();
    // The refused plans for club/d left nothing behind, not even the parts that were valid.
    EXPECT_FALSE(answers.Take("club/d"));
}

class RouterWithAnswersTest : public devserver_tests::SampleWorldTest {
protected:
    TestAnswers answers;
};

TEST_F(RouterWithAnswersTest, APlannedAnswerComesBeforeTheWorldsOnlyWithTestRoutes) {
    // The third argument switches on the test routes, and the plan then arrives by HTTP like any
    // other request.
    RequestRouter router(*api, *content, true, &answers);
    const Reply planned =
        router.Handle({"POST", "/test/answer", "application/json",
                       R"({"endpoint": "public/log-error", "status": 500, "body": "down"})"});
    EXPECT_EQ(planned.status, 200);
    // Without "times" a plan holds for one reply: the first request gets 500 and the second
    // reaches the world, which answers 200.
    EXPECT_EQ(router.Handle({"POST", "/api/v1/public/log-error", "", "type=X"}).status, 500);
    EXPECT_EQ(router.Handle({"POST", "/api/v1/public/log-error", "", "type=X"}).status, 200);

    // This plan would last without end. The world does not know club/x, so the 404 after clearing
    // shows that the plan is gone.
    router.Handle({"POST", "/test/answer", "application/json", R"({"endpoint": "club/x", "times": 0})"});
    router.Handle({"POST", "/test/answer/clear", "", ""});
    EXPECT_EQ(router.Handle({"POST", "/api/v1/club/x", "", ""}).status, 404);

    // With the test routes off, even a plan put directly into answers is ignored, and the control
    // path itself is not found.
    RequestRouter production(*api, *content, false, &answers);
    answers.Plan("public/log-error", Reply::Text(500, "down"), 1);
    EXPECT_EQ(production.Handle({"POST", "/api/v1/public/log-error", "", ""}).status, 200);
    EXPECT_EQ(production.Handle({"POST", "/test/answer", "application/json", R"({"endpoint": "a"})"}).status,
              404);
}

TEST_F(RouterWithAnswersTest, ALostReplyIsCarriedOutByTheWorldAndThenNotSent) {
    RequestRouter router(*api, *content, true, &answers);
    // "lose" differs from "drop" in that the world carries the request out first. The client sees
    // a closed connection although the work is done.
    router.Handle(
        {"POST", "/test/answer", "application/json", R"({"endpoint": "public/log-error", "lose": true})"});
    const Reply lost = router.Handle({"POST", "/api/v1/public/log-error", "", "type=X"});
    EXPECT_TRUE(lost.closeUnanswered);
    // The reply still holds the world's body, which proves that the request was handled before the
    // connection was marked for closing.
    EXPECT_EQ(Json::parse(lost.body)["data"]["success"], true) << "the world's own answer, not sent";
    EXPECT_NE(logs.back().find("closed unanswered"), std::string::npos);
    EXPECT_FALSE(router.Handle({"POST", "/api/v1/public/log-error", "", "type=X"}).closeUnanswered)
        << "one reply is lost";
}

TEST_F(RouterWithAnswersTest, TheProbeAndThePipelinesEndpoints) {
    // No answers object is passed, so these replies come from the router and the world alone.
    RequestRouter router(*api, *content, false);
    const Reply probe = router.Handle({"GET", "/generate_204", "", ""});
    EXPECT_EQ(probe.status, 204);
    EXPECT_TRUE(probe.body.empty());
    // Events sent without a token, and with a field the endpoints do not ask for, are still
    // accepted.
    for (const char* endpoint : {"public/log-error", "public/log-char-error", "public/send-delta-event",
                                 "tutorial/finish-tutorial"}) {
        const Reply reply = router.Handle({"POST", std::string("/api/v1/") + endpoint, "", "a=1"});
        EXPECT_EQ(reply.status, 200) << endpoint;
        EXPECT_EQ(Json::parse(reply.body)["data"]["success"], true) << endpoint;
    }
}

} // namespace
