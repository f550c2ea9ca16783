#include "client/AppManager.h"
#include "client/startup/LoginManager.h"
#include "core/Alerts.h"
#include "session/TutorialManager.h"
#include "tests/core/PipelineTestSupport.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using platform::Json;

namespace {

struct AppManagerReplyChecksTest : core_test::PipelineTest {
    AppManagerReplyChecksTest() {
        AppManager::Instance();
        AnswerPost("tutorial/finish-tutorial", 200, "{}");
        LoginManager::Instance().OnConnectFail = [this](const std::string& text) {
            loginFailures.push_back(text);
        };
    }
    // What the login flow was told failed, in order.
    std::vector<std::string> loginFailures;

    bool Check(const Json& reply, const std::string& path = "club/get-stadium") {
        auto request = Api().createRequest(APICallManager::Method::POST, path, platform::HttpFields{},
                                           std::nullopt, std::nullopt, nullptr, nullptr, false);
        return AppManager::Instance().OnApiCallData(reply, *request);
    }
    const core_test::FakeFeedback::Shown& OnlyShown() {
        EXPECT_EQ(feedback->shown.size(), 1u);
        static core_test::FakeFeedback::Shown none;
        return feedback->shown.empty() ? none : feedback->shown.front();
    }
};

TEST_F(AppManagerReplyChecksTest, ADeprecatedVersionStopsEverythingElse) {
    Session().Credits = 5;
    EXPECT_FALSE(Check(Json::parse(R"({"version_deprecated": true, "backup": true, "message": "hi",
                                        "user": {"credits": 9}})")));
    EXPECT_EQ(feedback->Errors(), (std::vector<std::string>{"This version is deprecated"}));
    EXPECT_EQ(feedback->shown.size(), 1u);
    EXPECT_EQ(pages->overlayHidden, 1);
    EXPECT_EQ(Session().Credits, 5);
    // JSON null counts as absent.
    EXPECT_TRUE(Check(Json::parse(R"({"version_deprecated": null, "backup": null})")));
}

TEST_F(AppManagerReplyChecksTest, MaintenanceMessages) {
    const struct {
        const char* backupMessage; // JSON text of "backup_message", or null for none
        const char* shown;
    } cases[] = {
        {nullptr, "Down for maintenance"},
        {R"("Maintenance/Part1")", "First part"},
        {R"("Maintenance/Part1||Maintenance/Part2")", "First part\n \nSecond part"},
        {R"("|Maintenance/Part1|||Maintenance/Part2|")", "First part\n \nSecond part"},
        {R"("Maintenance/Untranslated")", "Down for maintenance"},
        {R"("")", "Down for maintenance"},
        {R"("||")", "||"},
        {"null", "Down for maintenance"},
    };
    for (const auto& c : cases) {
        feedback->shown.clear();
        feedback->buttonToggles.clear();
        Json reply = {
            {"backup", 1}, {"user", {{"credits", 77}}}, {"message", "ignored"}, {"error", "not_enough_cash"}};
        if (c.backupMessage)
            reply["backup_message"] = Json::parse(c.backupMessage);
        EXPECT_FALSE(Check(reply)) << c.shown;
        const auto& shown = OnlyShown();
        EXPECT_EQ(shown.text, c.shown);
        EXPECT_FALSE(shown.error);
        EXPECT_EQ(shown.button, "Okay");
        EXPECT_EQ(shown.staff, StaffType::SECRETARY);
        EXPECT_EQ(feedback->buttonToggles, std::vector<bool>{false});
    }
    // Nothing after the maintenance check ran.
    EXPECT_EQ(Session().Credits, 0);
    EXPECT_TRUE(modals->opened.empty());
    EXPECT_TRUE(loginFailures.empty());
}

TEST_F(AppManagerReplyChecksTest, MaintenanceDuringLoginTellsTheLogin) {
    EXPECT_FALSE(Check(Json{{"backup", true}}, "public/connect"));
    EXPECT_EQ(loginFailures, std::vector<std::string>{"backup"});
    EXPECT_FALSE(Check(Json{{"backup", true}}, "public/create-club"));
    EXPECT_EQ(loginFailures.size(), 1u);
}

TEST_F(AppManagerReplyChecksTest, ErrorKeys) {
    const std::string creditsText = "We lack the credits";
    struct Case {
        const char* error;
        std::optional<int> shopOpen;
        std::vector<std::pair<int, std::optional<int>>> opened;
        int cardsHidden;
        std::vector<std::string> texts;
    };
    const std::pair<int, std::optional<int>> shop{ModalServices::SHOP, ModalServices::SHOP_SECTION_CREDITS};
    const Case cases[] = {
        {"not_enough_credits", std::nullopt, {shop}, 0, {creditsText}},
        {"not_enough_credits", 10, {shop}, 0, {creditsText}},
        {"not_enough_credits", ModalServices::SHOP, {}, 0, {creditsText}},
        {"not_enough_cash", ModalServices::SHOP, {shop}, 0, {creditsText}},
        {"transfer_not_found", std::nullopt, {}, 1, {"An error occurred when loading"}},
        {"tut_mismatch", std::nullopt, {}, 0, {}},
        {"some_other_error", std::nullopt, {}, 0, {}},
    };
    for (const auto& c : cases) {
        feedback->shown.clear();
        modals->opened.clear();
        modals->cardsHidden = 0;
        modals->current = c.shopOpen;
        EXPECT_TRUE(Check(Json{{"error", c.error}, {"data", nullptr}})) << c.error;
        EXPECT_EQ(modals->opened, c.opened) << c.error;
        EXPECT_EQ(modals->cardsHidden, c.cardsHidden) << c.error;
        std::vector<std::string> texts;
        for (const auto& shown : feedback->shown) {
            texts.push_back(shown.text);
            EXPECT_EQ(shown.staff, StaffType::FINANCIAL_DIRECTOR) << c.error;
        }
        EXPECT_EQ(texts, c.texts) << c.error;
    }
    // Outside a tutorial "tut_mismatch" changes nothing.
    EXPECT_TRUE(pages->switches.empty());
    Settle();
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(AppManagerReplyChecksTest, AMissingTransferReopensTheMarketAndRepeatsItsSearch) {
    EXPECT_TRUE(Check(Json{{"error", "transfer_not_found"}}));
    const auto& shown = OnlyShown();
    EXPECT_EQ(shown.button, "Refresh");
    EXPECT_EQ(shown.redirect, PageState::PLAYERS_TRANSFER_MARKET);
    EXPECT_EQ(shown.opts, (PageOptionEntries{{"run_search_again", "true"}}));
    feedback->shown.clear();
    AppManager::Instance().TestTransferError();
    EXPECT_EQ(OnlyShown().redirect, PageState::PLAYERS_TRANSFER_MARKET);
    EXPECT_EQ(modals->cardsHidden, 1);
}

TEST_F(AppManagerReplyChecksTest, ATutorialMismatchEndsARunningTutorial) {
    TutorialManager::Initialize(TutorialState::WELCOME_DNA_MESSAGE);
    EXPECT_TRUE(Check(Json{{"error", "tut_mismatch"}}));
    EXPECT_FALSE(TutorialManager::TutorialInProgress);
    ASSERT_EQ(pages->switches.size(), 1u);
    EXPECT_EQ(pages->switches[0].state, PageState::MANAGER_HUB);
    EXPECT_TRUE(pages->switches[0].addHistory);
    Settle();
    EXPECT_EQ(Sent("tutorial/finish-tutorial").size(), 1u);
}

TEST_F(AppManagerReplyChecksTest, TheUserBlock) {
    Alerts::ForcedAlertAdd(Alerts::AlertType::LEAGUE);
    int updates = 0;
    Alerts::OnAlertsUpdated.Add([&] { ++updates; });

    EXPECT_TRUE(Check(Json::parse(R"({"user": {"credits": 5000000000, "notifications": {
        "live_matches": [{"match_id": 5}, {"match_id": 6}], "menu": {"inbox": 2}}}})")));
    EXPECT_EQ(Session().Credits, 5000000000LL);
    EXPECT_EQ(pages->creditsUpdated, 1);
    ASSERT_TRUE(Session().LiveMatches);
    EXPECT_EQ(Session().LiveMatches->size(), 2u);
    EXPECT_TRUE(Alerts::AlertIsActive(Alerts::AlertType::INBOX));
    EXPECT_EQ(updates, 1);

    // Notifications without live matches or menu.
    EXPECT_TRUE(Check(Json::parse(R"({"user": {"notifications": {}}})")));
    EXPECT_FALSE(Session().LiveMatches);
    EXPECT_EQ(Alerts::currentAlerts, std::vector<Alerts::AlertType>{Alerts::AlertType::LEAGUE});
    EXPECT_EQ(updates, 2);

    // Credits without notifications: the live matches are cleared, only forced alerts remain.
    Check(Json::parse(R"({"user": {"notifications": {"live_matches": [{}], "menu": {"inbox": 1}}}})"));
    EXPECT_TRUE(Check(Json::parse(R"({"user": {"credits": 12}})")));
    EXPECT_EQ(Session().Credits, 12);
    EXPECT_EQ(pages->creditsUpdated, 2);
    EXPECT_FALSE(Session().LiveMatches);
    EXPECT_EQ(Alerts::currentAlerts, std::vector<Alerts::AlertType>{Alerts::AlertType::LEAGUE});

    // No user block: nothing changes.
    Check(Json::parse(R"({"user": {"notifications": {"live_matches": [{}], "menu": {"inbox": 1}}}})"));
    const int before = updates;
    EXPECT_TRUE(Check(Json::parse(R"({"data": {"credits": 99}, "user": null})")));
    EXPECT_EQ(Session().Credits, 12);
    EXPECT_TRUE(Session().LiveMatches);
    EXPECT_TRUE(Alerts::AlertIsActive(Alerts::AlertType::INBOX));
    EXPECT_EQ(updates, before);
}

TEST_F(AppManagerReplyChecksTest, CreditsThatAreNoNumberFailTheCall) {
    AnswerPost("club/x", 200, R"({"user": {"credits": "lots"}, "data": 1})");
    std::vector<APICallManager::ErrorType> errors;
    APICallManager::OnApiError.Add([&](APICallManager::ErrorType type, auto) { errors.push_back(type); });
    int successes = 0;
    Api().Post(
        {}, "club/x", [&](const Json&) { ++successes; }, nullptr);
    Settle();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(errors, std::vector<APICallManager::ErrorType>{APICallManager::ErrorType::SUCCESS_ERROR});
}

TEST_F(AppManagerReplyChecksTest, StaffMessages) {
    const struct {
        const char* message;
        const char* text;
        StaffType staff;
        const char* button;
    } cases[] = {
        {R"("Staff/Custom")", "Staff/Custom", StaffType::SECRETARY, "Okay"},
        {R"(42)", "42", StaffType::SECRETARY, "Okay"},
        {R"({"message": "Staff/Custom", "personnel_type": 3, "button": "Buttons/Custom"})",
         "A custom message", StaffType::FINANCIAL_DIRECTOR, "Custom button"},
        {R"({"message": "Staff/Custom", "message_eng": "Plain"})", "A custom message", StaffType::SECRETARY,
         "Okay"},
        {R"({"message_eng": "Plain English", "button": "Buttons/Untranslated"})", "Plain English",
         StaffType::SECRETARY, "Okay"},
        {R"({"message": null, "personnel_type": null})", "", StaffType::SECRETARY, "Okay"},
        {R"({})", "", StaffType::SECRETARY, "Okay"},
    };
    for (const auto& c : cases) {
        feedback->shown.clear();
        EXPECT_TRUE(Check(Json{{"message", Json::parse(c.message)}})) << c.message;
        const auto& shown = OnlyShown();
        EXPECT_EQ(shown.text, c.text) << c.message;
        EXPECT_EQ(shown.staff, c.staff) << c.message;
        EXPECT_EQ(shown.button, c.button) << c.message;
    }
}

TEST_F(AppManagerReplyChecksTest, AnErrorAndAMessageShareTheOverlayInOrder) {
    EXPECT_TRUE(Check(
        Json{{"error", "not_enough_credits"}, {"message", "Staff/Custom"}, {"user", {{"credits", 3}}}}));
    ASSERT_EQ(feedback->shown.size(), 2u);
    EXPECT_EQ(feedback->shown[0].text, "We lack the credits");
    EXPECT_EQ(feedback->shown[1].text, "Staff/Custom");
    EXPECT_EQ(Session().Credits, 3);
}

TEST_F(AppManagerReplyChecksTest, ThroughTheClient) {
    AnswerPost("club/stopped", 200, R"({"backup": true})");
    AnswerPost("club/message", 200, R"({"message": "Staff/Custom"})");
    int successes = 0;
    int failures = 0;
    Api().Post(
        {}, "club/stopped", [&](const Json&) { ++successes; }, [&](const std::string&) { ++failures; });
    Settle();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 0);
    // A silent call's reply passes the same checks.
    feedback->shown.clear();
    Api().PostSilent(
        {}, "club/message", [&](const Json&) { ++successes; }, nullptr);
    Settle();
    EXPECT_EQ(OnlyShown().text, "Staff/Custom");
    EXPECT_EQ(successes, 1);
}

} // namespace
