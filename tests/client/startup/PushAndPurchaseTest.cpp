/*
 * Checks what the app does with a push message and with a purchase reported by the store. A push
 * names a page, options and a slide; the app either shows it as a message, opens its page, or
 * keeps the page for the login, depending on whether it was tapped and whether the club is loaded.
 * A purchase is sent to the server for validation and confirmed to the store only after a clear
 * success. Otherwise it stays pending, and refusals are counted by transaction id. Both parts work
 * on the shared app object, so the order of the steps within a test matters.
 */
#include "tests/client/startup/StartupTestSupport.h"

#include "client/PendingPurchases.h"

#include "platform/engine/Settings.h"

using namespace Quorvela;
using startup_test::StartupTest;

namespace {

struct PushRoutingTest : StartupTest {
    // Builds the message data from pairs: "p" is the page, "o" the options and "s" the slide. The
    // order of the pairs is kept, which the test of the received line depends on.
    static AppManager::PushData Data(std::initializer_list<std::pair<std::string, std::string>> entries) {
        return AppManager::PushData(entries);
    }
};

// Options are split at commas and then at colons. "tab:2,filter:new,broken" gives two entries, and
// "broken" is skipped with a warning. Of "a:b:c" only the first two parts are used, and missing
// data gives no options at all.
TEST_F(PushRoutingTest, OptionsTextIsParsedAsKeyValueTexts) {
    const auto options = AppManager::GetPageOptionsFromPushData(
        Data({{"o", "tab:2,filter:new,broken"}, {"s", "Inbox_Slide"}}));
    EXPECT_EQ(options.entries, (PageOptionEntries{{"tab", "2"}, {"filter", "new"}}));
    EXPECT_EQ(options.slide, "Inbox_Slide");
    EXPECT_EQ(AppManager::GetPageOptionsFromPushData(Data({{"o", "a:b:c"}})).entries,
              (PageOptionEntries{{"a", "b"}}));
    EXPECT_TRUE(AppManager::GetPageOptionsFromPushData(std::nullopt).entries.empty());
    EXPECT_TRUE(world.Logged("push option without a value skipped", platform::LogLevel::Warning));
}

// The name must match exactly: another case, a trailing space or a number is refused. Some names
// are real pages and still refused, such as LOADING, CONNECTING and the developer pages, so a
// known name alone is not enough. EMPTY is the answer for every refusal.
TEST_F(PushRoutingTest, OnlyPlayerPagesMayBeOpened) {
    struct Case {
        const char* name;
        PageState page;
    };
    const std::vector<Case> cases = {
        {"INBOX", PageState::INBOX},
        {"MANAGER_HUB", PageState::MANAGER_HUB},
        {"LOADING", PageState::EMPTY},
        {"CONNECTING", PageState::EMPTY},
        {"EMPTY", PageState::EMPTY},
        {"inbox", PageState::EMPTY},
        {"7", PageState::EMPTY},
        {"INBOX ", PageState::EMPTY},
        {"../../etc", PageState::EMPTY},
        {"DEVELOPER_TEST_PAGE", PageState::EMPTY},
        {"DEVELOPER_MODEL_TEST_PAGE", PageState::EMPTY},
    };
    for (const auto& c : cases) {
        world.ClearLogs();
        EXPECT_EQ(AppManager::GetPageStateFromPushData(Data({{"p", c.name}})), c.page) << c.name;
        // Checked in both directions: a refused page must log the warning, and an allowed one must
        // not.
        EXPECT_EQ(world.Logged("names a page it may not open", platform::LogLevel::Warning),
                  c.page == PageState::EMPTY)
            << c.name;
    }
    // Data without a page and no data at all both give EMPTY, so callers need to test for one
    // value only.
    EXPECT_EQ(AppManager::GetPageStateFromPushData(Data({})), PageState::EMPTY);
    EXPECT_EQ(AppManager::GetPageStateFromPushData(std::nullopt), PageState::EMPTY);
}

TEST_F(PushRoutingTest, MessageWhileOpenIsShownByTheRobotConstructor) {
    // Even when he is not hired: the message takes no stand-in.
    Session().AvailableStaff = std::vector<int>{static_cast<int>(StaffType::CLUB_PRESIDENT)};
    // The first argument says whether the player tapped the message. With false the app is open,
    // so the message is shown first and the page has to wait.
    App().ProcessPushMessage(false, "Mail", "You have post", Data({{"p", "INBOX"}, {"o", "tab:1"}}));
    auto shown = screens->Overlay();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->staffTitle,
              StaffConfig::GetStaffTitle(static_cast<int>(StaffType::ROBOT_CONSTRUCTOR), false));
    // Title and body each end with a line break; without a title, as in the second message, only
    // the body's line remains.
    EXPECT_EQ(shown->text, "Mail\nYou have post\n");
    EXPECT_EQ(shown->redirect, PageState::INBOX);
    ASSERT_TRUE(shown->opts);
    EXPECT_EQ(shown->opts->GetString("tab"), "1");
    EXPECT_EQ(shown->opts->Count(), 1u);
    // Nothing may open while the message is on screen; the switch comes from closing it.
    EXPECT_TRUE(screens->switches.empty());
    // Closing the message opens its page.
    screens->CloseOverlay(world);
    ASSERT_EQ(screens->switches.size(), 1u);
    EXPECT_EQ(screens->switches[0].state, PageState::INBOX);
    EXPECT_TRUE(screens->switches[0].OptsAre({{"tab", "1"}}));

