#pragma once
#include "ui/modals/Modal.h"

#include <functional>
#include <memory>

namespace platform {
class Text;
}

namespace Quorvela {

class Player;
class PPMainButton;

// Asks before a charging robot is taken out early (RECHARGER_ABORT_CONFIRM).
class RechargerAbortConfirm_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/RechargerAbortConfirm_Modal";

    platform::Text* labelHeader = nullptr;
    PPMainButton* buttonConfirm = nullptr;
    PPMainButton* buttonCancel = nullptr;
    std::function<void()> OnConfirm;

    static void RegisterTemplate();

    void Setup(const std::shared_ptr<Player>& player);
};

} // namespace Quorvela
