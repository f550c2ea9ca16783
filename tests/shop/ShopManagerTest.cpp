/*
 * Checks the shop's wrapper around the platform store: when it is initialised, what it says of
 * products, and how a purchase moves from the buy click through the receipt to its confirmation. A
 * fake store is installed before the wrapper is first used, and the handlers set by the fixture
 * record receipts, completions and initialisations for the tests to count. The fake can hold,
 * refuse or answer each step, so a test can look at the state in between. The last tests add the
 * login and the game server's answers, to follow a wait for the store and a whole purchase.
 */
#include "shop/store/ShopManager.h"
#include "shop/store/ShopTopBarAccess.h"

#include "client/AppManager.h"
#include "client/startup/LoginManager.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/FakeStoreService.h"
#include "tests/client/ScreensTestSupport.h"
#include "tests/core/DebugSwitch.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using platform::FakeStoreService;

namespace {

constexpr char kSmall[] = "quorvela.credits.small";
constexpr char kLarge[] = "quorvela.credits.large";

// Installs the fake store before Shop() is first called, then hooks into the wrapper. raised
// collects the receipts meant for the server with their product id, completed the texts given on
// completion, and initialized how often the store reported ready.
struct ShopManagerTest : core_test::ScreensTest {
    std::shared_ptr<FakeStoreService> store = std::make_shared<FakeStoreService>();
    std::vector<std::pair<ShopManager::Receipt, std::string>> raised;
    std::vector<std::string> completed;
    int initialized = 0;

