#pragma once
#include "core/ModalServices.h"

namespace Quorvela {

// Hands the application core's modal requests to the modal manager and the 3D card overlays.
class ModalManagerServices : public ModalServices {
public:
    std::optional<int> CurrentModalType() const override;
    void SetModalAndShow(int modalType, std::optional<int> shopSection) override;
    void HideGameCards() override;
};

} // namespace Quorvela
