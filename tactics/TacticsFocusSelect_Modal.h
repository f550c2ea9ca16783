#pragma once
#include "tactics/TacticsStyle.h"
#include "ui/modals/Modal.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Quorvela {

class PPMainButton;

// The focus-side chooser (TACTICS_FOCUS_SELECT): balanced, left, central or right. A choice updates the
// given tactics record and is saved on the game server at once, also when it is the side already set.
class TacticsFocusSelect_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/TacticsFocusSelect_Modal";
    static constexpr char SET_FOCUS_SIDE_CALL[] = "tactics/set-focus-side";

    // Layout.
    PPMainButton* buttonBalanced = nullptr;
    PPMainButton* buttonLeft = nullptr;
    PPMainButton* buttonCenter = nullptr;
    PPMainButton* buttonRight = nullptr;
    // Raised with the chosen side's translated name; the modal hides then. Set by the opener after
    // SetContent.
    std::function<void(const std::string&)> OnButtonClicked;

    // The term of a side 1 to 4; empty for another value.
    static std::string FocusTerm(int side);

    void SetContent(std::shared_ptr<TacticsStyle::Tactics> tactics);
    void SetFocusSide(int focus);
    void Choose(int side);

    static void RegisterTemplate();

private:
    std::shared_ptr<TacticsStyle::Tactics> tactics_;
};

} // namespace Quorvela
