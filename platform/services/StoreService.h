#pragma once
#include "platform/engine/Weak.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the store says about one of its products, in the buyer's currency.
struct StoreProductMetadata {
    // The price as shown to the buyer, currency sign included ("€0.99").
    std::string localizedPriceString;
    // The price as decimal text with '.' ("0.99"), exact as the store gives it.
    std::string localizedPrice;
    // ISO 4217 ("EUR").
    std::string isoCurrencyCode;
    std::string localizedTitle;
    std::string localizedDescription;
};

// One consumable product of the store. A product handed to ProcessPurchase carries the receipt and the
// transaction of that purchase.
struct StoreProduct {
    std::string id;
    StoreProductMetadata metadata;
    bool availableToPurchase = false;
    // The receipt: a JSON object whose values are all texts, with at least "Store" and "Payload". Empty
    // when the product carries none.
    std::string receipt;
    std::string transactionID;

    bool hasReceipt() const { return !receipt.empty(); }
};

// Receives the store's answers, always on the main thread.
class StoreListener {
public:
    enum class InitializationFailureReason {
        PurchasingUnavailable = 0,
        NoProductsAvailable = 1,
        AppNotKnown = 2
    };
    enum class PurchaseFailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        UserCancelled,
        PaymentDeclined,
        Unknown
    };
    // Complete: the store may finish the transaction now. Pending: it keeps it until
    // StoreService::ConfirmPendingPurchase.
    enum class ProcessingResult { Complete, Pending };

    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    // Every purchase the store reports: new ones, and unconfirmed ones again after each initialisation.
    virtual ProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

// The device's app store: consumable products registered by identifier, their metadata, purchases that
// stay pending until confirmed, and fetching of further products. The listener is held weakly: a gone
// listener is told nothing.
class StoreService {
public:
    // The payload a test store writes in place of a real proof of purchase.
    static constexpr char TEST_STORE_PAYLOAD[] = "test-store-payload";

    virtual ~StoreService() = default;

    // Registers the identifiers as consumables and answers through the listener.
    virtual void Initialize(const std::vector<std::string>& consumableIds, Weak<StoreListener> listener) = 0;
    // A registered product the store knows; nullopt for any other identifier or before initialisation.
    virtual std::optional<StoreProduct> WithID(const std::string& id) const = 0;
    virtual std::vector<StoreProduct> All() const = 0;
    // Starts the store's payment dialogue for a product; throws std::runtime_error when it cannot start.
    virtual void InitiatePurchase(const std::string& id) = 0;
    // Finishes the pending transaction of a purchased product.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
    // Registers further consumables; exactly one of the two callbacks runs.
    virtual void
    FetchAdditionalProducts(const std::vector<std::string>& consumableIds, std::function<void()> onSuccess,
                            std::function<void(StoreListener::InitializationFailureReason)> onFailure) = 0;
    // Test stores write TEST_STORE_PAYLOAD; only their purchases may be confirmed without a server.
    virtual bool IsTestStore() const { return false; }

    // The service in use; the local sandbox until the program or a test installs another. Null goes back
    // to the local one.
    static StoreService& Installed();
    static void Install(std::shared_ptr<StoreService> service);
};

} // namespace platform
