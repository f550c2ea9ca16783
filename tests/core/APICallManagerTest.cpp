/*
 * Runs the API call manager against a fake HTTP client and checks what goes out, what is sent
 * again and which callback or error event each answer leads to. A test sets up a route, makes its
 * calls, lets them finish with Settle and then compares the recorded requests with the lists the
 * fixture has filled. Failed ordinary calls arrive at the OnApiError event with their request, and
 * a test runs their failure callbacks by hand through CallOnFail. The later tests cover callbacks
 * whose owner is gone, the connection probe and the masking of tokens in debug lines.
 */
#include "core/APICallManager.h"
#include "core/ApiLoadingOverlay.h"
#include "core/SecretMask.h"
#include "platform/engine/SceneObject.h"
#include "tests/core/DebugSwitch.h"
#include "tests/core/PipelineTestSupport.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using core_test::kToken;
using platform::FakeHttpClient;
using platform::HttpMethod;
using platform::HttpTransportError;
using platform::Json;
using ErrorType = APICallManager::ErrorType;
using Request = APICallManager::Request;

namespace {

// Collects the three ways a call can end: an error event with its request, a reply handed to the
// success callback, or a text handed to the failure callback. Tests that loop over cases empty the
// lists they use themselves.
struct APICallManagerTest : core_test::PipelineTest {
    struct Raised {
        ErrorType type;
        std::shared_ptr<Request> request;
    };
    // Holds the requests as shared pointers, so a test can still read their error, code and
    // outcome after the call has finished.
    std::vector<Raised> errors;
    std::vector<Json> successes;
    std::vector<std::string> failures;

    APICallManagerTest() {
        Api();
        APICallManager::OnApiError.Add([this](ErrorType type, std::shared_ptr<Request> request) {
            errors.push_back({type, request});
        });
    }
    // The callback captures the fixture and stores a copy of the reply, so the reply can be
    // examined once the call is over.
    APICallManager::SuccessCallback OnSuccess() {
        return [this](const Json& reply) { successes.push_back(reply); };
    }
    APICallManager::FailCallback OnFail() {
        return [this](const std::string& text) { failures.push_back(text); };
    }
};

TEST_F(APICallManagerTest, PostSendsItsEntryAndTheCommonFields) {
    Session().ApiToken = kToken;
    AnswerPost("club/get-stadium", 200, R"({"data": {"level": 2}})");
    Api().Post({{"club_id", "5001"}}, "club/get-stadium", OnSuccess(), OnFail());
    Settle();

    auto sent = Sent("club/get-stadium");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request.method, HttpMethod::Post);
    EXPECT_EQ(sent[0].request.url, "https://game.test/api/v1/club/get-stadium");
    // The call's own field comes first, followed by the common ones the manager adds: the token,
    // the app version and the platform.
    const platform::HttpFields expected = {
        {"club_id", "5001"}, {"token", kToken}, {"APP_VERSION", "10038"}, {"DEVICE_PLATFORM", "LinuxPlayer"}};
    EXPECT_EQ(sent[0].request.fields, expected);
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(successes[0]["data"]["level"], 2);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Api().APICallurl(), "https://game.test/api/v1/");
}

TEST_F(APICallManagerTest, WithoutATokenOnlyNonPublicPathsAreLogged) {
    // The message about a missing token is looked for in the log, so debugging is switched on
    // before the calls are made.
    core_test::SetDebug(true);
    const struct {
        // The public prefix counts in capitals too, which is why \"PUBLIC/thing\" expects no
        // message.
        const char* path;
        bool logged;
    } cases[] = {{"public/connect", false}, {"PUBLIC/thing", false}, {"club/get-stadium", true}};
    for (const auto& c : cases) {
        // Emptied for each case, as a message from an earlier call would otherwise satisfy or
        // spoil the next check.
        world.ClearLogs();
        Api().Post({}, c.path, nullptr, nullptr);
        // Checked before Settle, so the message must be logged while Post runs and not when the
        // answer comes.
        EXPECT_EQ(world.Logged("No token on API CALL error"), c.logged) << c.path;
    }
    Settle();
    // Nothing answers these paths here.
    EXPECT_TRUE(world.Logged("WWW Error: HTTP/1.1 404 Not Found"));
    // Without a token the field is left out of the request entirely instead of being sent empty.
    for (const auto& recorded : http->Requests())
        EXPECT_EQ(FieldOf(recorded, "token"), "<absent>") << recorded.path;
}

TEST_F(APICallManagerTest, GetCarriesTheCommonFieldsInItsEscapedQuery) {
    Session().ApiToken = kToken;
    Answer(HttpMethod::Get, "user/get-profile", FakeHttpClient::Reply::With(200, "{}"));
    Api().Get("user/get-profile", OnSuccess(), OnFail());
    Api().Get({{"name", "a&b=c d"}}, "user/get-profile", OnSuccess(), OnFail());
    Settle();

    auto sent = Sent("user/get-profile");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].request.method, HttpMethod::Get);
    EXPECT_EQ(sent[0].address, std::string("https://game.test/api/v1/user/get-profile?token=") + kToken +
                                   "&APP_VERSION=10038&DEVICE_PLATFORM=LinuxPlayer");
    // The recorded field is compared in its decoded form here and in its escaped form on the next
    // line, where & becomes %26, = becomes %3D and the space %20. Without the escaping the value
    // would split into two query fields.
    EXPECT_EQ(FieldOf(sent[1], "name"), "a&b=c d");
    EXPECT_NE(sent[1].address.find("?name=a%26b%3Dc%20d&token="), std::string::npos) << sent[1].address;
    EXPECT_EQ(successes.size(), 2u);
}

