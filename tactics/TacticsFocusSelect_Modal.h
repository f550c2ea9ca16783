#pragma once
#include "tactics/TacticsSave.h"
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
// The saves go through the opener's TacticsSave when it gives one, so a reply that comes after the modal
// has gone still counts: a refused or failed newest save puts the record back on the server's side and
// calls the opener's put-back with it.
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

    void SetContent(std::shared_ptr<TacticsStyle::Tactics> tactics, TacticsSave* save = nullptr,
                    platform::Weak<void> owner = {}, std::function<void(int side)> putBack = nullptr);
    // `shownBefore`: the side the record held before this choice.
    void SetFocusSide(int focus, int shownBefore);
    void Choose(int side);

    static void RegisterTemplate();

private:
    std::shared_ptr<TacticsStyle::Tactics> tactics_;
    TacticsSave ownSave_{SET_FOCUS_SIDE_CALL, "focus_side"};
    TacticsSave* save_ = &ownSave_;
    platform::Weak<void> saveOwner_;
    std::function<void(int side)> putBack_;
};

} // namespace Quorvela
