#pragma once
#include "research/recharger/ChargerInfo.h"
#include "ui/modals/Modal.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Text;
}

namespace Quorvela {

class Player;
class RechargerSelectPlayer_ScrollerController;

// Picks a robot that is not charging for an empty charger (RECHARGER_SELECT_PLAYER). A pick calls
// OnPlayerSelected once and hides the modal.
class RechargerSelectPlayer_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/RechargerSelectPlayer_Modal";

    RechargerSelectPlayer_ScrollerController* scrollerController = nullptr;
    platform::Text* labelheader = nullptr;
    platform::Text* labelRechargingTime = nullptr;
    platform::Text* labelEffect = nullptr;
    std::function<void(std::shared_ptr<Player>)> OnPlayerSelected;

    static void RegisterTemplate();

    void Setup(const std::vector<std::shared_ptr<Player>>& players,
               const std::shared_ptr<ChargerInfo>& charger);
};

} // namespace Quorvela