TEST_F(APICallManagerTest, TheRequestAddressMatchesWhatIsSent) {
    Session().ApiToken = kToken;
    // Creates a request without sending it, which allows its address and fields to be compared
    // directly.
    auto get = Api().createRequest(APICallManager::Method::GET, "user/x", platform::HttpFields{{"k", "v w"}},
                                   std::nullopt, std::nullopt, nullptr, nullptr, false);
    EXPECT_EQ(get->url(), std::string("https://game.test/api/v1/user/x?k=v%20w&token=") + kToken +
                              "&APP_VERSION=10038&DEVICE_PLATFORM=LinuxPlayer");
    auto post = Api().createRequest(APICallManager::Method::POST, "user/x", platform::HttpFields{{"k", "v"}},
                                    std::nullopt, std::nullopt, nullptr, nullptr, false);
    // A POST carries its fields in the form, so the address stays bare, while the GET above has
    // them in its query.
    EXPECT_EQ(post->url(), "https://game.test/api/v1/user/x");
    ASSERT_TRUE(post->form);
    EXPECT_EQ(post->form->fields, *post->dictionary);
    // A key already present gets the common value.
    auto replaced = Api().createRequest(APICallManager::Method::POST, "user/x",
                                        platform::HttpFields{{"APP_VERSION", "1"}}, std::nullopt,
                                        std::nullopt, nullptr, nullptr, false);
    // The caller's value 1 gives way to 10038 and the entry keeps its place at the front.
    EXPECT_EQ(replaced->dictionary->front(), (std::pair<std::string, std::string>{"APP_VERSION", "10038"}));
}

TEST_F(APICallManagerTest, JsonCallsArePutWithTheirContentTypeAndTextFields) {
    Session().ApiToken = kToken;
    Answer(HttpMethod::Put, "public/send-delta-event", FakeHttpClient::Reply::With(200, "{}"));
    // A Json argument selects the JSON form of the call, which goes out as PUT although the method
    // is called Post.
    Api().PostSilent(Json{{"name", "tutorialStep"}}, "public/send-delta-event", OnSuccess(), OnFail());
    Api().Post(Json{{"name", "other"}}, "public/send-delta-event", OnSuccess(), OnFail());
    Settle();

    auto sent = Sent("public/send-delta-event");
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& recorded : sent) {
        EXPECT_EQ(recorded.request.method, HttpMethod::Put);
        ASSERT_TRUE(recorded.request.json);
        // The common values are written into the body as text, so the version is the string
        // \"10038\" and not a number.
        EXPECT_EQ((*recorded.request.json)["APP_VERSION"], Json("10038"));
        EXPECT_EQ((*recorded.request.json)["token"], Json(kToken));
        EXPECT_EQ((*recorded.request.json)["DEVICE_PLATFORM"], Json("LinuxPlayer"));
        EXPECT_EQ(recorded.request.headers, (platform::HttpFields{{"Content-Type", "application/json"}}));
    }
    // The silent call was made first, so index 1 is the ordinary one.
    EXPECT_EQ((*sent[1].request.json)["name"], "other");
    EXPECT_EQ(successes.size(), 2u);
}

// Which failures are re-sent, and how often.
// One order per tap: a like order posted while the first waits for its reply is not sent; other orders,
// reads, silent calls and an order sent again once the first is answered all go out.
TEST_F(APICallManagerTest, AnOrderLikeOneUnderWayIsNotSentAgain) {
    int calls = 0;
    const auto refused = FakeHttpClient::Reply::Failure(HttpTransportError::Refused, "Connection refused");
    // The counter lives outside the route, so just the very first attempt on this path is refused,
    // whichever order it belongs to.
    http->Route(HttpMethod::Post, "/api/v1/club/claim", [&calls, &refused](const platform::HttpRequest&) {
        // The first attempt is never connected and is re-sent: the order stays under way meanwhile.
        return ++calls == 1 ? refused : FakeHttpClient::Reply::With(200, "{}", 3);
    });
    AnswerPost("club/get-claims", 200, "{}");
    Api().Post({{"type", "gold"}}, "club/claim", OnSuccess(), OnFail());
    // One step puts the first order under way before its double is posted.
    world.Step();
    // Same path and same fields as the order under way, so this one is dropped without calling
    // either callback. The next call differs in a field and the one after it is silent; both go
    // out.
    Api().Post({{"type", "gold"}}, "club/claim", OnSuccess(), OnFail());
    Api().Post({{"type", "silver"}}, "club/claim", OnSuccess(), OnFail());
    Api().PostSilent({{"type", "gold"}}, "club/claim", OnSuccess(), OnFail());
    // Two equal reads in a row both go out, since asking twice changes nothing on the server.
    Api().Post({{"a", "1"}}, "club/get-claims", OnSuccess(), OnFail());
    Api().Post({{"a", "1"}}, "club/get-claims", OnSuccess(), OnFail());
    Settle();
    // gold twice (the re-send), silver, the silent one; both reads.
    EXPECT_EQ(Sent("club/claim").size(), 4u);
    EXPECT_EQ(Sent("club/get-claims").size(), 2u);
    EXPECT_EQ(successes.size(), 5u) << "the doubled order's callbacks never run";

    // Answered, the order may go out again, also from its own success callback.
    http->ClearRequests();
    // Posts the same order again from inside its own success callback. That works only if the
    // order has stopped counting as under way before the callback runs.
    Api().Post({{"type", "gold"}}, "club/claim", APICallManager::SuccessCallback([this](const Json&) {
                   Api().Post({{"type", "gold"}}, "club/claim", OnSuccess(), OnFail());
               }),
               OnFail());
    Settle();
    EXPECT_EQ(Sent("club/claim").size(), 2u);
}