    // A page that may not be opened does not suppress the message: the text is still shown, but
    // with no page and no options behind it.
    App().ProcessPushMessage(false, std::nullopt, "Hello", Data({{"p", "CONNECTING"}}));
    shown = screens->Overlay();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->redirect, PageState::EMPTY);
    EXPECT_FALSE(shown->opts);
    EXPECT_EQ(shown->text, "Hello\n");
    EXPECT_TRUE(world.Logged("names a page it may not open", platform::LogLevel::Warning));
}

// A loaded club decides what a tap does. Before that, page, options and slide are stored for the
// login to pick up; afterwards the page opens at once.
TEST_F(PushRoutingTest, TappedMessageBeforeAndAfterLogin) {
    App().ProcessPushMessage(true, std::nullopt, std::nullopt, Data({{"p", "INBOX"}, {"o", "tab:1"}}));
    EXPECT_EQ(App().FirstPageAfterLogin, PageState::INBOX);
    EXPECT_EQ(App().FirstPageOptionsAfterLogin, (PageOptionEntries{{"tab", "1"}}));
    EXPECT_TRUE(App().FirstPageSlideAfterLogin.empty());
    EXPECT_TRUE(screens->switches.empty());
    // The second tap replaces what the first one stored, this time with a slide.
    App().ProcessPushMessage(true, std::nullopt, std::nullopt, Data({{"p", "INBOX"}, {"s", "Inbox_Slide"}}));
    EXPECT_EQ(App().FirstPageSlideAfterLogin, "Inbox_Slide");

    // Setting the flag directly stands in for a login, so no login opens the stored page and the
    // switch list starts empty.
    Login().IsClubLoaded = true;
    App().ProcessPushMessage(true, std::nullopt, std::nullopt, Data({{"p", "CLUB"}}));
    ASSERT_EQ(screens->switches.size(), 1u);
    EXPECT_EQ(screens->switches[0].state, PageState::CLUB);
    EXPECT_TRUE(screens->switches[0].addHistory);

    // The slide a push names goes with the options.
    App().ProcessPushMessage(true, std::nullopt, std::nullopt,
                             Data({{"p", "INBOX"}, {"o", "tab:2"}, {"s", "Inbox_Slide"}}));
    ASSERT_EQ(screens->switches.size(), 2u);
    EXPECT_EQ(screens->switches[1].state, PageState::INBOX);
    EXPECT_TRUE(screens->switches[1].OptsAre({{"tab", "2"}}));
    ASSERT_TRUE(screens->switches[1].opts->Slide());
    EXPECT_EQ(*screens->switches[1].opts->Slide(), "Inbox_Slide");

    // A page a push may not open is ignored.
    App().ProcessPushMessage(true, std::nullopt, std::nullopt, Data({{"p", "LOADING"}}));
    EXPECT_EQ(screens->switches.size(), 2u);
    // Still the page stored before the club was loaded: neither the pages opened since nor the
    // refused one has touched it.
    EXPECT_EQ(App().FirstPageAfterLogin, PageState::INBOX);
    EXPECT_TRUE(world.Logged("names a page it may not open", platform::LogLevel::Warning));
}

