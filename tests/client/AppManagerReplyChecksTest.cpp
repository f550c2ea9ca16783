/*
 * Feeds JSON replies to AppManager's OnApiCallData and checks what the player would then see and
 * what the session holds: overlay text, opened modals, page switches, credits, live matches and
 * alerts. Most tests call the hook directly through Check, whose result says whether the reply may
 * go on to its caller. A few post through the API client instead, to see the same checks at work
 * there. Screens and recordings outlive one turn of a loop, so the table-driven tests call Reset
 * before each case.
 */
#include "client/AppManager.h"
#include "client/startup/LoginManager.h"
#include "core/Alerts.h"
#include "session/TutorialManager.h"
#include "shop/ShopSection.h"
#include "tests/client/ScreensTestSupport.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/GameCardManager.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using platform::Json;

namespace {

struct AppManagerReplyChecksTest : core_test::ScreensTest {
    AppManagerReplyChecksTest() {
        AppManager::Instance();
        // Ending a running tutorial posts to this path, so an answer has to be ready before a test
        // gets there.
        AnswerPost("tutorial/finish-tutorial", 200, "{}");
        LoginManager::Instance().OnConnectFail = [this](const std::string& text) {
            loginFailures.push_back(text);
        };
    }
    // What the login flow was told failed, in order.
    std::vector<std::string> loginFailures;

    // The request is built only to tell the hook which path the reply belongs to; it is not sent.
    // The path matters: maintenance on "public/connect" is also reported to the login, while the
    // default path reports nothing.
    bool Check(const Json& reply, const std::string& path = "club/get-stadium") {
        auto request = Api().createRequest(APICallManager::Method::POST, path, platform::HttpFields{},
                                           std::nullopt, std::nullopt, nullptr, nullptr, false);
        return AppManager::Instance().OnApiCallData(reply, *request);
    }
    // What the overlay shows now; a test failure when it shows nothing.
    core_test::Screens::Shown Shown() {
        const auto shown = screens->Overlay();
        EXPECT_TRUE(shown) << "the overlay shows nothing";
        // EXPECT_TRUE does not end the test, so a default Shown is returned here instead of
        // reading an empty optional.
        return shown.value_or(core_test::Screens::Shown{});
    }
    // A case of its own: the overlay closed, no modal, no card, no page switch recorded.
    void Reset() {
        // The order matters: closing the overlay can follow its redirect and record a page switch,
        // so the recordings are cleared last, after the half second in which fades end. The
        // session and loginFailures are left alone, which lets a check after a loop cover all its
        // cases.
        screens->CloseOverlay(world);
        ModalManager::Instance()->ForceHide();
        world.Advance(0.5);
        core_test::Screens::Opened().clear();
        screens->switches.clear();
    }
};

TEST_F(AppManagerReplyChecksTest, ADeprecatedVersionStopsEverythingElse) {
    // A known starting value, so that the 9 in the reply would be noticed if the user block were
    // still applied.
    Session().Credits = 5;
    // Put up first, to prove that the deprecation stop also takes the loading overlay down.
    PageManager::ShowLoadingOverlay();
    EXPECT_FALSE(Check(Json::parse(R"({"version_deprecated": true, "backup": true, "message": "hi",
                                        "user": {"credits": 9}})")));
    EXPECT_EQ(screens->ErrorText(), "This version is deprecated");
    // Neither the maintenance text nor "hi" may appear: both would use the staff half of the
    // overlay, while deprecation uses the error half.
    EXPECT_FALSE(screens->layers.feedback->staffModalObject->ActiveSelf());
    EXPECT_FALSE(screens->LoadingShownAfterFade(world));
    EXPECT_EQ(Session().Credits, 5);
    // JSON null counts as absent.
    EXPECT_TRUE(Check(Json::parse(R"({"version_deprecated": null, "backup": null})")));
}

// "||" separates translation keys, and the translated parts are joined with a line holding one
// space. Extra bars add no part, so "|Maintenance/Part1|||Maintenance/Part2|" still gives "First
// part\n \nSecond part". A key without a translation falls back to the default text, but a message
// of bars alone is shown as it stands.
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
        Reset();
        // The reply also carries credits, a message and an error, so any step that still ran after
        // the maintenance check would leave a trace. The number 1 counts as true for "backup".
        Json reply = {
            {"backup", 1}, {"user", {{"credits", 77}}}, {"message", "ignored"}, {"error", "not_enough_cash"}};
        // A null pointer leaves the key out, while the "null" row sets it to JSON null; both must
        // end at the default text.
        if (c.backupMessage)
            reply["backup_message"] = Json::parse(c.backupMessage);
        EXPECT_FALSE(Check(reply)) << c.shown;
        const auto shown = Shown();
        EXPECT_EQ(shown.text, c.shown);
        EXPECT_FALSE(shown.error);
        EXPECT_EQ(shown.button, "Okay");
        EXPECT_EQ(shown.staffTitle, core_test::Screens::Title(StaffType::SECRETARY));
        // The message cannot be dismissed, even once its text is revealed.
        world.Advance(3);
        EXPECT_FALSE(Shown().buttonShown);
    }
    // Nothing after the maintenance check ran.
    EXPECT_EQ(Session().Credits, 0);
    EXPECT_TRUE(core_test::Screens::Opened().empty());
    EXPECT_TRUE(loginFailures.empty());
}

