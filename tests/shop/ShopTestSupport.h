#pragma once
#include "shop/modal/Shop_Modal.h"
#include "shop/offers/GameOffers_Modal.h"
#include "tests/client/ScreensTestSupport.h"

namespace shop_test {

// The screens' GAME_OFFERS entry builds the real bonus-offer modal instead of a recording one.
inline void UseBonusOfferModal(core_test::Screens& screens) {
    Quorvela::GameOffers_Modal::RegisterTemplate();
    for (auto& definition : screens.layers.modals->modalConfig.modals)
        if (definition.modalType == Quorvela::ModalType::GAME_OFFERS)
            definition.loadPath = "GameOffers_Modal";
}

} // namespace shop_test

namespace shop_test {

// The screens' SHOP entry builds the real shop modal.
inline void UseShopModal(core_test::Screens& screens) {
    Quorvela::Shop_Modal::RegisterTemplate();
    for (auto& definition : screens.layers.modals->modalConfig.modals)
        if (definition.modalType == Quorvela::ModalType::SHOP)
            definition.loadPath = Quorvela::Shop_Modal::LOAD_PATH;
}

} // namespace shop_test