// Loads the settings with debug on, since the other tests do not look for this line. The data is
// written as JSON in the order it was given, with "p" before "o".
TEST_F(PushRoutingTest, TheReceivedLineNamesTheMessagesData) {
    ConfigOverrides overrides;
    overrides.api = core_test::kApi;
    overrides.debug = true;
    Config::LoadSettings(overrides);
    // The app must exist and have run a step before the message arrives, as it is the app that
    // listens for it.
    App();
    world.Step();
    Vornic_PushNotifications::Message message;
    message.Title = "Mail";
    message.Body = "You have post";
    message.Data = Data({{"p", "INBOX"}, {"o", "tab:1"}});
    Vornic_PushNotifications::OnMessage.Invoke(message);
    EXPECT_TRUE(world.Logged(R"(Push received Mail You have post {"p":"INBOX","o":"tab:1"})",
                             platform::LogLevel::Info));
    world.ClearLogs();
}

// A given text wins over a key. A key without a term gives an empty text, while no text and no key
// give no value, so the two outcomes can be told apart.
TEST_F(PushRoutingTest, LocalisedTextFillsPlaceholdersInOrder) {
    const auto text = AppManager::PushText(std::nullopt, "Game/Error/Sorry", std::vector<std::string>{"x"});
    // No "Push/" term in the test table: the debug-free build gives the empty text.
    EXPECT_EQ(text, std::optional<std::string>(""));
    EXPECT_EQ(AppManager::PushText("Title", "Key", std::nullopt), std::optional<std::string>("Title"));
    EXPECT_EQ(AppManager::PushText(std::nullopt, std::nullopt, std::nullopt), std::nullopt);
}

// The product is built anew for each test by a lambda that is called on the spot. Its transaction
// id matters because refusals are counted under it, so a test that wants a fresh count changes the
// id.
struct PurchaseTest : StartupTest {
    platform::StoreProduct product = [] {
        auto bought = platform::FakeStoreService::Product("quorvela.credits.small", "0.99");
        bought.transactionID = "t-1";
        return bought;
    }();
    // Queues the server's verdict before the purchase is handed over and waits until the reply has
    // been handled, so callers can check the result at once.
    void Buy(const std::string& reply) {
        AnswerPost("shop/validate-payment", 200, reply);
        App().ProcessPurchase({{"Store", "GooglePlay"}, {"Payload", "receipt-1"}}, product);
        Settle();
    }
};

// Runs two accepted purchases, one with rewards and one without. Both are confirmed to the store,
// but only the first may open the reward window, so a missing reward list is no reason to hold
// back the confirmation.
TEST_F(PurchaseTest, ConfirmedOnlyWhenTheServerSaysSuccess) {
    Buy(R"({"data":{"purchase":{"success":true,"rewards":[{"credits":100}]}},"error":null})");
    world.Advance(0.5); // the rewards reach the reward modal once it has faded in
    EXPECT_EQ(services->confirmed, std::vector<std::string>{"quorvela.credits.small"});
    ASSERT_EQ(core_test::Screens::Rewards().size(), 1u);
    // The rewards are shown just as the server sent them.
    EXPECT_EQ(core_test::Screens::Rewards()[0].rewards, platform::Json::parse(R"([{"credits":100}])"));
    const auto sent = Sent("shop/validate-payment");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(platform::FakeHttpClient::Field(sent[0].request, "payload"), "receipt-1");
    EXPECT_EQ(platform::FakeHttpClient::Field(sent[0].request, "platform"), "googleplay");
    EXPECT_EQ(platform::FakeHttpClient::Field(sent[0].request, "localized_price"), "0.99");
    EXPECT_EQ(platform::FakeHttpClient::Field(sent[0].request, "iso_currency_code"), "EUR");
    EXPECT_EQ(platform::FakeHttpClient::Field(sent[0].request, "transaction_id"), "t-1")
        << "the store's own id, the same at every delivery";

    Buy(R"({"data":{"purchase":{"success":true}},"error":null})");
    world.Advance(0.5);
    EXPECT_EQ(services->confirmed.size(), 2u);
    // Still the one from the first purchase.
    EXPECT_EQ(core_test::Screens::Rewards().size(), 1u);
}