TEST_F(AppManagerReplyChecksTest, MaintenanceDuringLoginTellsTheLogin) {
    EXPECT_FALSE(Check(Json{{"backup", true}}, "public/connect"));
    EXPECT_EQ(loginFailures, std::vector<std::string>{"backup"});
    EXPECT_FALSE(Check(Json{{"backup", true}}, "public/create-club"));
    // Still one entry: maintenance on "public/create-club" stops the reply too but does not tell
    // the login.
    EXPECT_EQ(loginFailures.size(), 1u);
}

// Error keys trigger an action of the application but never stop the reply, so Check returns true
// for every row.
TEST_F(AppManagerReplyChecksTest, ErrorKeys) {
    const std::string creditsText = "We lack the credits";
    const int shopType = static_cast<int>(ModalType::SHOP);
    struct Case {
        const char* error;
        // The modal already open when the reply arrives, which need not be the shop.
        std::optional<ModalType> shopOpen;
        // Modals opened by the reply, as modal number and shop section. An empty list with a shop
        // already open means it was not opened a second time.
        std::vector<std::pair<int, std::optional<int>>> opened;
        bool cardsHidden;
        std::optional<std::string> text;
    };
    const std::pair<int, std::optional<int>> shop{shopType,
                                                  static_cast<int>(ShopSection::SectionType::CREDITS)};
    // The two money errors differ only when the shop is open: "not_enough_credits" leaves it as it
    // is, "not_enough_cash" opens it again at the credits section. Both show the same text.
    const Case cases[] = {
        {"not_enough_credits", std::nullopt, {shop}, false, creditsText},
        {"not_enough_credits", ModalType::REWARD_CHESTS, {shop}, false, creditsText},
        {"not_enough_credits", ModalType::SHOP, {}, false, creditsText},
        {"not_enough_cash", ModalType::SHOP, {shop}, false, creditsText},
        {"transfer_not_found", std::nullopt, {}, true, "An error occurred when loading"},
        {"tut_mismatch", std::nullopt, {}, false, std::nullopt},
        {"some_other_error", std::nullopt, {}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        Reset();
        if (c.shopOpen) {
            ModalManager::Instance()->SetModalAndShow(*c.shopOpen);
            // Showing the modal for the setup is recorded too, and must not count as opened by the
            // reply.
            core_test::Screens::Opened().clear();
        }
        // A match card lies open; only a missing transfer closes it.
        GameCardManager::ShowMatchCard(nullptr);
        ASSERT_TRUE(GameCardManager::MatchCardIsActive());
        EXPECT_TRUE(Check(Json{{"error", c.error}, {"data", nullptr}})) << c.error;
        EXPECT_EQ(core_test::Screens::Opened(), c.opened) << c.error;
        EXPECT_EQ(!GameCardManager::MatchCardIsActive(), c.cardsHidden) << c.error;
        // Reset does not touch the card, so it is closed here before the next case.
        GameCardManager::Hide();
        const auto shown = screens->Overlay();
        EXPECT_EQ(shown.has_value(), c.text.has_value()) << c.error;
        if (shown && c.text) {
            EXPECT_EQ(shown->text, *c.text) << c.error;
            EXPECT_EQ(shown->staffTitle, core_test::Screens::Title(StaffType::FINANCIAL_DIRECTOR)) << c.error;
        }
    }
    // Outside a tutorial "tut_mismatch" changes nothing.
    EXPECT_TRUE(screens->switches.empty());
    // Requests go out only as the world runs on, so the log is read after Settle. A "tut_mismatch"
    // that posted "finish-tutorial" without a tutorial would show up here.
    Settle();
    EXPECT_TRUE(http->Requests().empty());
}

// The overlay keeps a redirect page and its options together with the message, and follows them
// when it closes. The test reads them first on the open overlay, then as the page switch they
// cause.
TEST_F(AppManagerReplyChecksTest, AMissingTransferReopensTheMarketAndRepeatsItsSearch) {
    GameCardManager::ShowMatchCard(nullptr);
    EXPECT_TRUE(Check(Json{{"error", "transfer_not_found"}}));
    EXPECT_FALSE(GameCardManager::MatchCardIsActive());
    const auto shown = Shown();
    EXPECT_EQ(shown.button, "Refresh");
    EXPECT_EQ(shown.redirect, PageState::PLAYERS_TRANSFER_MARKET);
    ASSERT_TRUE(shown.opts);
    EXPECT_EQ(shown.opts->GetString("run_search_again"), "true");
    EXPECT_EQ(shown.opts->Count(), 1u);
    // Closing the message reopens the market, which repeats its search.
    screens->CloseOverlay(world);
    ASSERT_EQ(screens->switches.size(), 1u);
    EXPECT_EQ(screens->switches[0].state, PageState::PLAYERS_TRANSFER_MARKET);
    EXPECT_TRUE(screens->switches[0].OptsAre({{"run_search_again", "true"}}));
    // This call leads to the same message without any reply from the server.
    AppManager::Instance().TestTransferError();
    EXPECT_EQ(Shown().redirect, PageState::PLAYERS_TRANSFER_MARKET);
}

// A mismatch during a tutorial does three things: it clears TutorialInProgress, switches to the
// manager hub with a history entry, and tells the server once that the tutorial is finished.
TEST_F(AppManagerReplyChecksTest, ATutorialMismatchEndsARunningTutorial) {
    TutorialManager::Initialize(TutorialState::WELCOME_DNA_MESSAGE);
    EXPECT_TRUE(Check(Json{{"error", "tut_mismatch"}}));
    EXPECT_FALSE(TutorialManager::TutorialInProgress);
    ASSERT_EQ(screens->switches.size(), 1u);
    EXPECT_EQ(screens->switches[0].state, PageState::MANAGER_HUB);
    EXPECT_TRUE(screens->switches[0].addHistory);
    Settle();
    EXPECT_EQ(Sent("tutorial/finish-tutorial").size(), 1u);
}

TEST_F(AppManagerReplyChecksTest, TheUserBlock) {
    // A forced alert does not come from the server's menu, so it has to survive each reply that
    // replaces or clears the menu alerts.
    Alerts::ForcedAlertAdd(Alerts::AlertType::LEAGUE);
    int updates = 0;
    Alerts::OnAlertsUpdated.Add([&] { ++updates; });

    // 5000000000 does not fit in 32 bits, so this also guards the width of the credits on their
    // way into the session.
    EXPECT_TRUE(Check(Json::parse(R"({"user": {"credits": 5000000000, "notifications": {
        "live_matches": [{"match_id": 5}, {"match_id": 6}], "menu": {"inbox": 2}}}})")));
    EXPECT_EQ(Session().Credits, 5000000000LL);
    EXPECT_EQ(screens->topBar.creditsUpdated, 1);
    ASSERT_TRUE(Session().LiveMatches);
    EXPECT_EQ(Session().LiveMatches->size(), 2u);
    EXPECT_TRUE(Alerts::AlertIsActive(Alerts::AlertType::INBOX));
    // One reply raises one update, however many parts its notifications have.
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
    // The label is refreshed only by replies that carry credits: the first and this one, not the
    // two with notifications alone.
    EXPECT_EQ(screens->topBar.creditsUpdated, 2);
    EXPECT_FALSE(Session().LiveMatches);
    EXPECT_EQ(Alerts::currentAlerts, std::vector<Alerts::AlertType>{Alerts::AlertType::LEAGUE});

    // No user block: nothing changes.
    Check(Json::parse(R"({"user": {"notifications": {"live_matches": [{}], "menu": {"inbox": 1}}}})"));
    // Read after the refill above, which raises the counter itself.
    const int before = updates;
    // Credits count only inside the user block, so the 99 under "data" is ignored, and a null
    // block is treated like a missing one.
    EXPECT_TRUE(Check(Json::parse(R"({"data": {"credits": 99}, "user": null})")));
    EXPECT_EQ(Session().Credits, 12);
    EXPECT_TRUE(Session().LiveMatches);
    EXPECT_TRUE(Alerts::AlertIsActive(Alerts::AlertType::INBOX));
    EXPECT_EQ(updates, before);
}

