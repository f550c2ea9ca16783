/*
 * Sends calls through APICallManager to a server that answers as planned, and checks what the
 * client makes of the answer: which callback runs, what the overlay says, which page or modal
 * opens and how many requests the server logged. A test plans the reply first, then calls, then
 * runs frames until a callback or overlay shows that the reply was handled. Call collects the
 * outcomes in successes and failures, while screens records what the user would see. The counts
 * from the server's log tell a re-sent request from one that was sent once.
 */
#include <chrono>
#include <gtest/gtest.h>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "HttpTestSupport.h"
#include "client/AppManager.h"
#include "client/startup/LoginManager.h"
#include "platform/net/CurlHttpClient.h"
#include "shop/ShopSection.h"
#include "tests/client/ScreensTestSupport.h"

// The real game-API pipeline (client, reply checks, failure handling) over libcurl against the local game
// server, whose test routes plan the replies.
namespace {

using namespace Quorvela;
using integration::DevServerProcess;
using platform::Json;

class ApiPipelineIntegrationTest : public ::testing::Test {
protected:
    // The resources folder, with its translations, and the HTTP client are in place before the
    // screens and AppManager are created. The session's token and club come last, before the test
    // body sends its first call.
    void SetUp() override {
        ASSERT_TRUE(server.Started()) << server.StartError();
        integration::UseServer(server);
        const auto resources = testing_support::MakeResourcesFolder(world.DataFolder() / "resources");
        std::filesystem::create_directories(resources / "i18n");
        std::ofstream(resources / "i18n" / "English.json") << core_test::TestTranslations().dump();
        platform::Resources::SetFolder(resources);
        platform::HttpClient::Install(http);
        DataManager::Instance().AvailableStaff = std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
        screens.emplace();
        AppManager::Instance();
        // Starts as connected, so that the 403 test can see the flag drop to false.
        LoginManager::Instance().IsConnected = true;

        auto& session = DataManager::Instance();
        session.ApiToken = core_test::kToken;
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        session.SetClub(club);
    }
    // The resources folder is process-wide state; without this, later tests would go on using this
    // test's folder.
    void TearDown() override { platform::Resources::SetFolder(originalResources); }

    // Plans the next replies of an endpoint on the server.
    void Plan(const Json& plan) { integration::PlanAnswer(server, plan); }

    // Runs frames while the client works, until the predicate holds (false after a generous time-out).
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::seconds timeout = std::chrono::seconds(20)) {
        return integration::StepUntil(world, *http, done, timeout);
    }

    // How many requests of this method and path the server has logged.
    std::size_t Logged(const std::string& methodAndPath) const {
        // The trailing space ends the path, so a longer path that begins with the same text is not
        // counted.
        return integration::Occurrences(server.LogText(), methodAndPath + " ");
    }

    void Call(const std::string& endpoint) {
        APICallManager::Instance().Post(
            {{"club_id", "5001"}}, endpoint, [this](const Json& reply) { successes.push_back(reply); },
            [this](const std::string& text) { failures.push_back(text); });
    }

    DevServerProcess server;
    testing_support::TestWorld world;
    // Read while the fixture is constructed, before SetUp changes the folder, so it holds the
    // value that TearDown puts back.
    std::filesystem::path originalResources = platform::Resources::Folder();
    std::shared_ptr<platform::CurlHttpClient> http = std::make_shared<platform::CurlHttpClient>();
    // Optional because the screens are only created in SetUp, once the resources and the HTTP
    // client are installed.
    std::optional<core_test::Screens> screens;
    std::vector<Json> successes;
    std::vector<std::string> failures;
};

TEST_F(ApiPipelineIntegrationTest, ADeprecatedVersionStopsTheReply) {
    Plan({{"endpoint", "club/get-stadium"},
          {"json", {{"version_deprecated", true}, {"data", {{"level", 1}}}}}});
    Call("club/get-stadium");
    ASSERT_TRUE(RunUntil([&] { return screens->Overlay().has_value(); }));
    // Steps on after the overlay has appeared, so that a callback arriving late would still be
    // caught by the two empty checks below.
    world.Step(5);
    EXPECT_EQ(screens->ErrorText(), "This version is deprecated");
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(failures.empty());
}

