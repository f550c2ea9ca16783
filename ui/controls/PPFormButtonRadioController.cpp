/*
 * Keeps one selection across a list of weakly held buttons by repainting every circle on each
 * change; the index setters check their range and then go through SetToggle.
 */
#include "ui/controls/PPFormButtonRadioController.h"

#include "ui/controls/FormButtonRadio_Poolable.h"
#include "ui/widgets/WidgetSound.h"

#include <algorithm>

namespace Quorvela {

void PPFormButtonRadioController::Assign(FormButtonRadio_Poolable* button) {
    if (button)
        assignedButtons.push_back(button->WeakThis<FormButtonRadio_Poolable>());
}

void PPFormButtonRadioController::Unassign(FormButtonRadio_Poolable* button) {
    auto it = std::find_if(assignedButtons.begin(), assignedButtons.end(),
                           [button](const auto& entry) { return entry.Get() == button; });
    if (it != assignedButtons.end())
        assignedButtons.erase(it);
}

void PPFormButtonRadioController::SetToggle(FormButtonRadio_Poolable* button, bool signalChange) {
    // Runs on after a match, because the other circles must be emptied. A button listed at 0 and 2
    // therefore ends with index 2, and one outside the group empties all circles but leaves the
    // index alone.
    for (std::size_t i = 0; i < assignedButtons.size(); ++i) {
        auto* entry = assignedButtons[i].Get();
        if (!entry)
            return;
        bool selected = entry == button;
        entry->UpdateToggleCircle(selected);
        if (selected)
            selectedIndex_ = static_cast<int>(i);
    }
    WidgetSound::Play(&SoundConfig::generalTick);
    if (signalChange && OnValueSet) {
        // Copied so that a handler may replace OnValueSet while it runs.
        auto signal = OnValueSet;
        signal(selectedIndex_);
    }
}

void PPFormButtonRadioController::SetSelectedIndex(int index, bool signalChange) {
    if (index < 0 || index >= static_cast<int>(assignedButtons.size()))
        return;
    SetToggle(assignedButtons[index].Get(), signalChange);
}

void PPFormButtonRadioController::SetStartTogglePosition(int index) {
    if (index < 0 || index >= static_cast<int>(assignedButtons.size()))
        return;
    // Unlike SetSelectedIndex, this gives no choice about the signal.
    SetToggle(assignedButtons[index].Get(), true);
}

} // namespace Quorvela
