/*
 * Checks the sandbox store from both of its outlets: the callbacks it makes to a recording
 * listener and the pending file it keeps in the data folder. A purchase is requested, reaches the
 * listener on the next world step, and stays in the file until it is confirmed or the listener
 * answers Complete. A restart is played by creating another store over the same folder, with the
 * same listener still recording. The signing key comes from an environment variable that the
 * fixture sets and unsets around each test.
 */
#include "platform/services/LocalSandboxStore.h"
#include "platform/net/ReceiptSignature.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Json.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

using platform::Json;
using platform::LocalSandboxStore;
using platform::StoreListener;
using platform::StoreProduct;

namespace {

constexpr char kSandboxSmall[] = "quorvela.credits.small";

struct RecordingStoreListener : StoreListener {
    int initialized = 0;
    std::vector<InitializationFailureReason> failures;
    std::vector<StoreProduct> purchases;
    // Pending is the default so that purchases stay in the file until a test confirms them; one
    // test changes it to Complete midway.
    ProcessingResult answer = ProcessingResult::Pending;

    void OnInitialized() override { ++initialized; }
    void OnInitializeFailed(InitializationFailureReason reason, const std::string&) override {
        failures.push_back(reason);
    }
    ProcessingResult ProcessPurchase(const StoreProduct& product) override {
        purchases.push_back(product);
        return answer;
    }
    // Failed purchases leave no record, so a test notices one only by the missing entry in
    // purchases.
    void OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason) override {}

    // An index out of range or a receipt that isn't JSON throws, which gtest reports as a failure
    // of the test.
    Json Receipt(std::size_t i) const { return Json::parse(purchases.at(i).receipt); }
};

struct LocalSandboxStoreTest : ::testing::Test {
    // The last argument overwrites a key already present in the environment, so the signature
    // checks don't depend on the machine. Stores are created in the test bodies, after this has
    // run.
    LocalSandboxStoreTest() { ::setenv(platform::ReceiptSignature::KEY_SETTING, "store-test-key", 1); }
    ~LocalSandboxStoreTest() override { ::unsetenv(platform::ReceiptSignature::KEY_SETTING); }
    testing_support::TestWorld world;
    // The fixture holds the owning pointer, while the stores are handed a platform::Weak made from
    // it. The listener therefore has to be kept here for as long as callbacks are expected.
    std::shared_ptr<RecordingStoreListener> listener = std::make_shared<RecordingStoreListener>();

    // A store as a new run of the program starts it: it answers on the next frame.
    std::shared_ptr<LocalSandboxStore> Start(std::vector<std::string> ids = {kSandboxSmall,
                                                                             "quorvela.credits.large"}) {
        // Each call makes a new store but keeps the listener, so its records add up over several
        // starts unless a test clears them. By the return, the step has also delivered purchases
        // left over from earlier runs.
        auto store = std::make_shared<LocalSandboxStore>();
        store->Initialize(ids, platform::Weak<StoreListener>(std::shared_ptr<StoreListener>(listener)));
        world.Step();
        return store;
    }
    // A file that doesn't exist gives the same empty list as one with nothing pending. Otherwise
    // the transactions come in file order, which the comparisons rely on.
    static std::vector<std::string> PendingTransactions() {
        std::vector<std::string> transactions;
        const auto text = platform::DataFolder::ReadText(LocalSandboxStore::FILE_NAME);
        if (!text)
            return transactions;
        const Json doc = Json::parse(*text);
        EXPECT_EQ(doc["version"], 1);
        for (const auto& entry : doc["pending"])
            transactions.push_back(entry["transaction"].get<std::string>());
        return transactions;
    }
};