TEST_F(ApiPipelineIntegrationTest, MaintenanceShowsTheSecretarysMessage) {
    Plan({{"endpoint", "club/get-stadium"},
          {"json", {{"backup", true}, {"backup_message", "Maintenance/Part1||Maintenance/Part2"}}}});
    Call("club/get-stadium");
    ASSERT_TRUE(RunUntil([&] { return screens->Overlay().has_value(); }));
    const auto shown = screens->Overlay();
    // The message is split at "||", each part is translated as a key, and the results are joined
    // by a line holding one space: Maintenance/Part1 becomes "First part" and Maintenance/Part2
    // becomes "Second part".
    EXPECT_EQ(shown->text, "First part\n \nSecond part");
    EXPECT_EQ(shown->staffTitle, core_test::Screens::Title(StaffType::SECRETARY));
    EXPECT_FALSE(shown->buttonShown);
    EXPECT_TRUE(successes.empty());
}

TEST_F(ApiPipelineIntegrationTest, NotEnoughCreditsOpensTheShopAndPassesTheReplyOn) {
    Plan({{"endpoint", "club/upgrade-facility"},
          {"json", {{"data", nullptr}, {"error", "not_enough_credits"}, {"user", {{"credits", 3}}}}}});
    Call("club/upgrade-facility");
    // This error still goes to the success callback, so a caller has to look at the reply's error
    // field itself.
    ASSERT_TRUE(RunUntil([&] { return !successes.empty(); }));
    EXPECT_EQ(successes[0]["error"], "not_enough_credits");
    EXPECT_EQ(core_test::Screens::Opened(),
              (std::vector<std::pair<int, std::optional<int>>>{
                  {static_cast<int>(ModalType::SHOP), static_cast<int>(ShopSection::SectionType::CREDITS)}}));
    const auto shown = screens->Overlay();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->staffTitle, core_test::Screens::Title(StaffType::FINANCIAL_DIRECTOR));
    // The balance comes from the user block of the same reply, which is applied even though data
    // is null.
    EXPECT_EQ(DataManager::Instance().Credits, 3);
}

TEST_F(ApiPipelineIntegrationTest, AwkwardValuesArriveUnchanged) {
    APICallManager::Instance().Get(
        {{"name", "a&b=c d"}}, "tutorial/finish-tutorial",
        [this](const Json& reply) { successes.push_back(reply); }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !successes.empty(); }));
    // The value holds the characters that separate fields in a query. Unescaped, "a&b=c d" would
    // arrive as the field name=a and a second field b; here it is logged as one value. The token
    // is masked in the log.
    EXPECT_NE(
        server.LogText().find("GET /api/v1/tutorial/finish-tutorial name=a&b=c d token=*** APP_VERSION=10038 "
                              "DEVICE_PLATFORM=LinuxPlayer -> 200"),
        std::string::npos)
        << server.LogText();
}

TEST_F(ApiPipelineIntegrationTest, A403GoesBackToTheConnectingPage) {
    Plan({{"endpoint", "club/get-stadium"},
          {"status", 403},
          {"json", {{"status", 403}, {"error", "bad_token"}}}});
    Call("club/get-stadium");
    ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
    // For an HTTP error the failure callback gets the status line, not the error text from the
    // JSON body.
    EXPECT_EQ(failures, std::vector<std::string>{"HTTP/1.1 403 Forbidden"});
    ASSERT_EQ(screens->switches.size(), 1u);
    EXPECT_EQ(screens->switches[0].state, PageState::CONNECTING);
    EXPECT_FALSE(LoginManager::Instance().IsConnected);
    EXPECT_FALSE(screens->Overlay());
    // The rejected POST is not repeated, and a single GET of /generate_204 goes with it.
    EXPECT_EQ(Logged("POST /api/v1/club/get-stadium"), 1u);
    EXPECT_EQ(Logged("GET /generate_204"), 1u);
}

TEST_F(ApiPipelineIntegrationTest, A500IsNotResentAndEndsInOops) {
    Plan({{"endpoint", "club/get-stadium"},
          {"status", 500},
          {"body", "<html><body>down</body></html>"},
          {"content_type", "text/html"}});
    Call("club/get-stadium");
    ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures, std::vector<std::string>{"HTTP/1.1 500 Internal Server Error"});
    EXPECT_EQ(screens->ErrorText(), "Oops\nAn error occurred when loading");
    // The server did answer, if only with an error, so the request counts as delivered and is not
    // sent again, unlike the dropped connection below.
    EXPECT_EQ(Logged("POST /api/v1/club/get-stadium"), 1u);
}

