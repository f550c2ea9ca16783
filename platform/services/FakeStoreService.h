#pragma once
#include "platform/engine/Json.h"
#include "platform/services/StoreService.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A store for tests: it answers at once, as its settings say (initialisation fails, a purchase is
// approved, cancelled or cannot start), records what it is asked, delivers a purchase again on request
// and can act as a test store, whose payload is TEST_STORE_PAYLOAD.
class FakeStoreService : public StoreService {
public:
    using Reason = StoreListener::InitializationFailureReason;
    // Hold: the payment dialogue stays open until the test calls Deliver.
    enum class Outcome { Approve, Cancel, Refuse, Hold };

    // Products the store knows, by identifier; unknown identifiers are left out at initialisation.
    std::vector<StoreProduct> catalogue;
    std::optional<Reason> failInitialization;
    Outcome purchaseOutcome = Outcome::Approve;
    bool testStore = false;
    // An initialisation waits for AnswerInitialization instead of answering at once.
    bool holdInitialization = false;
    // Set by the next approval: "Payload" of the receipt.
    std::string nextPayload = "fake-payload";

    std::vector<std::vector<std::string>> initializations;
    std::vector<std::string> purchasesStarted;
    std::vector<std::string> confirmed;
    std::vector<StoreListener::ProcessingResult> results;
    std::vector<StoreProduct> products;

    static StoreProduct Product(std::string id, std::string price, std::string priceText = "",
                                std::string currency = "EUR") {
        StoreProduct product;
        product.id = std::move(id);
        product.metadata = {.localizedPriceString = priceText.empty() ? "€" + price : priceText,
                            .localizedPrice = price,
                            .isoCurrencyCode = std::move(currency),
                            .localizedTitle = "Title",
                            .localizedDescription = "Description"};
        product.availableToPurchase = true;
        return product;
    }

    void Initialize(const std::vector<std::string>& ids, Weak<StoreListener> listener) override {
        initializations.push_back(ids);
        listener_ = std::move(listener);
        heldIds_ = ids;
        if (!holdInitialization)
            AnswerInitialization();
    }
    // Answers the last initialisation asked for.
    void AnswerInitialization() {
        const auto ids = heldIds_;
        auto* target = listener_.Get();
        if (!target)
            return;
        if (failInitialization) {
            target->OnInitializeFailed(*failInitialization, "fake failure");
            return;
        }
        products.clear();
        for (const auto& product : catalogue)
            if (std::find(ids.begin(), ids.end(), product.id) != ids.end())
                products.push_back(product);
        target->OnInitialized();
    }
    std::optional<StoreProduct> WithID(const std::string& id) const override {
        for (const auto& product : products)
            if (product.id == id)
                return product;
        return std::nullopt;
    }
    std::vector<StoreProduct> All() const override { return products; }
    void InitiatePurchase(const std::string& id) override {
        if (purchaseOutcome == Outcome::Refuse)
            throw std::runtime_error("fake store refuses to start");
        purchasesStarted.push_back(id);
        auto product = WithID(id);
        auto* target = listener_.Get();
        if (!product || !target || purchaseOutcome == Outcome::Hold)
            return;
        if (purchaseOutcome == Outcome::Cancel) {
            target->OnPurchaseFailed(*product, StoreListener::PurchaseFailureReason::UserCancelled);
            return;
        }
        Deliver(id, testStore ? TEST_STORE_PAYLOAD : nextPayload);
    }
    // Reports a purchase of the product with the payload, as a store does with a pending one.
    void Deliver(const std::string& id, const std::string& payload, std::string store = "GooglePlay") {
        auto product = WithID(id);
        auto* target = listener_.Get();
        if (!product || !target)
            return;
        product->receipt = Json{{"Store", store}, {"Payload", payload}}.dump();
        product->transactionID = "tx-" + std::to_string(results.size() + 1);
        results.push_back(target->ProcessPurchase(*product));
    }
    void ConfirmPendingPurchase(const StoreProduct& product) override { confirmed.push_back(product.id); }
    void FetchAdditionalProducts(const std::vector<std::string>& ids, std::function<void()> onSuccess,
                                 std::function<void(Reason)> onFailure) override {
        if (failInitialization) {
            if (onFailure)
                onFailure(*failInitialization);
            return;
        }
        for (const auto& product : catalogue)
            if (std::find(ids.begin(), ids.end(), product.id) != ids.end() && !WithID(product.id))
                products.push_back(product);
        if (onSuccess)
            onSuccess();
    }
    bool IsTestStore() const override { return testStore; }

private:
    Weak<StoreListener> listener_;
    std::vector<std::string> heldIds_;
};

} // namespace platform
