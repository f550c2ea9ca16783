/*
 * Drives API calls against a fake HTTP client and checks what a failed one leads to: the text on
 * screen, a report to the error log, the caller's failure callback and the wait before a re-login.
 * A test sets up a session, scripts the reply for a path, makes the call, lets the simulated world
 * settle and then reads the screen and the recorded requests. AppManager, LoginManager and
 * DeviceInfo are reached through static accessors, so state left by one call is still there for
 * the next unless the test resets it.
 */
#include "client/AppManager.h"
#include "client/startup/LoginManager.h"
#include "core/DateAndTimeHelper.h"
#include "platform/engine/DeviceInfo.h"
#include "tests/client/ScreensTestSupport.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using core_test::kToken;
using platform::DeviceInfo;
using platform::FakeHttpClient;
using platform::HttpMethod;
using platform::HttpTransportError;
using platform::Json;

namespace {

// Both texts are compared whole with the error text, so a popup with anything appended, such as an
// error id, would not match.
const std::string kOops = "Oops\nAn error occurred when loading";
const std::string kNoConnection = "No connection\nThis game requires a connection";

struct AppManagerFailureTest : core_test::ScreensTest {
    // The instance is fetched for its side effect alone. The log endpoint gets a parsable reply by
    // default; a test that needs the report itself to fail answers the same path again.
    AppManagerFailureTest() {
        AppManager::Instance();
        AnswerPost("public/log-error", 200, "{}");
    }

