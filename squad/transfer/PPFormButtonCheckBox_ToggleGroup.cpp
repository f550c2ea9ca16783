/*
 * Wraps the click handler of each placed check box so that a click first runs the box's own
 * handler, then ticks that box, clears the others and raises OnToggleClicked. Setup has to run
 * first, as ActivateCheckbox only logs an error until then. Disabling the component puts the saved
 * handlers back. The boxes, the group actions and the saved handlers lie in parallel vectors that
 * share one index.
 */
#include "squad/transfer/PPFormButtonCheckBox_ToggleGroup.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/controls/FormButtonCheckBox_Poolable.h"
#include "ui/controls/PPFormButtonCheckBox.h"

#include "platform/engine/Log.h"

namespace Quorvela {
namespace {

FormButtonCheckBox_Poolable* Box(PPFormButtonCheckBox* placer) {
    return placer ? placer->PlacedPrefab() : nullptr;
}

ButtonClickBehaviour* Click(PPFormButtonCheckBox* placer) {
    auto* box = Box(placer);
    return box ? box->clickBehaviour : nullptr;
}

} // namespace

void PPFormButtonCheckBox_ToggleGroup::Setup(std::vector<PPFormButtonCheckBox*> checkBoxes) {
    _checkBoxes = std::move(checkBoxes);
    _onClickCheckboxAction.clear();
    ownClicks_.clear();
    for (std::size_t i = 0; i < _checkBoxes.size(); ++i) {
        // The group's object holds the boxes, which own this action.
        _onClickCheckboxAction.push_back([this, i] { ActivateCheckbox(static_cast<int>(i), true); });
        auto* click = Click(_checkBoxes[i]);
        // Pushed even for a box without a button, so that the index still matches _checkBoxes when
        // OnDisable restores the handlers.
        ownClicks_.push_back(click ? click->OnButtonClick : nullptr);
        if (click) {
            // Captured by value, so the installed handler does not depend on the vectors. The
            // box's own handler runs first, which leaves the group the last word on the ticks.
            auto own = ownClicks_.back();
            auto group = _onClickCheckboxAction.back();
            click->OnButtonClick = [own, group] {
                if (own)
                    own();
                group();
            };
        }
        if (auto* box = Box(_checkBoxes[i]))
            box->SetCheckBoxState(false);
    }
    initialized = true;
}

void PPFormButtonCheckBox_ToggleGroup::ActivateCheckbox(int index, bool signalChange) {
    if (!initialized) {
        platform::Log::Error("Toggle group not initialized");
        return;
    }
    // An index out of range, such as -1, ticks nothing, and DisableAllButIndex then spares no box.
    // The event still goes out, with false as the state.
    const bool valid = index >= 0 && index < static_cast<int>(_checkBoxes.size());
    if (valid)
        if (auto* box = Box(_checkBoxes[static_cast<std::size_t>(index)]))
            box->SetCheckBoxState(true);
    DisableAllButIndex(index);
    if (signalChange) {
        auto* box = valid ? Box(_checkBoxes[static_cast<std::size_t>(index)]) : nullptr;
        OnToggleClicked.Invoke(index, box && box->ButtonState);
    }
}

void PPFormButtonCheckBox_ToggleGroup::DisableAllButIndex(int index) {
    for (std::size_t i = 0; i < _checkBoxes.size(); ++i)
        if (static_cast<int>(i) != index)
            if (auto* box = Box(_checkBoxes[i]))
                box->SetCheckBoxState(false);
}

void PPFormButtonCheckBox_ToggleGroup::OnDisable() {
    if (!initialized)
        return;
    for (std::size_t i = 0; i < _checkBoxes.size() && i < ownClicks_.size(); ++i)
        if (auto* click = Click(_checkBoxes[i]))
            click->OnButtonClick = ownClicks_[i];
}

} // namespace Quorvela
