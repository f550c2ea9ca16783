#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"

#include <array>
#include <functional>
#include <string>

namespace platform {
class Text;
}

namespace Quorvela {

class CustomButton;
class PPMainButton;

// Picks a name for a robot about to be built (ModalType BUILD_CHAMBER_NAME_PLAYER): the server proposes a
// first name, model and last name for the position, the shuffle asks again, and the confirm hands the
// three name ids to OnIDsSelected.
class BuildChamberNamePlayer_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/BuildChamberNamePlayer_Modal";

    platform::Text* labelHeader = nullptr;
    platform::Text* labelName = nullptr;
    PPMainButton* buttonConfirm = nullptr;
    CustomButton* buttonShuffle = nullptr;
    std::function<void(const std::array<int, 3>&)> OnIDsSelected;
    std::string playerPosition;
    // First-name id, model id, last-name id.
    std::array<int, 3> nameIDs{};

    static void RegisterTemplate();

    void Setup(const std::string& position);
    void RequestName();
    void OnName(const platform::Json& reply);

protected:
    void Awake() override;
};

} // namespace Quorvela