    // The list grows until the requests are cleared, so a test with two failing calls and no
    // clearing in between expects two entries.
    std::vector<FakeHttpClient::Recorded> ErrorReports() const { return Sent("public/log-error"); }
};

// Every row of the failure table: what the user sees, whether the error log gets a report, and whether
// the caller's failure callback runs (with which text).
TEST_F(AppManagerFailureTest, FailureTable) {
    enum class Sees { NOTHING, OOPS, NO_CONNECTION, SORRY, CONNECTING_PAGE };
    const auto refused = FakeHttpClient::Reply::Failure(HttpTransportError::Refused, "Connection refused");
    const struct {
        const char* name;
        FakeHttpClient::Reply reply;
        bool online;
        // Independent of the reachability flag: a device can claim a network while the probe
        // request to /generate_204 is refused, and that must count as no connection.
        bool probeAnswers;
        bool silent;
        bool withFailureCallback;
        Sees sees;
        bool reported;
        bool probed;
        // An empty string is not the same as nothing: "" means the callback runs once with empty
        // text, as it does for replies that are not JSON.
        std::optional<std::string> failureText; // nothing: the callback is not called
    } cases[] = {
        {"transport failure, offline", refused, false, true, false, true, Sees::NO_CONNECTION, false, false,
         "Connection refused"},
        {"transport failure, online, probe fails", refused, true, false, false, true, Sees::NO_CONNECTION,
         false, true, "Connection refused"},
        {"403 with status 403", FakeHttpClient::Reply::With(403, R"({"status": 403, "error": "forbidden"})"),
         true, true, false, true, Sees::CONNECTING_PAGE, false, true, "HTTP/1.1 403 Forbidden"},
        {"403 with status \"403\"", FakeHttpClient::Reply::With(403, R"({"status": "403"})"), true, true,
         false, true, Sees::CONNECTING_PAGE, false, true, "HTTP/1.1 403 Forbidden"},
        {"403 without status", FakeHttpClient::Reply::With(403, "<html>no</html>"), true, true, false, true,
         Sees::OOPS, false, true, "HTTP/1.1 403 Forbidden"},
        {"500, online", FakeHttpClient::Reply::With(500, R"({"status": 500})"), true, true, false, true,
         Sees::OOPS, false, true, "HTTP/1.1 500 Internal Server Error"},
        {"transport failure, online, no failure callback", refused, true, true, false, false, Sees::OOPS,
         false, true, std::nullopt},
        {"no JSON, online, with failure callback", FakeHttpClient::Reply::With(200, "<html>"), true, true,
         false, true, Sees::NOTHING, true, false, ""},
        {"no JSON, online, without failure callback", FakeHttpClient::Reply::With(200, "<html>"), true, true,
         false, false, Sees::SORRY, true, false, std::nullopt},
        {"no JSON, offline", FakeHttpClient::Reply::With(200, "<html>"), false, true, false, true,
         Sees::NO_CONNECTION, false, false, ""},
        {"silent transport failure", refused, true, true, true, true, Sees::NOTHING, false, false,
         "Connection refused"},
        {"silent, no JSON", FakeHttpClient::Reply::With(200, "<html>"), true, true, true, true, Sees::NOTHING,
         false, false, ""},
    };
    LogIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The login is shared by all rows, so what the previous row left behind is cleared here.
        // Without it an old popup or page switch would be taken for this row's result, and the
        // request counts would add up.
        screens->CloseOverlay(world);
        screens->switches.clear();
        // A row that ends on the connecting page leaves this false, which would fail the check in
        // the Oops row that follows.
        LoginManager::Instance().IsConnected = true;
        http->ClearRequests();
        DeviceInfo::SetInternetReachability(c.online ? DeviceInfo::Reachability::ViaLocalAreaNetwork
                                                     : DeviceInfo::Reachability::NotReachable);
        http->Route(HttpMethod::Get, "/generate_204",
                    c.probeAnswers ? FakeHttpClient::Reply::With(204)
                                   : FakeHttpClient::Reply::Failure(HttpTransportError::Refused));
        Answer(HttpMethod::Post, "club/get-stadium", c.reply);
        std::vector<std::string> failures;
        APICallManager::FailCallback onFail;
        // Otherwise the callback stays empty, and that empty callback is what the rows without one
        // pass on.
        if (c.withFailureCallback)
            onFail = [&failures](const std::string& text) { failures.push_back(text); };
        if (c.silent)
            Api().PostSilent({}, "club/get-stadium", nullptr, onFail);
        else
            Api().Post({}, "club/get-stadium", nullptr, onFail);
        Settle();

        const std::string error = screens->ErrorText();
        EXPECT_FALSE(screens->layers.feedback->staffModalObject->ActiveSelf()); // no staff messages
        // Exactly one outcome is checked per row. Two of them expect no overlay, and the page
        // switches tell them apart: none for NOTHING, one for CONNECTING_PAGE.
        switch (c.sees) {
        case Sees::NOTHING:
            EXPECT_FALSE(screens->Overlay());
            EXPECT_TRUE(screens->switches.empty());
            break;
        case Sees::OOPS:
            EXPECT_EQ(error, kOops);
            break;
        case Sees::NO_CONNECTION:
            EXPECT_EQ(error, kNoConnection);
            break;
        case Sees::SORRY:
            // Just the beginning is compared, because the id and time that follow differ from call
            // to call.
            EXPECT_TRUE(error.starts_with("Sorry\nAn error occurred when loading\n\n<size=18>E ID: "))
                << error;
            break;
        case Sees::CONNECTING_PAGE:
            EXPECT_FALSE(screens->Overlay());
            // An assertion rather than an expectation, since the next lines index the first
            // element. When it fails the whole test ends and the remaining rows do not run.
            ASSERT_EQ(screens->switches.size(), 1u);
            EXPECT_EQ(screens->switches[0].state, PageState::CONNECTING);
            EXPECT_FALSE(screens->switches[0].addHistory);
            EXPECT_EQ(screens->switches[0].startAtSlide, 0);
            EXPECT_FALSE(LoginManager::Instance().IsConnected);
            break;
        }
        if (c.sees != Sees::CONNECTING_PAGE) {
            EXPECT_TRUE(LoginManager::Instance().IsConnected);
        }
        EXPECT_EQ(ErrorReports().size(), c.reported ? 1u : 0u);
        if (c.failureText) {
            // Comparing the whole list also proves that the callback ran once, not twice.
            EXPECT_EQ(failures, std::vector<std::string>{*c.failureText});
        } else {
            EXPECT_TRUE(failures.empty());
        }
        EXPECT_EQ(http->RequestsTo("/generate_204").size(), c.probed ? 1u : 0u);
    }
}

// The wait doubles with each refusal and stops at 30 seconds: 1, 2, 4, 8, 16, then 30 where
// doubling would give 32.
TEST_F(AppManagerFailureTest, RepeatedRefusalsOfTheSessionSpaceOutTheReLogins) {
    LogIn();
    http->Route(HttpMethod::Get, "/generate_204", FakeHttpClient::Reply::With(204));
    AnswerPost("club/get-stadium", 403, R"({"status": "403"})");
    std::vector<double> waits;
    for (int i = 0; i < 7; ++i) {
        // Stands in for a successful re-login. Setting it must not start the wait over at 1, or
        // the list below would hold seven ones.
        LoginManager::Instance().IsConnected = true;
        Api().Post({}, "club/get-stadium", nullptr, nullptr);
        Settle();
        EXPECT_FALSE(LoginManager::Instance().IsConnected);
        waits.push_back(LoginManager::Instance().ReloginWaitSeconds);
        // The connecting page waits that long, logs in, and the next call is refused straight away.
        world.Advance(waits.back());
    }
    EXPECT_EQ(waits, (std::vector<double>{1, 2, 4, 8, 16, 30, 30}));
}