// The reply arrives with status 200, but its credits cannot be read as a number. The client then
// reports SUCCESS_ERROR through OnApiError and does not run the success callback.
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

// A plain string or number is shown as it stands, while "message" inside an object is a key to
// translate, with "message_eng" used when that key is absent. So "Staff/Custom" alone stays
// "Staff/Custom", but in an object it becomes "A custom message". Without "personnel_type" the
// secretary speaks, and a button key without a translation gives "Okay".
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
        Reset();
        // A message does not stop the reply, and even an object without any text opens the
        // overlay.
        EXPECT_TRUE(Check(Json{{"message", Json::parse(c.message)}})) << c.message;
        const auto shown = Shown();
        EXPECT_EQ(shown.text, c.text) << c.message;
        EXPECT_EQ(shown.staffTitle, core_test::Screens::Title(c.staff)) << c.message;
        EXPECT_EQ(shown.button, c.button) << c.message;
    }
}

// Error, message and user block of one reply are all handled; none of them cancels another.
TEST_F(AppManagerReplyChecksTest, AnErrorAndAMessageShareTheOverlayInOrder) {
    EXPECT_TRUE(Check(
        Json{{"error", "not_enough_credits"}, {"message", "Staff/Custom"}, {"user", {{"credits", 3}}}}));
    // The credits message came first (its shop is open); the server's message replaced it.
    EXPECT_EQ(screens->CurrentModal(), std::optional<int>(static_cast<int>(ModalType::SHOP)));
    const auto shown = Shown();
    EXPECT_EQ(shown.text, "Staff/Custom");
    EXPECT_EQ(shown.staffTitle, core_test::Screens::Title(StaffType::SECRETARY));
    EXPECT_EQ(Session().Credits, 3);
}

TEST_F(AppManagerReplyChecksTest, ThroughTheClient) {
    AnswerPost("club/stopped", 200, R"({"backup": true})");
    AnswerPost("club/message", 200, R"({"message": "Staff/Custom"})");
    int successes = 0;
    int failures = 0;
    // A stopped reply runs neither callback, so the caller hears nothing and the maintenance
    // message is the only sign.
    Api().Post(
        {}, "club/stopped", [&](const Json&) { ++successes; }, [&](const std::string&) { ++failures; });
    Settle();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Shown().text, "Down for maintenance");
    // A silent call's reply passes the same checks.
    Reset();
    Api().PostSilent(
        {}, "club/message", [&](const Json&) { ++successes; }, nullptr);
    Settle();
    EXPECT_EQ(Shown().text, "Staff/Custom");
    // The one success belongs to the silent call: a staff message is shown and the reply still
    // reaches its caller.
    EXPECT_EQ(successes, 1);
}

} // namespace
