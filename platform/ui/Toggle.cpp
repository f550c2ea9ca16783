/*
 * A toggle's own changes of state pass through Set, which checks the group's rule, stores the
 * state, shows the mark, has the group switch the others off and raises this toggle's event last.
 * Group and mark are held weakly, so each use looks them up again.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = group_.Get())
        old->UnregisterToggle(this);
    group_ = group ? group->WeakThis<ToggleGroup>() : Weak<ToggleGroup>();
    if (group) {
        group->RegisterToggle(this);
        // A toggle that joins while on wins: the others go off and raise their events.
        if (isOn_)
            group->NotifyToggleOn(this);
    }
}

void Toggle::SetMark(Graphic* mark) {
    mark_ = mark ? mark->WeakThis<Graphic>() : Weak<Graphic>();
    ShowMark();
}

void Toggle::ShowMark() {
    if (auto* mark = mark_.Get())
        mark->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_)
        return;
    auto* group = group_.Get();
    // The last toggle that is on in a group that must keep one stays on.
    if (!on && group && group->IsActiveAndEnabled() && !group->AllowSwitchOff()) {
        bool another = false;
        for (auto* t : group->ActiveToggles())
            if (t != this)
                another = true;
        if (!another)
            return;
    }
    // Stored before any listener runs, so a listener that sets the same value again returns at the
    // top instead of recursing.
    isOn_ = on;
    ShowMark();
    if (on && group && group->IsActiveAndEnabled())
        group->NotifyToggleOn(this, notify);
    if (notify)
        OnValueChanged.Invoke(isOn_);
}

void Toggle::Click() {
    if (IsInteractable())
        SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    Click();
}

void Toggle::OnDestroy() {
    if (auto* group = group_.Get())
        group->UnregisterToggle(this);
}

} // namespace platform