TEST_F(ApiPipelineIntegrationTest, ADroppedConnectionIsResentThreeTimesThenShown) {
    // Four planned cuts cover the first attempt and its three re-sends. With fewer, a later
    // attempt would get past the plan and might succeed.
    Plan({{"endpoint", "club/get-stadium"}, {"cut", true}, {"times", 4}});
    Call("club/get-stadium");
    ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(Logged("POST /api/v1/club/get-stadium"), 4u);
    // Only checked for being non-empty, since there is no HTTP status line here to compare with.
    EXPECT_FALSE(failures[0].empty());
    EXPECT_EQ(screens->ErrorText(), "Oops\nAn error occurred when loading");
    EXPECT_TRUE(successes.empty());
}

// A connection closed without an answer, after an earlier call has left one open for reuse: each
// attempt reaches the server once, so the re-send rule's count is what the server sees.
TEST_F(ApiPipelineIntegrationTest, EveryAttemptReachesTheServerOnce) {
    // The flag chooses between Post, which re-sends, and PostNoRepost, which does not. Arrivals
    // follow from it: 1 + 3 re-sends = 4 against a single request.
    const struct {
        const char* endpoint;
        bool resent;
        std::size_t arrivals;
    } cases[] = {
        {"shop/get-skus", true, 4},
        {"shop/validate-payment", false, 1},
    };
    for (const auto& c : cases) {
        // Without clearing, the entries left by the first case would end the second case's waits
        // at once.
        successes.clear();
        failures.clear();
        // This successful call comes first so that a connection is open when the dropped request
        // goes out.
        Plan({{"endpoint", "club/get-stadium"}, {"json", {{"data", {{"level", 1}}}, {"error", nullptr}}}});
        Call("club/get-stadium");
        ASSERT_TRUE(RunUntil([&] { return !successes.empty(); }));
        // A times value of 0 does not run out after one answer: all four attempts of the first
        // case are dropped by this one plan.
        Plan({{"endpoint", c.endpoint}, {"drop", true}, {"times", 0}});
        if (c.resent)
            Call(c.endpoint);
        else
            APICallManager::Instance().PostNoRepost(
                {{"club_id", "5001"}}, c.endpoint, [this](const Json& reply) { successes.push_back(reply); },
                [this](const std::string& text) { failures.push_back(text); });
        ASSERT_TRUE(RunUntil([&] { return !failures.empty(); })) << c.endpoint;
        // The log keeps growing over both cases, but they use different endpoints, so their counts
        // do not mix.
        EXPECT_EQ(Logged("POST /api/v1/" + std::string(c.endpoint)), c.arrivals) << c.endpoint;
        // Closes this case's error overlay before the next case begins.
        screens->CloseOverlay(world);
    }
}

TEST_F(ApiPipelineIntegrationTest, AReplyThatIsNoJsonIsReportedToTheErrorLog) {
    Plan({{"endpoint", "club/get-stadium"}, {"body", "<html>broken</html>"}});
    APICallManager::Instance().Post({}, "club/get-stadium", nullptr, nullptr);
    // The call has no callbacks, so the report to the server and the overlay are the only signs to
    // wait for. Both are required because either may come first.
    ASSERT_TRUE(RunUntil(
        [&] { return Logged("POST /api/v1/public/log-error") == 1 && screens->Overlay().has_value(); }));
    const std::vector<std::string> errors{screens->ErrorText()};
    const std::size_t idAt = errors[0].find("E ID: ");
    ASSERT_NE(idAt, std::string::npos) << errors[0];
    // "E ID: " is 6 characters long, so the id starts at idAt + 6; a UUID in text form has 36
    // characters. The same id must appear in the report, which ties the message on screen to the
    // log entry.
    const std::string id = errors[0].substr(idAt + 6, 36);
    const std::string log = server.LogText();
    // The wait above has already seen this request, so the search finds it. Cutting at the line
    // end keeps the checks from matching fields of another request.
    const auto report = log.substr(log.find("POST /api/v1/public/log-error"));
    const auto line = report.substr(0, report.find('\n'));
    EXPECT_NE(line.find("uuid=" + id), std::string::npos) << line;
    EXPECT_NE(line.find("data=<html>broken</html> type=PARSE_ERROR"), std::string::npos) << line;
    EXPECT_NE(line.find("user_id=0 club_id=5001 token=*** APP_VERSION=10038"), std::string::npos) << line;
    EXPECT_NE(line.find("-> 200"), std::string::npos) << line;
}

} // namespace