TEST_F(AppManagerFailureTest, TheSorryPopupShowsTheReportedErrorId) {
    LogIn();
    AnswerPost("club/get-stadium", 200, "not json");
    // Put up by hand so that the last check can prove the failure takes it down again, once half a
    // second has passed.
    PageManager::ShowLoadingOverlay();
    Api().Post({}, "club/get-stadium", nullptr, nullptr);
    Settle();
    const std::vector<std::string> errors{screens->ErrorText()};
    const std::string prefix = "Sorry\nAn error occurred when loading\n\n<size=18>E ID: ";
    ASSERT_TRUE(errors[0].starts_with(prefix)) << errors[0];
    ASSERT_TRUE(errors[0].ends_with("</size>")) << errors[0];
    // 36 is the length of a UUID in text form: 32 hex digits and 4 hyphens.
    const std::string id = errors[0].substr(prefix.size(), 36);
    const std::string rest = errors[0].substr(prefix.size() + 36);
    ASSERT_TRUE(rest.starts_with("\nT: ")) << errors[0];
    // Cuts off the 4 characters of "\nT: " in front and the 7 of "</size>" behind, so a rest of 30
    // characters leaves a time of 19.
    const std::string time = rest.substr(4, rest.size() - 4 - 7);
    auto reports = ErrorReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(FieldOf(reports[0], "uuid"), id);
    EXPECT_EQ(FieldOf(reports[0], "time_utc"), time);
    // The expected value comes from the simulated clock, so it has to be read before the clock is
    // advanced below.
    EXPECT_EQ(time, DateAndTimeHelper::UtcTimeToText(world.Clock().UtcNow()));
    world.Advance(0.5);
    EXPECT_FALSE(screens->LoadingShown());
}

TEST_F(AppManagerFailureTest, TheErrorReportCarriesNoTokenAndOnlyAllowedHeaders) {
    LogIn(100001, 5001);
    // The body is not JSON, which triggers the report, and it repeats the session token, which
    // must arrive there as ***.
    FakeHttpClient::Reply broken =
        FakeHttpClient::Reply::With(200, std::string("oops, your token is ") + kToken);
    // Two of the four headers may reach the report. The lower-case content-type comes out as
    // Content-Type, while the cookie and the authorization are dropped.
    broken.headers = {{"content-type", "text/html"},
                      {"Set-Cookie", "session=secret"},
                      {"X-Request-Id", "r-1"},
                      {"Authorization", "Bearer x"}};
    Answer(HttpMethod::Get, "club/get-stadium", broken);
    Api().Get({{"page", "2"}}, "club/get-stadium", APICallManager::SuccessCallback{},
              [](const std::string&) {});
    Settle();

    auto reports = ErrorReports();
    ASSERT_EQ(reports.size(), 1u);
    const auto& report = reports[0];
    EXPECT_EQ(report.request.method, HttpMethod::Post);
    // The names are compared as a list, so a field that is added, missing or moved fails the test.
    EXPECT_EQ(core_test::PipelineTest::FieldNames(report),
              (std::vector<std::string>{"url", "uuid", "time_utc", "stack", "error_message", "data", "type",
                                        "headers", "code", "user_id", "club_id", "token", "APP_VERSION",
                                        "DEVICE_PLATFORM"}));
    // The GET field and two of the common fields appear in the reported URL, but the token does
    // not.
    EXPECT_EQ(
        FieldOf(report, "url"),
        "https://game.test/api/v1/club/get-stadium?page=2&APP_VERSION=10038&DEVICE_PLATFORM=LinuxPlayer");
    EXPECT_EQ(FieldOf(report, "data"), "oops, your token is ***");
    EXPECT_EQ(FieldOf(report, "type"), "PARSE_ERROR");
    // The field holds JSON text, so it is parsed first and its spacing does not matter.
    EXPECT_EQ(Json::parse(FieldOf(report, "headers")),
              Json({{"Content-Type", "text/html"}, {"X-Request-Id", "r-1"}}));
    EXPECT_EQ(FieldOf(report, "code"), "200");
    EXPECT_EQ(FieldOf(report, "user_id"), "100001");
    EXPECT_EQ(FieldOf(report, "club_id"), "5001");
    EXPECT_NE(FieldOf(report, "error_message").find("parse"), std::string::npos);
    // The only token in the report is the common field that authenticates the request.
    EXPECT_EQ(FieldOf(report, "token"), kToken);
    // Covers the fields not compared by value above, such as stack, so a token leaking through any
    // field but its own is caught.
    for (const auto& [key, value] : report.request.fields)
        if (key != "token") {
            EXPECT_EQ(value.find(kToken), std::string::npos) << key;
        }
}

