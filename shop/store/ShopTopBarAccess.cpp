/*
 * Passes the top bar's shop calls on to the ShopManager and LoginManager singletons and keeps no
 * state of its own.
 */
#include "shop/store/ShopTopBarAccess.h"

#include "client/AppManager.h"
#include "client/startup/LoginManager.h"
#include "core/localization/LocalizeHelper.h"
#include "shop/store/ShopManager.h"
#include "ui/navigation/PageManager.h"

namespace Quorvela {

bool ShopTopBarAccess::IsInitialized() const {
    return ShopManager::Instance().IsInitialized();
}

void ShopTopBarAccess::SetOnInitialize(std::function<void()> action) {
    // Both callbacks are stored on the one shared ShopManager, so a later call replaces the pair
    // set by an earlier one.
    auto& shop = ShopManager::Instance();
    shop.OnInitialize = std::move(action);
    shop.OnInitializeUnavailable = [] {
        PageManager::HideLoadingOverlay();
        AppManager::Instance().PopErrorMessage(
            LocalizeHelper::Get("Game/Error/An Error occured when loading"), false);
    };
}

void ShopTopBarAccess::LoadShopProducts() {
    LoginManager::Instance().LoadShopProducts();
}

} // namespace Quorvela
