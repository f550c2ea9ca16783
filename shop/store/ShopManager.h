#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/services/StoreService.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Quorvela {

// The client's only door to the device's app store (platform::StoreService). It registers the SKUs the
// game server lists as consumables, answers their localized prices and currency codes, starts purchases,
// hands every receipt the store reports to OnPurchaseProcess for validation by the game server, and
// confirms a purchase to the store only when told (ConfirmPurchase) after the server accepted it. It
// holds no catalogue of its own. Receipts and payloads never reach a log.
//
// A singleton on its own scene object "ShopManager", made on first use and kept across scene loads.
// Uninitialised until the store's first successful initialisation, initialised for the rest of the run.
// Main thread only.
class ShopManager : public platform::Component, public platform::StoreListener {
public:
    // The store that sells the products; the server gets its member name in lower case.
    enum class StorePlatform {
        None = 0,
        GooglePlay = 1,
        Amazon = 2,
        IOS = 3,
        Samsung = 4,
        WINDOWS_UWP = 5,
        WebGL = 6,
        Gameroom = 7,
        Facebook = 8,
        STEAM = 9
    };
    // The receipt of one purchase: its entries in the store's order, all texts ("Store", "Payload", ...).
    using Receipt = std::vector<std::pair<std::string, std::string>>;
    using OnPurchaseProcessEvent = platform::Event<const Receipt&, const platform::StoreProduct&>;

    static ShopManager& Instance();
    static bool IsInstantiated();

    // The wrapper's diagnostic lines ("[Shop] ..."); InitializeShop turns it off.
    static inline bool DEBUG = false;

    // After every successful store initialisation; set by whoever waits for the store. Not cleared.
    std::function<void()> OnInitialize;
    // Once, when a wait for the store cannot end well: the SKU list did not come or the store failed to
    // initialise. Set by whoever waits with OnInitialize; cleared when it runs.
    std::function<void()> OnInitializeUnavailable;
    // By ConfirmPurchase with "none"; set by the open shop.
    std::function<void(const std::string&)> onPurchaseComplete;
    // Every store receipt that needs the server's validation.
    OnPurchaseProcessEvent OnPurchaseProcess;

    // The store of a receipt ("AmazonApps" Amazon, "SamsungApps" Samsung, any other GooglePlay), or of
    // this build without one.
    static StorePlatform GetStorePlatform(const Receipt* receipt = nullptr);
    // "googleplay", "amazon", ...
    static std::string PlatformName(StorePlatform platform);
    // A receipt entry, or the empty text.
    static std::string ReceiptEntry(const Receipt& receipt, const std::string& key);

    // Keeps the list and starts the store's initialisation once per run.
    void InitializeShop(const std::vector<std::string>& productIds);
    // The SKU reply had no list: a wait for the store ends.
    void ShopProductsMissing();
    bool IsInitialized() const;
    // Starts a purchase and marks it in progress when the store took it.
    void BuyConsumable(const std::string& sku);
    // Starts a purchase without touching the in-progress flag.
    void BuyProductID(const std::string& sku);
    // Finishes the pending transaction, then tells onPurchaseComplete "none".
    void ConfirmPurchase(const platform::StoreProduct& purchasedProduct);
    // "[error]" when the store does not know the SKU.
    std::string GetLocalizedPriceString(const std::string& sku) const;
    // 0 when the store does not know the SKU.
    double GetLocalizedPrice(const std::string& sku) const;
    // "[error]" when the store does not know the SKU.
    std::string GetLocalizedCurrencyCode(const std::string& sku) const;
    // The store knows the SKU and has a price text for it; false before initialisation.
    bool ProductExists(const std::string& sku) const;
    bool IsPurchaseInProgress() const { return m_PurchaseInProgress; }
    int ServerProductAmount() const { return static_cast<int>(productIds.size()); }
    // Asks the store for further consumables.
    void RefreshProducts(const std::vector<std::string>& skus);
    // Asks the store to restore earlier transactions where the platform's store can (Apple's players);
    // elsewhere, and before initialisation, it only says why not in the diagnostics.
    void RestorePurchases();
    // Diagnostics only.
    void TestArgsForID(const platform::StoreProduct& product);
    void OnDeferred(const platform::StoreProduct& product);
    void OnTransactionsRestored(bool success);

    // --- The store's answers ---
    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    // Always Pending: the store keeps the transaction until ConfirmPurchase.
    ProcessingResult ProcessPurchase(const platform::StoreProduct& product) override;
    void OnPurchaseFailed(const platform::StoreProduct& product, PurchaseFailureReason reason) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // True when the purchase was handed to the store; markInProgress sets the in-progress flag then.
    bool StartPurchase(const std::string& sku, bool markInProgress);
    void EndWait();
    template <class... Values> static void Diagnostic(const Values&... values);

    std::vector<std::string> productIds;
    bool m_PurchaseInProgress = false;
    bool storeInitialized_ = false;
    // An initialisation was asked of the store and it has not answered yet.
    bool initializing_ = false;
};

} // namespace Quorvela