// The reply parses, but the success callback throws. The exception must not escape the pipeline:
// its message becomes error_message, and the stack field puts the exception type in front of it.
TEST_F(AppManagerFailureTest, ACallbackFailureIsReportedWithItsMessage) {
    LogIn();
    AnswerPost("club/get-stadium", 200, R"({"data": {}})");
    Api().Post(
        {}, "club/get-stadium", [](const Json&) { throw std::runtime_error("no stadium here"); },
        [](const std::string&) {});
    Settle();
    auto reports = ErrorReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(FieldOf(reports[0], "type"), "SUCCESS_ERROR");
    EXPECT_EQ(FieldOf(reports[0], "error_message"), "no stadium here");
    EXPECT_EQ(FieldOf(reports[0], "stack"), "std::runtime_error: no stadium here");
    EXPECT_EQ(FieldOf(reports[0], "data"), R"({"data": {}})");
    EXPECT_FALSE(screens->Overlay());
}

TEST_F(AppManagerFailureTest, BeforeTheClubIsLoadedNothingIsReported) {
    // Sets the token without the full login, so calls can be made while no club is loaded. The
    // user still sees an error, but neither the automatic report nor a direct one is sent.
    Session().ApiToken = kToken;
    AnswerPost("club/get-stadium", 200, "not json");
    Api().Post({}, "club/get-stadium", nullptr, nullptr);
    Settle();
    EXPECT_FALSE(screens->ErrorText().empty());
    EXPECT_TRUE(ErrorReports().empty());
    AppManager::Instance().SendErrorLogSimple("live_match_stalled", 7, "x");
    Settle();
    EXPECT_TRUE(ErrorReports().empty());
}

// Each failed call yields one report even when the log endpoint fails too, first with an
// unparsable reply and then with a 500. If a failed report were itself reported, the counts would
// exceed 1 and 2.
TEST_F(AppManagerFailureTest, AFailingReportIsNeitherShownNorReportedAgain) {
    LogIn();
    AnswerPost("club/get-stadium", 200, "not json");
    AnswerPost("public/log-error", 200, "also not json");
    Api().Post({}, "club/get-stadium", nullptr, [](const std::string&) {});
    Settle();
    EXPECT_EQ(ErrorReports().size(), 1u);
    EXPECT_FALSE(screens->Overlay());

    AnswerPost("public/log-error", 500, "");
    Api().Post({}, "club/get-stadium", nullptr, [](const std::string&) {});
    Settle();
    EXPECT_EQ(ErrorReports().size(), 2u);
    EXPECT_FALSE(screens->Overlay());
}

TEST_F(AppManagerFailureTest, SimpleReportsAndMissingCharacters) {
    LogIn(42, 7);
    AnswerPost("public/log-error", 200, "{}");
    AnswerPost("public/log-char-error", 200, "{}");
    AppManager::Instance().SendErrorLogSimple("live_match_stalled", "minute", 12, 1.5, true);
    AppManager::Instance().TMPFallbackFailReport(0x1F600);
    Settle();
    auto reports = ErrorReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(core_test::PipelineTest::FieldNames(reports[0]),
              (std::vector<std::string>{"type", "user_id", "club_id", "error_message", "token", "APP_VERSION",
                                        "DEVICE_PLATFORM"}));
    EXPECT_EQ(FieldOf(reports[0], "type"), "live_match_stalled");
    EXPECT_EQ(FieldOf(reports[0], "user_id"), "42");
    EXPECT_EQ(FieldOf(reports[0], "club_id"), "7");
    // Each argument is turned into text and followed by a space, including the last, hence the
    // trailing one.
    EXPECT_EQ(FieldOf(reports[0], "error_message"), "minute 12 1.5 true ");
    auto characters = Sent("public/log-char-error");
    ASSERT_EQ(characters.size(), 1u);
    // The code point is sent in decimal: 0x1F600 is 65536 + 61440 + 1536 = 128512.
    EXPECT_EQ(FieldOf(characters[0], "unicode"), "128512");
    EXPECT_TRUE(
        world.Logged("Error: SearchFallbackForSprite No fallback found, return null. unicode: 128512"));
}

TEST_F(AppManagerFailureTest, AFailureCallbackOfAClosedScreenIsNotCalled) {
    LogIn();
    Answer(HttpMethod::Post, "club/get-stadium", FakeHttpClient::Reply::Failure(HttpTransportError::Refused));
    // Serves as the lifetime of a screen; the callback is tied to it and must not run once it is
    // gone.
    auto screen = std::make_shared<int>(0);
    int calls = 0;
    Api().Post({}, "club/get-stadium", nullptr,
               APICallManager::FailCallback(screen, [&](const std::string&) { ++calls; }));
    // The request has to start while the screen is alive, so that the owner disappears in the
    // middle of the call.
    world.Step(); // the first attempt is under way
    screen.reset();
    Settle();
    EXPECT_EQ(calls, 0);
    // Dropping the callback does not drop the popup, which belongs to the app and not to the
    // closed screen.
    EXPECT_EQ(screens->ErrorText(), kOops);
}

} // namespace
