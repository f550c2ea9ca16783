/*
 * Logs a warning in place of the product request when no store is installed.
 */
#include "ui/topbar/TopBarServices.h"

#include "platform/engine/Log.h"

namespace Quorvela {

void TopBarShopAccess::LoadShopProducts() {
    platform::Log::Warning("top bar: no store is installed; the product list is not requested");
}

} // namespace Quorvela
