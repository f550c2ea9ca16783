/*
 * Keeps weak references to its toggles and switches them off by writing their state directly, so
 * the check in Toggle::Set is not applied. The loops that raise events walk a copied list, so a
 * listener that registers or unregisters a toggle does not disturb them.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace platform {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle)
        return;
    for (auto& t : toggles_)
        if (t.Get() == toggle)
            return;
    toggles_.push_back(toggle->WeakThis<Toggle>());
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(toggles_, [toggle](const Weak<Toggle>& t) { return !t.Alive() || t.Get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (auto* toggle = t.Get())
            out.push_back(toggle);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (auto* t : Toggles()) {
        if (t == toggle || !t->IsOn())
            continue;
        t->isOn_ = false;
        t->ShowMark();
        if (sendCallback)
            t->OnValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    // Chosen by IsOn alone; whether the toggle is enabled plays no part.
    for (auto* t : Toggles())
        if (t->IsOn())
            out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (auto* t : Toggles()) {
        if (!t->IsOn())
            continue;
        // Toggle::Set could refuse this for the last toggle that is on.
        t->isOn_ = false;
        t->ShowMark();
        if (sendCallback)
            t->OnValueChanged.Invoke(false);
    }
}

} // namespace platform