TEST_F(LocalSandboxStoreTest, ItKnowsTheCatalogueProductsAskedForAndSaysItIsASandbox) {
    auto store = std::make_shared<LocalSandboxStore>();
    store->Initialize({kSandboxSmall, "quorvela.unknown"},
                      platform::Weak<StoreListener>(std::shared_ptr<StoreListener>(listener)));
    EXPECT_EQ(listener->initialized, 0) << "it answers on the next frame";
    world.Step();
    EXPECT_EQ(listener->initialized, 1);
    EXPECT_TRUE(world.Logged("Store: the local sandbox store is initialised with 1 of 2 products",
                             platform::LogLevel::Info));
    const auto product = store->WithID(kSandboxSmall);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->metadata.localizedPrice, "0.99");
    EXPECT_EQ(product->metadata.localizedPriceString, "€0.99");
    EXPECT_EQ(product->metadata.isoCurrencyCode, "EUR");
    EXPECT_TRUE(product->metadata.localizedTitle.ends_with("(sandbox)"));
    EXPECT_FALSE(store->WithID("quorvela.unknown"));
    EXPECT_THROW(store->InitiatePurchase("quorvela.unknown"), std::runtime_error);

    // With no known product among the ids the start fails as a whole, whereas one known id out of
    // two was enough above.
    Start({"quorvela.unknown"});
    EXPECT_EQ(listener->failures, std::vector<StoreListener::InitializationFailureReason>{
                                      StoreListener::InitializationFailureReason::NoProductsAvailable});
    // This id is in the catalogue, but the store was never initialised, so the purchase is refused
    // all the same.
    EXPECT_THROW(std::make_shared<LocalSandboxStore>()->InitiatePurchase(kSandboxSmall), std::runtime_error);
}

// The payload is signed under the key the local server shares; without one it goes unsigned, said so.
TEST_F(LocalSandboxStoreTest, APurchasesPayloadIsSignedUnderTheSharedKey) {
    auto store = Start();
    store->InitiatePurchase(kSandboxSmall);
    world.Step();
    ASSERT_EQ(listener->purchases.size(), 1u);
    const std::string payload = listener->Receipt(0)["Payload"].get<std::string>();
    // The signature follows the last colon. Searching from the front would split too early,
    // because the signed text has a colon of its own after the product name.
    const auto colon = payload.rfind(':');
    ASSERT_NE(colon, std::string::npos);
    EXPECT_TRUE(platform::ReceiptSignature::Verify("store-test-key", payload.substr(0, colon),
                                                   payload.substr(colon + 1)))
        << payload;
    EXPECT_FALSE(platform::ReceiptSignature::Verify("another-key", payload.substr(0, colon),
                                                    payload.substr(colon + 1)));

    ::unsetenv(platform::ReceiptSignature::KEY_SETTING);
    world.ExpectLog("goes unsigned", platform::LogLevel::Warning);
    // The same store goes on after the key is removed, so this also shows that the key is looked
    // up for each purchase and not kept from the start.
    store->InitiatePurchase(kSandboxSmall);
    world.Step();
    ASSERT_EQ(listener->purchases.size(), 2u);
    const std::string unsignedPayload = listener->Receipt(1)["Payload"].get<std::string>();
    // One colon is left, the one after the product name; a signature would have added another.
    EXPECT_EQ(std::count(unsignedPayload.begin(), unsignedPayload.end(), ':'), 1) << unsignedPayload;
}

