#pragma once
#include "core/InstalledHook.h"
#include "platform/engine/Json.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvela {

// A product of the device's store as the purchase flow reads it.
struct StoreProduct {
    std::string id;
    std::string localizedPrice; // decimal text, as the store reports it
    std::string isoCurrencyCode;
};

// What login and purchases need of the shop, which is not built yet: the device store wrapper and the
// reward modal of a validated purchase. Tests install fakes; the default has no store and only logs what
// it is asked for.
class ShopStore : public InstalledHook<ShopStore> {
public:
    virtual ~ShopStore() = default;

    // --- The store wrapper ---
    // "GooglePlay", "Amazon" or "Samsung".
    virtual std::string GetStorePlatform() const;
    virtual void InitializeShop(const std::vector<std::string>& productIds);
    virtual void ConfirmPurchase(const StoreProduct& product);
    // The one purchase handler: receipt entries and product.
    using PurchaseHandler =
        std::function<void(const std::vector<std::pair<std::string, std::string>>&, const StoreProduct&)>;
    virtual void SetPurchaseHandler(PurchaseHandler handler) { purchaseHandler = std::move(handler); }
    PurchaseHandler purchaseHandler;

    // The reward modal with a reply's "rewards" array.
    virtual void PopRewardsModal(const platform::Json& rewards);
};

} // namespace Quorvela
