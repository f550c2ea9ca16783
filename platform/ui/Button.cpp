/*
 * Routes pointer and scripted clicks through one interactable check to OnClick.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::Click() {
    if (IsInteractable())
        OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

} // namespace platform
