#pragma once
#include "ui/topbar/TopBarServices.h"

namespace Quorvela {

// The top bar's shop button on the store wrapper (ShopManager): a wait for the store ends with the shop
// when it initialises, or with the loading overlay hidden and an error popup when the SKU list does not
// come or the store cannot start.
class ShopTopBarAccess : public TopBarShopAccess {
public:
    bool IsInitialized() const override;
    void SetOnInitialize(std::function<void()> action) override;
    void LoadShopProducts() override;
};

} // namespace Quorvela
