#pragma once
#include "platform/engine/Event.h"
#include "platform/engine/Weak.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Graphic;
class ToggleGroup;

// An on/off control: a click flips it, its mark graphic shows while it is on, and OnValueChanged tells
// every change. In a group, turning one on turns the others off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Toggle() = default;

    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* Mark() const { return mark_.Get(); }
    void SetMark(Graphic* mark);

    // Clicks it as a pointer would: nothing happens when it is not interactable.
    void Click();
    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowMark();

    bool isOn_ = false;
    Weak<ToggleGroup> group_;
    Weak<Graphic> mark_;
};

} // namespace platform
