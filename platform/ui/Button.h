#pragma once
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

// A control that raises OnClick when clicked while interactable. Listeners are added with
// OnClick.Add and all removed with OnClick.Clear.
class Button : public Selectable, public PointerClickHandler {
public:
    Button() = default;

    Event<> OnClick;

    // Clicks it as a pointer would (scripts, tests): nothing happens when it is not interactable.
    void Click();
    void OnPointerClick(PointerEventData& event) override;
};

} // namespace platform