// Runs each kind of call against a chosen failure and counts attempts, errors and successes. At
// most three re-sends follow the first attempt, so four is the highest count. A read may be sent
// again after a lost reply; a change may not, because the server could already have carried it out
// and a second one would do it twice.
TEST_F(APICallManagerTest, ResendRule) {
    // The two forms without re-sending differ from POST only in the method called, and
    // GET_NO_REGET also in the HTTP method that is routed.
    enum Form { POST, POST_NO_REPOST, GET_NO_REGET };
    const auto refused = FakeHttpClient::Reply::Failure(HttpTransportError::Refused, "Connection refused");
    const auto tls = FakeHttpClient::Reply::Failure(HttpTransportError::Tls, "handshake failed");
    const auto timedOut = FakeHttpClient::Reply::Failure(HttpTransportError::TimedOut, "timed out");
    const auto cut = FakeHttpClient::Reply::Failure(HttpTransportError::Truncated, "cut short");
    const struct {
        const char* name;
        const char* endpoint;
        Form form;
        FakeHttpClient::Reply failure;
        // Number of attempts that get the failure before the route answers otherwise. 9 is more
        // than the four possible attempts, so such a call meets nothing but failures.
        int failures;
        std::size_t attempts;
        std::size_t callErrors;
        std::size_t successes;
        // True where a change failed in a way that leaves open whether the server did the work,
        // such as a cut reply, a time-out or a gateway's answer. It stays false for reads, for
        // refused connections and for a refusal in the server's own JSON.
        bool outcomeUnknown = false;
    } cases[] = {
        {"three transport failures, then a reply", "club/get-a", POST, refused, 3, 4, 0, 1},
        {"four transport failures", "club/get-b", POST, timedOut, 4, 4, 1, 0},
        {"404 is re-sent like a transport failure", "club/get-c", POST, FakeHttpClient::Reply::With(404), 9,
         4, 1, 0},
        {"403 is never re-sent", "club/get-d", POST, FakeHttpClient::Reply::With(403, "{}"), 9, 1, 1, 0},
        {"500 is never re-sent", "club/get-e", POST, FakeHttpClient::Reply::With(500), 9, 1, 1, 0},
        {"no re-post form", "club/get-f", POST_NO_REPOST, refused, 9, 1, 1, 0},
        {"no re-get form", "club/get-g", GET_NO_REGET, refused, 9, 1, 1, 0},
        {"login is never re-sent", "public/connect", POST, refused, 9, 1, 1, 0},
        {"purchase validation is never re-sent", "shop/validate-payment", POST, refused, 9, 1, 1, 0},
        {"a read is re-sent after a lost reply", "club/get-items", POST, cut, 2, 3, 0, 1},
        // A change goes out again only while no attempt can have reached the server.
        {"a change is re-sent while no connection is made", "club/buy-items", POST, refused, 3, 4, 0, 1},
        {"a change is re-sent after a failed handshake", "club/sell-item", POST, tls, 1, 2, 0, 1},
        {"a change whose reply is lost is not re-sent", "club/buy-items", POST, cut, 1, 1, 1, 0, true},
        {"a change that timed out is not re-sent", "player/sell-player", POST, timedOut, 1, 1, 1, 0, true},
        {"a change refused, then lost", "match/run-live-orders", POST, refused, 1, 2, 1, 0, true},
        {"a change is not re-sent after the server's refusal", "tactics/set-mentality", POST,
         FakeHttpClient::Reply::With(404, R"({"error": "not_found"})"), 9, 1, 1, 0},
        {"a server error in its own words is a refusal", "club/buy-items", POST,
         FakeHttpClient::Reply::With(500, R"({"error": "broken"})"), 9, 1, 1, 0},
        // A gateway answers for a server that may have done the work.
        {"a change behind a 502", "club/buy-items", POST,
         FakeHttpClient::Reply::With(502, R"({"error": "bad gateway"})"), 9, 1, 1, 0, true},
        {"a change behind a 503", "club/hire-staff", POST,
         FakeHttpClient::Reply::With(503, "<html>busy</html>"), 9, 1, 1, 0, true},
        {"a change behind a 504", "friends/add", POST, FakeHttpClient::Reply::With(504), 9, 1, 1, 0, true},
        {"a change answered by a page", "club/sell-item", POST, FakeHttpClient::Reply::With(404, "<html/>"),
         9, 1, 1, 0, true},
        {"a read behind a 502 is re-sent", "club/get-h", POST, FakeHttpClient::Reply::With(502), 1, 2, 0, 1},
    };
    for (const auto& c : cases) {
        errors.clear();
        successes.clear();
        // Some endpoints appear in several cases, so requests of earlier cases would be added to
        // the count.
        http->ClearRequests();
        int calls = 0;
        const HttpMethod method = c.form == GET_NO_REGET ? HttpMethod::Get : HttpMethod::Post;
        // The route holds references to locals of this round, so the calls must be finished by
        // Settle before the round ends. Setting a route for the same path again gives a repeated
        // endpoint its new failure.
        http->Route(method, std::string("/api/v1/") + c.endpoint,
                    [&calls, &c, &cut](const platform::HttpRequest&) {
                        ++calls;
                        // With three failures the calls 1 to 3 fail and the fourth gets a reply,
                        // which is the last attempt allowed.
                        if (calls <= c.failures)
                            return c.failure;
                        // The refused change's second attempt reaches the server and loses its reply.
                        return std::string(c.name) == "a change refused, then lost"
                                   ? cut
                                   : FakeHttpClient::Reply::With(200, "{}");
                    });
        // The caller's reload runs only after a lost reply, once its failure is handled.
        int reloads = 0;
        // Registered before the call is made, and expected to stay untouched until the failure
        // callback has been run.
        Api().AfterLostReply([&reloads] { ++reloads; });
        switch (c.form) {
        case POST:
            Api().Post({}, c.endpoint, OnSuccess(), OnFail());
            break;
        case POST_NO_REPOST:
            Api().PostNoRepost({}, c.endpoint, OnSuccess(), OnFail());
            break;
        case GET_NO_REGET:
            Api().GetNoReget({}, c.endpoint, OnSuccess(), OnFail());
            break;
        }
        Settle();
        EXPECT_EQ(Sent(c.endpoint).size(), c.attempts) << c.name;
        EXPECT_EQ(errors.size(), c.callErrors) << c.name;
        EXPECT_EQ(successes.size(), c.successes) << c.name;
        if (!errors.empty()) {
            EXPECT_EQ(errors[0].type, ErrorType::CALL_ERROR) << c.name;
            // The count is the number of re-sends used up: four attempts give 3 and a single one
            // gives 0. The forms without re-sending show 3 after one attempt, as if their re-sends
            // were spent already.
            EXPECT_EQ(errors[0].request->count, c.form == POST ? static_cast<int>(c.attempts) - 1 : 3)
                << c.name;
            EXPECT_EQ(errors[0].request->outcomeUnknown, c.outcomeUnknown) << c.name;
        }
        // An unknown outcome alone does not trigger the reload; up to here nobody has handled the
        // failure.
        EXPECT_EQ(reloads, 0) << c.name;
        EXPECT_TRUE(failures.empty()) << c.name;
        // The failure handler's part.
        for (const auto& error : errors)
            error.request->CallOnFail(error.request->error);
        // Running CallOnFail triggers the reload once for an unknown outcome and not at all for a
        // known one.
        EXPECT_EQ(reloads, c.outcomeUnknown ? 1 : 0) << c.name;
        // CallOnFail has just added its texts here, and the next round expects the list to be
        // empty after Settle.
        failures.clear();
    }
    // The client never calls an ordinary call's failure callback itself.
    EXPECT_TRUE(failures.empty());
}

