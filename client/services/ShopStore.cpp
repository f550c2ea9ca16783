#include "client/services/ShopStore.h"

#include "core/Config.h"
#include "platform/engine/Log.h"

namespace Quorvela {

std::string ShopStore::GetStorePlatform() const {
    return Config::ANDROID_STORE() == Config::ANDROID_STORES::AMAZON ? "Amazon" : "GooglePlay";
}

void ShopStore::InitializeShop(const std::vector<std::string>& productIds) {
    platform::Log::Info("store products received (" + std::to_string(productIds.size()) +
                        "); no store wrapper in this build");
}

void ShopStore::ConfirmPurchase(const StoreProduct& product) {
    platform::Log::Info("purchase of " + product.id + " confirmed; no store wrapper in this build");
}

} // namespace Quorvela