TEST_F(LocalSandboxStoreTest, APurchaseIsApprovedOnTheNextFrameAndKeptUntilConfirmed) {
    auto store = Start();
    store->InitiatePurchase(kSandboxSmall);
    // Two purchases of one product in the same frame must stay separate: both arrive, in order,
    // with different payloads and their own pending entries.
    store->InitiatePurchase(kSandboxSmall);
    EXPECT_TRUE(listener->purchases.empty());
    world.Step();
    ASSERT_EQ(listener->purchases.size(), 2u);
    const Json receipt = listener->Receipt(0);
    EXPECT_EQ(receipt["Store"], LocalSandboxStore::STORE_NAME);
    EXPECT_TRUE(
        receipt["Payload"].get<std::string>().starts_with(std::string("sandbox-") + kSandboxSmall + ":"))
        << "the payload names the product it paid for";
    EXPECT_NE(receipt["Payload"], listener->Receipt(1)["Payload"]);
    EXPECT_EQ(PendingTransactions(), (std::vector<std::string>{listener->purchases[0].transactionID,
                                                               listener->purchases[1].transactionID}));
    // The mask keeps only the group and other bits, so the file may have any owner rights but must
    // give none to anyone else.
    const auto file = platform::DataFolder::Resolve(LocalSandboxStore::FILE_NAME);
    EXPECT_EQ(std::filesystem::status(*file).permissions() &
                  (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    // Confirming the first of the two must leave the second, which shows that entries are removed
    // by transaction and not by product.
    store->ConfirmPendingPurchase(listener->purchases[0]);
    EXPECT_EQ(PendingTransactions(), std::vector<std::string>{listener->purchases[1].transactionID});
    // A listener that answers Complete lets the store finish at once.
    listener->answer = StoreListener::ProcessingResult::Complete;
    // The third purchase is finished within the step, so the list still holds just the second one.
    store->InitiatePurchase(kSandboxSmall);
    world.Step();
    EXPECT_EQ(PendingTransactions(), std::vector<std::string>{listener->purchases[1].transactionID});
}

TEST_F(LocalSandboxStoreTest, UnconfirmedPurchasesAreDeliveredAgainAfterEachStart) {
    auto first = Start();
    first->InitiatePurchase(kSandboxSmall);
    world.Step();
    ASSERT_EQ(listener->purchases.size(), 1u);
    // A copy, since the loop below clears the vector that this element lives in.
    const StoreProduct bought = listener->purchases[0];

    // Two restarts, because one alone wouldn't show that a delivery leaves the entry in place for
    // the next run.
    for (int run = 0; run < 2; ++run) {
        listener->purchases.clear();
        auto store = Start();
        ASSERT_EQ(listener->purchases.size(), 1u) << "run " << run;
        EXPECT_EQ(listener->purchases[0].transactionID, bought.transactionID);
        // The receipt must come back as the identical text, so it can't be built or signed anew at
        // delivery.
        EXPECT_EQ(listener->purchases[0].receipt, bought.receipt);
    }
    // The confirmation goes to a later store than the one that sold the item, using the copy from
    // the first run. This start delivers the purchase once more, hence the clearing that follows.
    Start()->ConfirmPendingPurchase(bought);
    listener->purchases.clear();
    Start();
    EXPECT_TRUE(listener->purchases.empty());
    EXPECT_TRUE(PendingTransactions().empty());
}

TEST_F(LocalSandboxStoreTest, ADamagedFileIsSetAsideAndNotReused) {
    // The samples get closer to a valid file one by one: not JSON, another version, pending as an
    // object, an entry without a receipt, and a receipt whose payload is a number.
    const char* damaged[] = {
        "{not json",
        R"({"version": 2, "pending": []})",
        R"({"version": 1, "pending": {}})",
        R"({"version": 1, "pending": [{"transaction": "t", "product": "quorvela.credits.small"}]})",
        R"({"version": 1, "pending": [{"transaction": "t", "product": "quorvela.credits.small",
            "receipt": {"Store": "LocalSandbox", "Payload": 5}}]})",
    };
    world.ExpectLog("Store: sandboxStore.json is damaged");
    for (const char* text : damaged) {
        // The folder is emptied so that a file set aside in an earlier round can't be taken for
        // this round's.
        for (const auto& name : platform::DataFolder::List(""))
            platform::DataFolder::Delete(name);
        ASSERT_TRUE(platform::DataFolder::WriteAtomic(LocalSandboxStore::FILE_NAME, text));
        listener->purchases.clear();
        auto store = Start();
        EXPECT_TRUE(listener->purchases.empty()) << text;
        // Only the start of the new name is fixed, so the folder is searched by prefix. The
        // content must equal the damaged text exactly, which means it was kept and not repaired.
        bool setAside = false;
        for (const auto& name : platform::DataFolder::List(""))
            if (name.starts_with("sandboxStore.json.damaged-"))
                setAside = platform::DataFolder::ReadText(name) == std::optional<std::string>(text);
        EXPECT_TRUE(setAside) << text;
        // The store goes on with a fresh file.
        store->InitiatePurchase(kSandboxSmall);
        // Exactly one entry means that the new purchase was saved and nothing from the damaged
        // file was carried over.
        world.Step();
        EXPECT_EQ(PendingTransactions().size(), 1u) << text;
    }
}

} // namespace