TEST_F(APICallManagerTest, CallsThatAskAreReadsAndEveryOtherCallAChange) {
    using Kind = APICallManager::CallKind;
    // The part after the slash decides, and not any occurrence of get: \"club/target-getter\"
    // contains the letters and is still a change. \"public/log-error\" shows that a public path is
    // no read by itself.
    const struct {
        const char* endpoint;
        Kind kind;
    } cases[] = {
        {"club/get-stadium", Kind::Read},          {"transfer/get", Kind::Read},
        {"transfer/search", Kind::Read},           {"tutorial/is-gift-claimed", Kind::Read},
        {"player/suggest-build", Kind::Read},      {"user/refresh", Kind::Read},
        {"club/buy-items", Kind::Change},          {"club/sell-item", Kind::Change},
        {"player/sell-player", Kind::Change},      {"match/run-live-orders", Kind::Change},
        {"tactics/set-players-pos", Kind::Change}, {"tournament/claim-ladder-reward", Kind::Change},
        {"club/target-getter", Kind::Change},      {"public/log-error", Kind::Change},
    };
    for (const auto& c : cases)
        EXPECT_EQ(APICallManager::KindOf(c.endpoint), c.kind) << c.endpoint;
}

TEST_F(APICallManagerTest, FailureTextsOfTransportAndStatus) {
    Answer(HttpMethod::Post, "club/down",
           FakeHttpClient::Reply::Failure(HttpTransportError::Refused, "Failed to connect to game.test"));
    AnswerPost("club/forbidden", 403, R"({"status": 403})");
    Api().Post({}, "club/down", nullptr, nullptr);
    Api().Post({}, "club/forbidden", nullptr, nullptr);
    Settle();
    ASSERT_EQ(errors.size(), 2u);
    // The order is reversed on purpose: the refused call is sent again until its attempts run out,
    // while the 403 ends at once and is therefore raised first.
    EXPECT_EQ(errors[1].request->error, "Failed to connect to game.test");
    // No HTTP answer came, so the code stays 0 and the error is the transport's own text. With an
    // answer the error is the status line.
    EXPECT_EQ(errors[1].request->code, 0);
    EXPECT_EQ(errors[0].request->error, "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(errors[0].request->code, 403);
    EXPECT_EQ(errors[0].request->text(), R"({"status": 403})");
}

TEST_F(APICallManagerTest, SilentCallsRaiseNothingButTellTheirCaller) {
    Answer(HttpMethod::Post, "club/get-down",
           FakeHttpClient::Reply::Failure(HttpTransportError::TimedOut, "timed out"));
    AnswerPost("club/broken", 200, "<html>oops</html>");
    // The path is a read, so its time-out is re-sent up to four attempts. The second call is a
    // change, but its status is 200 and it ends with the first answer.
    Api().PostSilent({}, "club/get-down", OnSuccess(), OnFail());
    Api().PostSilent({}, "club/broken", OnSuccess(), OnFail());
    Settle();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Sent("club/get-down").size(), 4u); // silent calls re-send too
    // Transport failure: its text; a reply that is no JSON: no attempt failed, so no text.
    EXPECT_EQ(failures, (std::vector<std::string>{"", "timed out"}));
    EXPECT_TRUE(successes.empty());
}

