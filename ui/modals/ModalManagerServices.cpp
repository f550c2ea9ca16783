/*
 * Forwards modal requests to the ModalManager instance found at the moment of each call, passing
 * modal types across as plain ints; without an instance the query yields nullopt and showing falls
 * back to the base class.
 */
#include "ui/modals/ModalManagerServices.h"

#include "ui/modals/Modal.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/GameCardManager.h"

#include "platform/engine/Log.h"

namespace Quorvela {

std::optional<int> ModalManagerServices::CurrentModalType() const {
    auto* manager = ModalManager::Instance();
    if (!manager)
        return std::nullopt;
    auto* modal = manager->CurrentModal();
    if (!modal)
        return std::nullopt;
    return static_cast<int>(modal->modalType);
}

void ModalManagerServices::SetModalAndShow(int modalType, std::optional<int> shopSection) {
    auto* manager = ModalManager::Instance();
    if (!manager) {
        ModalServices::SetModalAndShow(modalType, shopSection);
        return;
    }
    auto data = std::make_shared<ModalData>();
    // Without a section the field keeps the default ModalData gives it.
    if (shopSection)
        data->shopSection = *shopSection;
    manager->SetModalAndShow(static_cast<ModalType>(modalType), std::move(data));
}

void ModalManagerServices::HideGameCards() {
    GameCardManager::Hide();
}

} // namespace Quorvela