    ShopManagerTest() {
        store->catalogue = {FakeStoreService::Product(kSmall, "0.99"),
                            FakeStoreService::Product(kLarge, "19.99")};
        platform::StoreService::Install(store);
        Shop().OnPurchaseProcess.Add(
            [this](const ShopManager::Receipt& receipt, const platform::StoreProduct& p) {
                raised.emplace_back(receipt, p.id);
            });
        Shop().onPurchaseComplete = [this](const std::string& text) { completed.push_back(text); };
        Shop().OnInitialize = [this] { ++initialized; };
    }
    static ShopManager& Shop() { return ShopManager::Instance(); }
    // The third id is on the server's list but not in the store's catalogue: it counts in
    // ServerProductAmount, yet ProductExists denies it.
    void Initialize() { Shop().InitializeShop({kSmall, kLarge, "quorvela.unknown"}); }
};

TEST_F(ShopManagerTest, TheWrapperIsOneObjectOfItsOwn) {
    auto& shop = Shop();
    EXPECT_TRUE(ShopManager::IsInstantiated());
    EXPECT_EQ(shop.GetSceneObject().Name(), "ShopManager");
    auto* second = platform::SceneObject::Create("ShopManager");
    second->AddComponent<ShopManager>();
    // The second wrapper gives itself up as soon as it is added, and its scene object goes with
    // it; the first stays the instance.
    EXPECT_TRUE(second->DestroyPending());
    EXPECT_EQ(&Shop(), &shop);
}

TEST_F(ShopManagerTest, TheStorePlatformComesFromTheReceiptOrTheBuild) {
    // Without a receipt the build decides, and that gives Google Play.
    EXPECT_EQ(ShopManager::PlatformName(ShopManager::GetStorePlatform()), "googleplay");
    const struct {
        const char* store;
        ShopManager::StorePlatform platform;
        const char* name;
    } rows[] = {
        {"SamsungApps", ShopManager::StorePlatform::Samsung, "samsung"},
        {"AmazonApps", ShopManager::StorePlatform::Amazon, "amazon"},
        {"LocalSandbox", ShopManager::StorePlatform::GooglePlay, "googleplay"},
        {"samsungapps", ShopManager::StorePlatform::GooglePlay, "googleplay"},
        {nullptr, ShopManager::StorePlatform::GooglePlay, "googleplay"},
    };
    for (const auto& row : rows) {
        ShopManager::Receipt receipt{{"Payload", "p"}};
        if (row.store)
            receipt.emplace_back("Store", row.store);
        const auto platform = ShopManager::GetStorePlatform(&receipt);
        EXPECT_EQ(platform, row.platform) << (row.store ? row.store : "no store");
        EXPECT_EQ(ShopManager::PlatformName(platform), row.name);
    }
}

TEST_F(ShopManagerTest, TheStoreIsInitialisedOnceAndNotForAnEmptyList) {
    // An empty list neither reaches the store nor uses up the one initialisation: the full list
    // afterwards still starts it.
    Shop().InitializeShop({});
    EXPECT_TRUE(store->initializations.empty());
    EXPECT_FALSE(Shop().IsInitialized());
    EXPECT_EQ(initialized, 0);

    Initialize();
    EXPECT_TRUE(Shop().IsInitialized());
    EXPECT_EQ(initialized, 1);
    // The amount is that of the server's list, including the product that the store does not know.
    EXPECT_EQ(Shop().ServerProductAmount(), 3);
    // A later list only replaces the kept one.
    Shop().InitializeShop({kSmall});
    EXPECT_EQ(store->initializations.size(), 1u);
    EXPECT_EQ(Shop().ServerProductAmount(), 1);
    EXPECT_EQ(initialized, 1);
}

TEST_F(ShopManagerTest, ASecondInitialisationWhileTheFirstRunsAsksTheStoreOnce) {
    // The fake keeps its answer back, which leaves the wrapper in the state between asking and
    // being ready.
    store->holdInitialization = true;
    Initialize();
    Shop().InitializeShop({kSmall});
    EXPECT_EQ(store->initializations.size(), 1u) << "a pending purchase must not be delivered twice";
    EXPECT_FALSE(Shop().IsInitialized());
    store->AnswerInitialization();
    EXPECT_TRUE(Shop().IsInitialized());
    // Two calls but one request, and so one notice of readiness; the shorter second list has
    // replaced the first without asking again.
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(Shop().ServerProductAmount(), 1) << "the later list is kept";
}

TEST_F(ShopManagerTest, TheDiagnosticsSayWhetherTheStoreIsInitialised) {
    // The question itself writes the log line, so IsInitialized has to be called before the log is
    // searched.
    ShopManager::DEBUG = true;
    EXPECT_FALSE(Shop().IsInitialized());
    EXPECT_TRUE(world.Logged("Store Initialized: null", platform::LogLevel::Info));
    Initialize();
    // Set again after the initialisation, so that the check does not depend on the flag having
    // lasted through it.
    ShopManager::DEBUG = true;
    world.ClearLogs();
    EXPECT_TRUE(Shop().IsInitialized());
    EXPECT_TRUE(world.Logged("Store Initialized: StoreController", platform::LogLevel::Info));
}

// This machine's store restores nothing: a restore only says why, and the restore notice its line.
TEST_F(ShopManagerTest, ARestoreSaysWhyItCannotRunHere) {
    ShopManager::DEBUG = true;
    // Being uninitialised is reported first; the platform is named as the reason only once the
    // store is ready.
    Shop().RestorePurchases();
    EXPECT_TRUE(world.Logged("RestorePurchases FAIL. Not initialized.", platform::LogLevel::Info));
    Initialize();
    ShopManager::DEBUG = true;
    world.ClearLogs();
    Shop().RestorePurchases();
    EXPECT_TRUE(world.Logged("RestorePurchases FAIL. Not supported on this platform. Current = " +
                                 platform::DeviceInfo::RuntimePlatformName(),
                             platform::LogLevel::Info));
    EXPECT_FALSE(world.Logged("RestorePurchases started", platform::LogLevel::Info));
    // Called directly, because no restore has been started that would lead to it.
    Shop().OnTransactionsRestored(true);
    EXPECT_TRUE(world.Logged("OnTransactionsRestored success.", platform::LogLevel::Info));
}

TEST_F(ShopManagerTest, AFailedInitialisationLeavesTheStoreUninitialisedUntilTheNextTry) {
    // A failure must not leave the wrapper believing that a request is still running, or the
    // second Initialize would not reach the store. The two recorded initialisations show that it
    // does.
    store->failInitialization = FakeStoreService::Reason::NoProductsAvailable;
    Initialize();
    EXPECT_FALSE(Shop().IsInitialized());
    EXPECT_EQ(initialized, 0);
    store->failInitialization.reset();
    Initialize();
    EXPECT_TRUE(Shop().IsInitialized());
    EXPECT_EQ(store->initializations.size(), 2u);
}

TEST_F(ShopManagerTest, PricesComeFromTheStoreWithFallbacksForUnknownProducts) {
    // All four questions are put together, so that a product is either fully known or falls back
    // in every answer.
    const auto prices = [](const std::string& sku) {
        return std::make_tuple(Shop().GetLocalizedPriceString(sku), Shop().GetLocalizedPrice(sku),
                               Shop().GetLocalizedCurrencyCode(sku), Shop().ProductExists(sku));
    };
    // Callers get a text they can display and a price of 0.0, not an exception, both before the
    // store is ready and for unknown products.
    const auto unknown = std::make_tuple(std::string("[error]"), 0.0, std::string("[error]"), false);
    EXPECT_EQ(prices(kSmall), unknown) << "before initialisation";
    Initialize();
    EXPECT_EQ(prices(kSmall), std::make_tuple(std::string("€0.99"), 0.99, std::string("EUR"), true));
    EXPECT_EQ(prices(kLarge), std::make_tuple(std::string("€19.99"), 19.99, std::string("EUR"), true));
    // The server's list names this product, but only the store's own answer makes it exist.
    EXPECT_EQ(prices("quorvela.unknown"), unknown);
    EXPECT_FALSE(Shop().ProductExists(""));
}

TEST_F(ShopManagerTest, ThePurchaseFlagIsSetOnlyWhileTheStoreHasThePurchase) {
    using Outcome = FakeStoreService::Outcome;
    // A refused purchase never counts as started, while a cancelled one was started (1) but raises
    // no receipt (0). The first row has to stay first: once a later row has initialised the shop,
    // it stays initialised.
    const struct {
        const char* name;
        bool initialise;
        const char* sku;
        Outcome outcome;
        std::size_t started;
        std::size_t raised;
    } rows[] = {
        {"before initialisation", false, kSmall, Outcome::Approve, 0, 0},
        {"unknown product", true, "quorvela.unknown", Outcome::Approve, 0, 0},
        {"store cannot start", true, kSmall, Outcome::Refuse, 0, 0},
        {"cancelled in the store", true, kSmall, Outcome::Cancel, 1, 0},
        {"approved", true, kSmall, Outcome::Approve, 1, 1},
    };
    for (const auto& row : rows) {
        store->purchaseOutcome = row.outcome;
        store->purchasesStarted.clear();
        raised.clear();
        if (row.initialise && !Shop().IsInitialized())
            Initialize();
        Shop().BuyConsumable(row.sku);
        EXPECT_EQ(store->purchasesStarted.size(), row.started) << row.name;
        EXPECT_EQ(raised.size(), row.raised) << row.name;
        // Nothing started, or the store answered at once: the next buy click is accepted.
        EXPECT_FALSE(Shop().IsPurchaseInProgress()) << row.name;
    }
    // While the store's dialogue is open the flag holds; its answer clears it. A purchase started
    // without the flag leaves it alone.
    store->purchaseOutcome = Outcome::Hold;
    Shop().BuyProductID(kSmall);
    EXPECT_FALSE(Shop().IsPurchaseInProgress());
    // The held purchase keeps the flag set until Deliver supplies the store's answer, which here
    // is a receipt.
    Shop().BuyConsumable(kSmall);
    EXPECT_TRUE(Shop().IsPurchaseInProgress());
    store->Deliver(kSmall, "proof-3");
    EXPECT_FALSE(Shop().IsPurchaseInProgress());
}

TEST_F(ShopManagerTest, ReceiptsGoToTheServerUnlessTheyAreATestStoresOwn) {
    Initialize();
    // A receipt is kept from the server only when both signs agree: the store is a test store and
    // the payload is its placeholder. The same placeholder from a real store goes to the server
    // like any other receipt.
    const struct {
        const char* name;
        bool testStore;
        const char* payload;
        bool toServer;
        bool confirmedAtOnce;
    } rows[] = {
        {"a real receipt", false, "proof-1", true, false},
        {"a test store's placeholder", true, platform::StoreService::TEST_STORE_PAYLOAD, false, true},
        {"the placeholder from a real store", false, platform::StoreService::TEST_STORE_PAYLOAD, true, false},
    };
    for (const auto& row : rows) {
        raised.clear();
        store->confirmed.clear();
        completed.clear();
        store->testStore = row.testStore;
        store->Deliver(kSmall, row.payload);
        // The answer to the store is Pending even where the purchase is confirmed at once:
        // finishing goes through a separate confirmation, never through this return value.
        EXPECT_EQ(store->results.back(), platform::StoreListener::ProcessingResult::Pending) << row.name;
        EXPECT_EQ(raised.size(), row.toServer ? 1u : 0u) << row.name;
        EXPECT_EQ(store->confirmed.size(), row.confirmedAtOnce ? 1u : 0u) << row.name;
        if (row.toServer) {
            EXPECT_EQ(ShopManager::ReceiptEntry(raised[0].first, "Payload"), row.payload) << row.name;
        }
    }
    // A purchase without receipt is left pending and raises nothing.
    raised.clear();
    // Passed to ProcessPurchase directly, since Deliver would give the product a receipt.
    platform::StoreProduct bare = FakeStoreService::Product(kSmall, "0.99");
    EXPECT_EQ(Shop().ProcessPurchase(bare), platform::StoreListener::ProcessingResult::Pending);
    // Neither does a receipt that cannot be read; its content is not written out.
    world.ExpectLog("the receipt of a purchase of quorvela.credits.small cannot be read");
    bare.receipt = "{not json proof-2";
    EXPECT_EQ(Shop().ProcessPurchase(bare), platform::StoreListener::ProcessingResult::Pending);
    EXPECT_TRUE(raised.empty());
    // Looks through everything logged for the text inside the broken receipt: the expected line
    // may name the product but not quote the content.
    for (const auto& line : world.Logs())
        EXPECT_EQ(line.text.find("proof-2"), std::string::npos) << line.text;
}

TEST_F(ShopManagerTest, ConfirmingFinishesTheTransactionAndTellsTheShopNone) {
    Initialize();
    Shop().ConfirmPurchase(FakeStoreService::Product(kSmall, "0.99"));
    EXPECT_EQ(store->confirmed, std::vector<std::string>{kSmall});
    // The text "none" is what the completion handler gets when a purchase is confirmed this way.
    EXPECT_EQ(completed, std::vector<std::string>{"none"});
}

TEST_F(ShopManagerTest, FurtherProductsAreFetchedOnlyFromAnInitialisedStore) {
    world.ExpectLog("store: products not refreshed; the store is not initialised",
                    platform::LogLevel::Warning);
    // The request is dropped with a warning, not kept for later: after the initialisation kLarge
    // is still unknown until it is asked for again.
    Shop().RefreshProducts({kLarge});
    EXPECT_TRUE(world.Logged("store: products not refreshed", platform::LogLevel::Warning));
    Shop().InitializeShop({kSmall});
    // The store's catalogue does hold kLarge, but the wrapper knows only the products that were
    // requested.
    EXPECT_FALSE(Shop().ProductExists(kLarge));
    Shop().RefreshProducts({kLarge});
    EXPECT_TRUE(world.Logged("products updated", platform::LogLevel::Info));
    EXPECT_TRUE(Shop().ProductExists(kLarge));
}

// The top bar's wait for the store ends with an error, not at the loading overlay's last fallback.
TEST_F(ShopManagerTest, AWaitForTheStoreEndsWhenTheListOrTheStoreFails) {
    // The wait can fail at three points: the reply has no list, the list is empty, or the list is
    // good but the store does not start.
    const struct {
        const char* name;
        const char* reply;
        bool storeFails;
    } rows[] = {
        {"no list", R"({"data":{},"error":null})", false},
        {"an empty list", R"({"data":{"skus":[]},"error":null})", false},
        {"the store fails", R"({"data":{"skus":["quorvela.credits.small"]},"error":null})", true},
    };
    LogIn();
    ShopTopBarAccess access;
    for (const auto& row : rows) {
        // Clears the failure that an earlier row may have set, so each row fails only for its own
        // reason.
        store->failInitialization.reset();
        if (row.storeFails)
            store->failInitialization = FakeStoreService::Reason::PurchasingUnavailable;
        int opened = 0;
        access.SetOnInitialize([&opened] { ++opened; });
        PageManager::ShowLoadingOverlay();
        // The answer has to be in place before LoadShopProducts asks for the list.
        AnswerPost("shop/get-skus", 200, row.reply);
        access.LoadShopProducts();
        Settle();
        EXPECT_EQ(opened, 0) << row.name;
        EXPECT_FALSE(screens->LoadingShownAfterFade(world)) << row.name;
        EXPECT_FALSE(screens->ErrorText().empty()) << row.name;
        // The hook for a failed start must be empty again, or a later failure would still report
        // to a wait that has ended.
        EXPECT_FALSE(Shop().OnInitializeUnavailable) << row.name;
        // Closes the error, so that the next row's check for a text cannot be met by this one.
        screens->CloseOverlay(world);
    }
    // Once the store starts, the wait ends with the shop.
    store->failInitialization.reset();
    // Only the store's failure is lifted; the same access object can wait again after three failed
    // attempts.
    int opened = 0;
    access.SetOnInitialize([&opened] { ++opened; });
    access.LoadShopProducts();
    Settle();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(access.IsInitialized());
}

// Diagnostics on: a receipt and its payload still reach no log line.
TEST_F(ShopManagerTest, NoLogLineHoldsAPayload) {
    // Debug output is turned on for the whole run, as this is when the most is logged, and turned
    // off again at the end so that other tests do not inherit it.
    core_test::SetDebug(true);
    LogIn();
    Shop().InitializeShop({kSmall});
    ShopManager::DEBUG = true;
    // The app is started before the purchase, so that the receipt is sent to the server and the
    // successful answer confirms it.
    AppManager::Instance().StartApp();
    AnswerPost("shop/validate-payment", 200, R"({"data":{"purchase":{"success":true}},"error":null})");
    store->nextPayload = "proof-of-payment-77";
    Shop().BuyConsumable(kSmall);
    Settle();
    // The payload must have gone through the whole purchase first: sent exactly once, found in the
    // request, and the purchase confirmed. Without this the search of the logs below could pass
    // simply because nothing had happened.
    ASSERT_EQ(Sent("shop/validate-payment").size(), 1u);
    EXPECT_EQ(FieldOf(Sent("shop/validate-payment")[0], "payload"), "proof-of-payment-77");
    EXPECT_EQ(store->confirmed, std::vector<std::string>{kSmall});
    for (const auto& line : world.Logs())
        EXPECT_EQ(line.text.find("proof-of-payment-77"), std::string::npos) << line.text;
    core_test::SetDebug(false);
}

} // namespace