TEST_F(APICallManagerTest, RepliesThatAreNoJsonObjectAreParseErrors) {
    // Covers a page, valid JSON that is an array, an empty body and an object that is cut off. The
    // array shows that parsing alone is not enough: the top level has to be an object.
    for (const char* body : {"<html>oops</html>", "[1, 2]", "", "{\"cut\": "}) {
        errors.clear();
        AnswerPost("club/x", 200, body);
        Api().Post({}, "club/x", OnSuccess(), OnFail());
        Settle();
        ASSERT_EQ(errors.size(), 1u) << body;
        EXPECT_EQ(errors[0].type, ErrorType::PARSE_ERROR) << body;
        // The error keeps the exception for later messages, while the response stays unset, so no
        // half-read reply can be used.
        EXPECT_TRUE(errors[0].request->exception) << body;
        EXPECT_FALSE(errors[0].request->response) << body;
    }
    EXPECT_TRUE(successes.empty());
}

TEST_F(APICallManagerTest, AChangeAnsweredByNoJsonObjectHasAnUnknownOutcome) {
    // Both calls get the same unreadable page with status 200. The change may have been carried
    // out, so its outcome is unknown; the read can simply be asked again.
    const struct {
        const char* endpoint;
        bool unknown;
    } cases[] = {{"club/buy-items", true}, {"club/get-items", false}};
    for (const auto& c : cases) {
        errors.clear();
        AnswerPost(c.endpoint, 200, "<html>gateway</html>");
        int reloads = 0;
        Api().AfterLostReply([&reloads] { ++reloads; });
        std::vector<bool> seen;
        // Asks for the outcome from inside the callback, since the flag holds just while that
        // callback runs.
        Api().Post({}, c.endpoint, OnSuccess(),
                   [&seen](const std::string&) { seen.push_back(APICallManager::FailedOutcomeUnknown()); });
        Settle();
        ASSERT_EQ(errors.size(), 1u) << c.endpoint;
        EXPECT_EQ(errors[0].type, ErrorType::PARSE_ERROR) << c.endpoint;
        EXPECT_EQ(errors[0].request->outcomeUnknown, c.unknown) << c.endpoint;
        // The failure callback learns the outcome while it runs; the reload follows an unknown one.
        errors[0].request->CallOnFail(errors[0].request->error);
        EXPECT_EQ(seen, std::vector<bool>{c.unknown}) << c.endpoint;
        EXPECT_EQ(reloads, c.unknown ? 1 : 0) << c.endpoint;
        // The flag is back to false once the callback has returned, so a later failure does not
        // inherit it.
        EXPECT_FALSE(APICallManager::FailedOutcomeUnknown());
    }
}

TEST_F(APICallManagerTest, RepliesNestedTooDeepAreParseErrors) {
    // The success callback copies the reply, as screens do; a copy of a very deep tree would run out of
    // stack, so such a reply must never get that far.
    std::string deep = R"({"data": )";
    // The brackets are balanced, so the text is well-formed JSON and has to be turned down for its
    // depth alone.
    deep += std::string(100000, '[') + std::string(100000, ']') + "}";
    AnswerPost("club/x", 200, deep);
    Api().Post({}, "club/x", OnSuccess(), OnFail());
    Settle();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, ErrorType::PARSE_ERROR);
    EXPECT_FALSE(errors[0].request->response);
    EXPECT_TRUE(successes.empty());
}

TEST_F(APICallManagerTest, AThrowingSuccessCallbackIsASuccessError) {
    AnswerPost("club/x", 200, R"({"data": {}})");
    // The reply holds only \"data\", so at throws for the missing key. The manager must catch this
    // and report it as an error of the success step, apart from replies that cannot be parsed.
    Api().Post(
        {}, "club/x", [](const Json& reply) { reply.at("missing").get<int>(); }, OnFail());
    Settle();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, ErrorType::SUCCESS_ERROR);
    // The message names the key and the trace names the library of the exception, which is what
    // someone needs to find the failing read.
    EXPECT_NE(APICallManager::FailureMessage(errors[0].request->exception).find("missing"),
              std::string::npos);
    EXPECT_NE(APICallManager::FailureTrace(errors[0].request->exception).find("nlohmann"), std::string::npos);
}

