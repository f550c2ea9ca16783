#include "tests/client/startup/StartupTestSupport.h"

using namespace Quorvela;
using startup_test::StartupTest;

namespace {

struct PushRoutingTest : StartupTest {
    static AppManager::PushData Data(std::initializer_list<std::pair<std::string, std::string>> entries) {
        return AppManager::PushData(entries);
    }
};

TEST_F(PushRoutingTest, OptionsTextIsParsedAsKeyValueTexts) {
    const auto options = AppManager::GetPageOptionsFromPushData(
        Data({{"o", "tab:2,filter:new,broken"}, {"s", "Inbox_Slide"}}));
    EXPECT_EQ(options.entries, (PageOptionEntries{{"tab", "2"}, {"filter", "new"}}));
    EXPECT_EQ(options.slide, "Inbox_Slide");
    EXPECT_EQ(AppManager::GetPageOptionsFromPushData(Data({{"o", "a:b:c"}})).entries,
              (PageOptionEntries{{"a", "b"}}));
    EXPECT_TRUE(AppManager::GetPageOptionsFromPushData(std::nullopt).entries.empty());
}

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
    for (const auto& c : cases)
        EXPECT_EQ(AppManager::GetPageStateFromPushData(Data({{"p", c.name}})), c.page) << c.name;
    EXPECT_EQ(AppManager::GetPageStateFromPushData(Data({})), PageState::EMPTY);
    EXPECT_EQ(AppManager::GetPageStateFromPushData(std::nullopt), PageState::EMPTY);
}

TEST_F(PushRoutingTest, MessageWhileOpenIsShownByTheRobotConstructor) {
    App().ProcessPushMessage(false, "Mail", "You have post", Data({{"p", "INBOX"}, {"o", "tab:1"}}));
    ASSERT_EQ(feedback->shown.size(), 1u);
    EXPECT_EQ(feedback->shown[0].staff, StaffType::ROBOT_CONSTRUCTOR);
    EXPECT_EQ(feedback->shown[0].text, "Mail\nYou have post\n");
    EXPECT_EQ(feedback->shown[0].redirect, PageState::INBOX);
    EXPECT_EQ(feedback->shown[0].opts, (PageOptionEntries{{"tab", "1"}}));
    EXPECT_TRUE(pages->switches.empty());

    App().ProcessPushMessage(false, std::nullopt, "Hello", Data({{"p", "CONNECTING"}}));
    ASSERT_EQ(feedback->shown.size(), 2u);
    EXPECT_EQ(feedback->shown[1].redirect, PageState::EMPTY);
    EXPECT_EQ(feedback->shown[1].text, "Hello\n");
}

TEST_F(PushRoutingTest, TappedMessageBeforeAndAfterLogin) {
    App().ProcessPushMessage(true, std::nullopt, std::nullopt, Data({{"p", "INBOX"}, {"o", "tab:1"}}));
    EXPECT_EQ(App().FirstPageAfterLogin, PageState::INBOX);
    EXPECT_EQ(App().FirstPageOptionsAfterLogin, (PageOptionEntries{{"tab", "1"}}));
    EXPECT_TRUE(pages->switches.empty());

    Login().IsClubLoaded = true;
    App().ProcessPushMessage(true, std::nullopt, std::nullopt, Data({{"p", "CLUB"}}));
    ASSERT_EQ(pages->switches.size(), 1u);
    EXPECT_EQ(pages->switches[0].state, PageState::CLUB);
    EXPECT_TRUE(pages->switches[0].addHistory);

    // A page a push may not open is ignored.
    App().ProcessPushMessage(true, std::nullopt, std::nullopt, Data({{"p", "LOADING"}}));
    EXPECT_EQ(pages->switches.size(), 1u);
    EXPECT_EQ(App().FirstPageAfterLogin, PageState::INBOX);
}

TEST_F(PushRoutingTest, LocalisedTextFillsPlaceholdersInOrder) {
    const auto text = AppManager::PushText(std::nullopt, "Game/Error/Sorry", std::vector<std::string>{"x"});
    // No "Push/" term in the test table: the debug-free build gives the empty text.
    EXPECT_EQ(text, std::optional<std::string>(""));
    EXPECT_EQ(AppManager::PushText("Title", "Key", std::nullopt), std::optional<std::string>("Title"));
    EXPECT_EQ(AppManager::PushText(std::nullopt, std::nullopt, std::nullopt), std::nullopt);
}

struct PurchaseTest : StartupTest {
    StoreProduct product{"quorvela.credits.small", "0.99", "EUR"};
    void Buy(const std::string& reply) {
        AnswerPost("shop/validate-payment", 200, reply);
        App().ProcessPurchase({{"Store", "GooglePlay"}, {"Payload", "receipt-1"}}, product);
        Settle();
    }
};

TEST_F(PurchaseTest, ConfirmedOnlyWhenTheServerSaysSuccess) {
    Buy(R"({"data":{"purchase":{"success":true,"rewards":[{"credits":100}]}},"error":null})");
    EXPECT_EQ(services->confirmed, std::vector<std::string>{"quorvela.credits.small"});
    ASSERT_EQ(services->rewards.size(), 1u);
    const auto sent = Sent("shop/validate-payment");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(platform::FakeHttpClient::Field(sent[0].request, "payload"), "receipt-1");
    EXPECT_EQ(platform::FakeHttpClient::Field(sent[0].request, "platform"), "googleplay");
    EXPECT_EQ(platform::FakeHttpClient::Field(sent[0].request, "localized_price"), "0.99");
    EXPECT_EQ(platform::FakeHttpClient::Field(sent[0].request, "iso_currency_code"), "EUR");

    Buy(R"({"data":{"purchase":{"success":true}},"error":null})");
    EXPECT_EQ(services->confirmed.size(), 2u);
    EXPECT_EQ(services->rewards.size(), 1u);
}

TEST_F(PurchaseTest, RejectedAndUnreadableRepliesLeaveThePurchasePending) {
    Buy(R"({"data":{"purchase":{"success":false}},"error":"receipt_invalid"})");
    Buy(R"({"data":{"purchase":{"success":false}},"error":null})");
    Buy(R"({"data":{"purchase":{"success":"true"}},"error":null})");
    Buy(R"({"error":null})");
    EXPECT_TRUE(services->confirmed.empty());
    const auto errors = feedback->Errors();
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0].rfind("receipt_invalid\n", 0), 0u);
    EXPECT_EQ(errors[1].rfind("unsuccessfull\n", 0), 0u);
    EXPECT_EQ(errors[2].rfind("unsuccessfull\n", 0), 0u);
    EXPECT_EQ(errors[3].rfind("Sorry\n", 0), 0u) << errors[3];
}

TEST_F(PurchaseTest, ValidationIsNeverResent) {
    Answer(platform::HttpMethod::Post, "shop/validate-payment",
           platform::FakeHttpClient::Reply::Failure(platform::HttpTransportError::Refused, "down"));
    App().ProcessPurchase({{"Payload", "receipt-1"}}, product);
    Settle(300);
    EXPECT_EQ(Sent("shop/validate-payment").size(), 1u);
    EXPECT_TRUE(services->confirmed.empty());
    EXPECT_FALSE(feedback->Errors().empty());
}

} // namespace
