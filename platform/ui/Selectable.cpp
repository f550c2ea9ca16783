/*
 * Tracks whether a pointer holds a control down: a press counts only if the control is
 * interactable at that moment, and release or exit clears it.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && FadeGroup::AllowsInteraction(GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = IsInteractable();
}
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}
void Selectable::OnPointerExit(PointerEventData&) {
    pressed_ = false;
}

} // namespace platform