TEST_F(APICallManagerTest, TheReplyHookSeesEveryReplyFirstAndItsLastHandlerDecides) {
    AnswerPost("club/x", 200, R"({"data": 1})");
    std::vector<std::string> seen;
    // This handler says yes to every reply, yet nothing reaches the callbacks while the second one
    // says no, so the answers are not combined with an or.
    APICallManager::OnApiData.Add([&](const Json&, Request& request) {
        seen.push_back("first " + request.apiFunction);
        return true;
    });
    bool pass = false;
    // Takes its answer from the outer variable by reference, so the test can switch from a veto to
    // a pass without adding another handler.
    APICallManager::OnApiData.Add([&](const Json& reply, Request&) {
        seen.push_back("second " + reply["data"].dump());
        return pass;
    });
    Api().Post({}, "club/x", OnSuccess(), OnFail());
    Api().PostSilent({}, "club/x", OnSuccess(), OnFail());
    Settle();
    // Both handlers see both replies in the order they were added, for the silent call as well as
    // for the ordinary one.
    EXPECT_EQ(seen, (std::vector<std::string>{"first club/x", "second 1", "first club/x", "second 1"}));
    // A vetoed reply reaches neither callback.
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(errors.empty());

    pass = true;
    Api().Post({}, "club/x", OnSuccess(), OnFail());
    Settle();
    // Only the third call gets through, as the two vetoed replies are not delivered afterwards.
    EXPECT_EQ(successes.size(), 1u);
}

