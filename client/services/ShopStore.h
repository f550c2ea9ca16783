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

// The device store as login and purchases reach it (its wrapper comes with the shop, which is not built
// yet). Tests install fakes; the default has no store and only logs what it is asked for.
class ShopStore : public InstalledHook<ShopStore> {
public:
    virtual ~ShopStore() = default;

    // "GooglePlay", "Amazon" or "Samsung".
    virtual std::string GetStorePlatform() const;
    virtual void InitializeShop(const std::vector<std::string>& productIds);
    virtual void ConfirmPurchase(const StoreProduct& product);
    // The one purchase handler: receipt entries and product.
    using PurchaseHandler =
        std::function<void(const std::vector<std::pair<std::string, std::string>>&, const StoreProduct&)>;
    virtual void SetPurchaseHandler(PurchaseHandler handler) { purchaseHandler = std::move(handler); }
    PurchaseHandler purchaseHandler;
};

} // namespace Quorvela
