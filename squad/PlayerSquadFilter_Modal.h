#pragma once
#include "ui/modals/Modal.h"

#include <memory>

namespace Quorvela {

class PPFormButtonRadio;
class PPFormButtonRadioController;
class PPMainButton;

// The squad filter (PLAYERS_SQUAD_FILTER): how the squad page sorts its players and whether it shows
// card pages or a list. Okay stores both choices and reloads the squad page when either changed; Reset
// closes without storing.
class PlayerSquadFilter_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/PlayersSquadFilter_Modal";
    static void RegisterTemplate();

    PPMainButton* btnOkay = nullptr;
    PPMainButton* btnReset = nullptr;
    std::shared_ptr<PPFormButtonRadioController> sortingController;
    std::shared_ptr<PPFormButtonRadioController> viewController;
    PPFormButtonRadio *quality = nullptr, *energy = nullptr, *rarity = nullptr, *value = nullptr,
                      *position = nullptr;
    PPFormButtonRadio *overview = nullptr, *list = nullptr;
    int sortingStartValue = 0;
    int viewStartValue = 0;

    void OpenModalSound() override;
    void Setup() {}
    void OkayButtonAction();
    void ResetButtonAction();

protected:
    void Awake() override;
};

} // namespace Quorvela