// A callback that takes a view reads the reply where the reader put it: no Json document is built for it,
// while a callback that takes a Json gets the same reply as a document.
TEST_F(APICallManagerTest, AViewCallbackReadsTheReplyWithoutADocument) {
    AnswerPost("club/x", 200, R"({"data": {"level": 2, "name": "caf\u00e9"}})");
    // Set by the hook, which runs before the callback, so the callbacks can look at the request
    // whose reply they are given.
    Request* current = nullptr;
    // Takes a view as well; a hook that asked for a Json could cause the very document this test
    // expects to be missing.
    APICallManager::OnApiData.Add([&](platform::JsonValue reply, Request& request) {
        current = &request;
        return reply.is_object();
    });
    std::vector<std::string> read;
    Api().Post({}, "club/x", APICallManager::SuccessCallback([&](platform::JsonValue reply) {
                   ASSERT_NE(current, nullptr);
                   // No document may exist at this point. In the second call the same check is
                   // turned round, because a callback that takes a Json needs one.
                   EXPECT_FALSE(current->response.has_value());
                   read.push_back(reply.Find("data")->dump());
               }),
               OnFail());
    Settle();
    Api().Post({}, "club/x", APICallManager::SuccessCallback([&](const Json& reply) {
                   ASSERT_NE(current, nullptr);
                   EXPECT_TRUE(current->response.has_value());
                   read.push_back(reply["data"].dump());
               }),
               OnFail());
    Settle();
    // Both ways give the same text, with the escaped letter decoded and the keys in the same
    // order.
    EXPECT_EQ(read,
              (std::vector<std::string>{R"({"level":2,"name":"café"})", R"({"level":2,"name":"café"})"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(APICallManagerTest, AThrowingReplyHookIsASuccessError) {
    AnswerPost("club/x", 200, R"({"user": {"credits": "many"}})");
    // The credits are text where a number is asked for, so the conversion throws inside the hook.
    // The error counts as one of the success step, since the reply itself was parsed, and the
    // success callback is not run.
    APICallManager::OnApiData.Add(
        [](const Json& reply, Request&) { return reply["user"]["credits"].get<std::int64_t>() > 0; });
    Api().Post({}, "club/x", OnSuccess(), OnFail());
    Settle();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, ErrorType::SUCCESS_ERROR);
    EXPECT_TRUE(successes.empty());
}

TEST_F(APICallManagerTest, CallbacksOfAClosedScreenAreNotCalled) {
    AnswerPost("club/x", 200, R"({"data": 1})");
    Answer(HttpMethod::Post, "club/down", FakeHttpClient::Reply::Failure(HttpTransportError::Refused));
    // Stands for the screen that owns the callbacks. Passing it along ties them to its lifetime,
    // so they are dropped once it is gone.
    auto screen = std::make_shared<int>(0);
    int calls = 0;
    int overlayHidden = 0;
    struct CountingOverlay : ApiLoadingOverlay {
        int* hidden;
        explicit CountingOverlay(int* hidden) : hidden(hidden) {}
        // Counts how often the overlay is taken away, which must happen even when the callback
        // behind the call is dropped.
        void Hide() override { ++*hidden; }
    };
    ApiLoadingOverlay::Install(std::make_shared<CountingOverlay>(&overlayHidden));
    Api().Post({}, "club/x", APICallManager::SuccessCallback(screen, [&](const Json&) { ++calls; }), nullptr);
    Api().PostSilent({}, "club/down", nullptr,
                     APICallManager::FailCallback(screen, [&](const std::string&) { ++calls; }));
    // The owner goes after the calls are made and before they are answered, as when a screen is
    // closed while it waits.
    screen.reset();
    Settle();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(world.Logged("OnSuccess.Target is null"));
    // One hide for the two calls together. Were it missing, a closed screen would leave the
    // loading overlay up.
    EXPECT_EQ(overlayHidden, 1);

    // The same callbacks with their owner alive are called.
    auto alive = std::make_shared<int>(0);
    // The counter is still 0 from above, so a result of 1 shows that an owner who lives gets its
    // call.
    Api().Post({}, "club/x", APICallManager::SuccessCallback(alive, [&](const Json&) { ++calls; }), nullptr);
    Settle();
    EXPECT_EQ(calls, 1);
}

TEST_F(APICallManagerTest, RequestFormsHandTheRequestOverWithoutTheHook) {
    // The body is no JSON, and a form that parsed it would raise an error; these forms pass on the
    // request with the bytes as they came.
    Answer(HttpMethod::Get, "dna/picture", FakeHttpClient::Reply::With(200, "\x89PNG-bytes"));
    int hookCalls = 0;
    APICallManager::OnApiData.Add([&](const Json&, Request&) { return ++hookCalls > 0; });
    std::vector<std::string> texts;
    // Optional, so a callback that was not run can be told from one that got an empty picture.
    std::optional<std::vector<std::uint8_t>> picture;
    Api().Get({}, "dna/picture", APICallManager::SuccessRequestCallback([&](Request& request) {
                  texts.push_back(request.text());
              }),
              OnFail());
    Api().GetTexture({}, "dna/picture", APICallManager::SuccessRequestCallback([&](Request& request) {
                         picture = request.texture;
                     }),
                     OnFail());
    auto closed = std::make_shared<int>(0);
    // Its owner is gone before the answer arrives, so \"closed\" must not appear in the texts.
    // Unlike the ordinary form, this one logs nothing about it.
    Api().Get({}, "dna/picture",
              APICallManager::SuccessRequestCallback(closed, [&](Request&) { texts.push_back("closed"); }),
              OnFail());
    closed.reset();
    Settle();
    EXPECT_EQ(hookCalls, 0);
    EXPECT_EQ(texts, (std::vector<std::string>{"\x89PNG-bytes"}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::string(picture->begin(), picture->end()), "\x89PNG-bytes");
    // Index 1 is the GetTexture call, the second of the three; it marks its request as an image
    // download.
    EXPECT_TRUE(Sent("dna/picture")[1].request.downloadImage);
    EXPECT_FALSE(world.Logged("OnSuccess.Target is null"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(APICallManagerTest, TheProbeAnswersWhetherItsAddressIsReachable) {
    EXPECT_EQ(Api().ProbeAddress(), "https://game.test/generate_204");
    std::vector<bool> answers;
    Api().CheckInternetConnection([&](bool ok) { answers.push_back(ok); });
    Settle();
    // Replaces the answer for the probe's path, so the first check reports true and the second
    // false.
    http->Route(HttpMethod::Get, "/generate_204",
                FakeHttpClient::Reply::Failure(HttpTransportError::Refused));
    Api().CheckInternetConnection([&](bool ok) {
        answers.push_back(ok);
        // The exception must not get out of the manager: the answer was recorded before it, and
        // the test goes on to the next probe.
        throw std::runtime_error("ignored");
    });
    Settle();
    // With nobody to tell, no request is made, so the total below stays at 2 after three calls.
    Api().CheckInternetConnection(nullptr);
    Settle();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(http->RequestsTo("/generate_204").size(), 2u);
}

TEST_F(APICallManagerTest, DebugLinesShowOnlyTheStartOfALongBody) {
    Config::LoadSettings({core_test::kApi, "", "", true});
    APICallManager::DEBUG = true;
    Session().ApiToken = kToken;
    // The body is 200012 bytes long, far over the limit for a log line, while the call itself must
    // still succeed with the whole of it.
    const std::string body = R"({"data": ")" + std::string(200000, 'x') + R"("})";
    AnswerPost("club/y", 200, body);
    Api().Post({}, "club/y", OnSuccess(), OnFail());
    Settle();
    ASSERT_EQ(successes.size(), 1u);
    bool sawBody = false;
    for (const auto& line : world.Logs()) {
        // The extra 40 characters leave room for the closing note about the full size.
        EXPECT_LE(line.text.size(), APICallManager::kLongestLogLine + 40) << line.text.substr(0, 60);
        if (line.text.starts_with("[API]On Data: {\"data\": \"xxx")) {
            sawBody = true;
            // The note counts the whole line before it was cut: 15 characters around the body, one
            // space of them after it, and 200012 for the body make 200027.
            EXPECT_TRUE(line.text.ends_with(
                "... (" + std::to_string(std::string("[API]On Data:  ").size() + body.size()) +
                " bytes in all)"))
                << line.text.substr(line.text.size() - 60);
        }
    }
    // Without this the loop would also pass when no line with the body had been logged.
    EXPECT_TRUE(sawBody);
}

TEST_F(APICallManagerTest, DebugLinesNeverShowTheLoginToken) {
    Config::LoadSettings({core_test::kApi, "", "", true});
    APICallManager::DEBUG = true;
    Session().ApiToken = kToken;
    // The token can leak from two sides here: from the query of the address and from a page that
    // echoes it. The second call adds a reply with the token in a field of its own.
    Answer(HttpMethod::Get, "club/x",
           FakeHttpClient::Reply::With(500, std::string("<html><head><title>t</title></head>\n  <body>\n\n   "
                                                        "<h1>Broken</h1> echo ") +
                                                kToken + "</body></html>"));
    AnswerPost("club/y", 200, std::string(R"({"token": ")") + kToken + R"(", "data": 1})");
    Api().Get({{"q", "1"}}, "club/x", OnSuccess(), OnFail());
    Api().Post({}, "club/y", OnSuccess(), OnFail());
    Settle();
    bool sawError = false;
    for (const auto& line : world.Logs()) {
        EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
        if (line.text.starts_with("WWW Error: HTTP/1.1 500 Internal Server Error\nUrl:")) {
            sawError = true;
            EXPECT_NE(line.text.find("token=***"), std::string::npos) << line.text;
            // The page is shortened for the log: the head is replaced by a note, the tags and line
            // breaks go, and the echoed token becomes three stars.
            EXPECT_NE(line.text.find("text:[HEAD REMOVED]\nBroken echo ***"), std::string::npos) << line.text;
        }
    }
    EXPECT_TRUE(sawError);
    EXPECT_TRUE(world.Logged("WWW Error: HTTP/1.1 500 Internal Server Error\nUrl:"));
    EXPECT_TRUE(world.Logged(R"([API]On Data: {"token": "***", "data": 1} )", platform::LogLevel::Info));
    // The error count is 0 because a 500 is not sent again, so the first attempt is also the last.
    EXPECT_TRUE(world.Logged("[API]ERROR COUNT: 0  E: HTTP/1.1 500 Internal Server Error code: 500 ",
                             platform::LogLevel::Info));
}

// Before login the session holds no token, yet a call may carry one (the stored token, another
// account's): a page or reply echoing it still shows it masked.
TEST_F(APICallManagerTest, DebugLinesMaskTheTokensACallSentBeforeLogin) {
    Config::LoadSettings({core_test::kApi, "", "", true});
    APICallManager::DEBUG = true;
    // With the session's token empty, masking cannot rely on the session and has to use what the
    // calls themselves carry.
    Session().ApiToken.clear();
    const std::string stored = "stored-0000-token-secret";
    Answer(HttpMethod::Post, "public/get-x",
           FakeHttpClient::Reply::With(500, "<html><body>echo " + stored + "</body></html>"));
    AnswerPost("public/get-y", 200, R"({"data": "echo )" + stored + R"("})");
    world.ExpectLog("WWW Error:");
    // The secret goes out as disconnect_token here and as login_token in the next call, once
    // echoed by an error page and once by a good reply, so both kinds of line are covered.
    Api().Post({{"disconnect_token", stored}}, "public/get-x", OnSuccess(), OnFail());
    Api().Post({{"login_token", stored}}, "public/get-y", OnSuccess(), OnFail());
    Settle();
    bool sawError = false;
    for (const auto& line : world.Logs()) {
        EXPECT_EQ(line.text.find(stored), std::string::npos) << line.text;
        sawError = sawError || line.text.starts_with("WWW Error:");
    }
    // Makes sure the error page was really logged, as a log without it would pass the search
    // above.
    EXPECT_TRUE(sawError);
}

// The device's stored token, before the session holds it: a token-less call's reply may echo it.
TEST_F(APICallManagerTest, DebugLinesMaskTheStoredTokenInTheReplyOfATokenlessCall) {
    Config::LoadSettings({core_test::kApi, "", "", true});
    APICallManager::DEBUG = true;
    Session().ApiToken.clear();
    const std::string stored = "stored-1111-token-secret";
    // The call below carries no token at all, so this is how the secret becomes known to the
    // masking before the reply echoes it.
    SecretMask::Remember(stored);
    // The echo stands both inside the data and next to it, so masking a single place in the reply
    // would not be enough.
    AnswerPost("public/get-dna-data", 200,
               R"({"data": {"echo": ")" + stored + R"("}, "note": ")" + stored + R"("})");
    Api().Post({}, "public/get-dna-data", OnSuccess(), OnFail());
    Settle();
    // The reply must have arrived, otherwise the log would have had nothing to mask.
    ASSERT_FALSE(successes.empty());
    for (const auto& line : world.Logs())
        EXPECT_EQ(line.text.find(stored), std::string::npos) << line.text;
}

TEST_F(APICallManagerTest, ExtraComponentsRemoveOnlyThemselves) {
    auto& first = Api();
    platform::SceneObject& host = first.GetSceneObject();
    // A second manager on the same object has to give way to the first one. After one step the
    // first is still the one in use and the only one left.
    host.AddComponent<APICallManager>();
    world.Step();
    EXPECT_EQ(&Api(), &first);
    EXPECT_EQ(host.GetComponents<APICallManager>().size(), 1u);
    // The extra component must take away itself and not the object, which would pull the first
    // manager down with it.
    EXPECT_FALSE(host.BeingDestroyed());
}

} // namespace
