/*
 * Fallback answers that pass modal questions and requests to ModalServices, and log offers and
 * rewards instead of showing them.
 */
#include "client/services/EngagementScreens.h"

#include "core/ModalServices.h"
#include "platform/engine/Log.h"

#include <string>

namespace Quorvela {

bool EngagementScreens::ModalIsVisible() const {
    // Derived from the virtual CurrentModalType, so overriding that one keeps both answers in
    // step.
    return CurrentModalType().has_value();
}

std::optional<int> EngagementScreens::CurrentModalType() const {
    return ModalServices::Current()->CurrentModalType();
}

void EngagementScreens::SetModalAndShow(int modalType, std::optional<int> shopSection) {
    ModalServices::Current()->SetModalAndShow(modalType, shopSection);
}

void EngagementScreens::ShowBonusOffer(OfferType kind, float) {
    // The kind is logged as its number, so ITEMS appears as 1.
    platform::Log::Info("no offers modal: bonus offer " + std::to_string(static_cast<int>(kind)) +
                        " not shown");
}

void EngagementScreens::PopRewardsModal(const platform::Json&, int, int) {
    platform::Log::Info("no reward modal: engagement rewards not shown");
}

} // namespace Quorvela
