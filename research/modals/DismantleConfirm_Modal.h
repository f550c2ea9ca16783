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
class PPMainButtonDivided;

// Asks the manager to confirm that a robot is dismantled for its sell price (ModalType
// DISMANTLE_CONFIRM). The opener fills it with SetData just before it shows and does the dismantling in
// OnConfirm.
class DismantleConfirm_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/DismantleConfirm_Modal";

    platform::Text* mainLabel = nullptr;
    PPMainButton* cancelButton = nullptr;
    PPMainButtonDivided* dismantleButton = nullptr;
    std::function<void()> OnConfirm;

    static void RegisterTemplate();

    void SetData(const std::shared_ptr<Player>& player);
    void DismantlePlayer();
    void Cancel();
};

} // namespace Quorvela