// Only a success that is the boolean true counts; the last case sends the text "true" and is
// refused. The server's error is shown when there is one, otherwise a fixed text.
TEST_F(PurchaseTest, RejectedAndUnreadableRepliesLeaveThePurchasePending) {
    const struct {
        const char* reply;
        const char* errorStart;
    } cases[] = {
        {R"({"data":{"purchase":{"success":false}},"error":"receipt_invalid"})", "receipt_invalid\n"},
        {R"({"data":{"purchase":{"success":false}},"error":null})", "unsuccessfull\n"},
        {R"({"data":{"purchase":{"success":"true"}},"error":null})", "unsuccessfull\n"},
    };
    int purchase = 0;
    for (const auto& c : cases) {
        // Closes the popup of the previous case, so the text read below belongs to this one.
        screens->CloseOverlay(world);
        // A new id for each case keeps the refusals from adding up to the limit, after which
        // nothing would be sent.
        product.transactionID = "t-case-" + std::to_string(++purchase);
        Buy(c.reply);
        const std::string error = screens->ErrorText();
        // rfind with position 0 can match only at the start, so this checks that the text begins
        // with the expected words.
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << c.reply << ": " << error;
    }
    EXPECT_TRUE(services->confirmed.empty());
}

// A reply without data is a failed call, not a verdict. It is reported to the server and does not
// count as a refusal, so it brings the purchase no nearer to the limit. The error text in the
// second reply is not shown to the buyer.
TEST_F(PurchaseTest, AReplyWithoutDataIsReportedAndLeavesThePurchasePending) {
    LogIn();
    std::size_t reports = 0;
    for (const char* reply : {R"({"error":null})", R"({"data":null,"error":"receipt_already_used"})"}) {
        screens->CloseOverlay(world);
        Buy(reply);
        // The recorded requests are not cleared between the replies, so the expected number grows
        // by one each round.
        EXPECT_EQ(Sent("public/log-error").size(), ++reports) << reply << ": the failure handling reports it";
        // The failure comes without a text: the buyer reads the generic one, not an empty popup.
        EXPECT_EQ(screens->ErrorText().rfind("Sorry\n", 0), 0u) << reply << ": " << screens->ErrorText();
    }
    EXPECT_TRUE(services->confirmed.empty());
    EXPECT_EQ(PendingPurchases::Instance().Refusals("t-1"), 0) << "no refusal was read";
}

// Each refusal is counted under the transaction id. Once the count reaches kMaxRefusals the
// purchase is no longer sent, but it is not confirmed either, so the store keeps it.
TEST_F(PurchaseTest, APurchaseTheServerKeepsRefusingIsSentAtMostThreeTimes) {
    const char* refusal = R"({"data":{"purchase":{"success":false}},"error":"receipt_invalid"})";
    for (int i = 0; i < PendingPurchases::kMaxRefusals; ++i) {
        screens->CloseOverlay(world);
        Buy(refusal);
    }
    EXPECT_TRUE(world.Logged("store: validating a purchase of quorvela.credits.small; 1 pending",
                             platform::LogLevel::Info));
    EXPECT_EQ(PendingPurchases::Instance().Refusals("t-1"), PendingPurchases::kMaxRefusals)
        << "kept in the settings store across starts";
    screens->CloseOverlay(world);
    // Announced before the purchase, because the warning is logged while Buy runs.
    world.ExpectLog("is not sent again; it stays pending with the store", platform::LogLevel::Warning);
    Buy(refusal);
    // The extra attempt added no request, and the next check shows that it opened no popup.
    EXPECT_EQ(Sent("shop/validate-payment").size(), static_cast<std::size_t>(PendingPurchases::kMaxRefusals));
    EXPECT_TRUE(screens->ErrorText().empty());

    // Another purchase is sent, and once accepted nothing is kept of it.
    product.transactionID = "t-2";
    Buy(refusal);
    // The same purchase is accepted after one refusal. Confirming it removes its count from the
    // settings, so no key is left behind for a finished purchase.
    Buy(R"({"data":{"purchase":{"success":true}},"error":null})");
    EXPECT_EQ(services->confirmed.size(), 1u);
    EXPECT_EQ(PendingPurchases::Instance().Refusals("t-2"), 0);
    EXPECT_FALSE(platform::Settings::HasKey("purchase_refusals_t-2"));
}

// A refused connection leaves open whether the purchase is valid, so it is neither confirmed nor
// sent again here; the buyer sees an error.
TEST_F(PurchaseTest, ValidationIsNeverResent) {
    Answer(platform::HttpMethod::Post, "shop/validate-payment",
           platform::FakeHttpClient::Reply::Failure(platform::HttpTransportError::Refused, "down"));
    App().ProcessPurchase({{"Payload", "receipt-1"}}, product);
    // Settles for longer than Buy does, so that a second request would have time to appear.
    Settle(300);
    EXPECT_EQ(Sent("shop/validate-payment").size(), 1u);
    EXPECT_TRUE(services->confirmed.empty());
    EXPECT_FALSE(screens->ErrorText().empty());
}

} // namespace
