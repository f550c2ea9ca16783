#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

// The base of controls (buttons, toggles, sliders, input fields): they act only while interactable,
// which takes their own flag and every fade group above them.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerExitHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Active, enabled, interactable and allowed by the fade groups above.
    bool IsInteractable() const;
    // A pointer pressed it and has neither let go nor slid off.
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    Selectable() = default;
    void OnDisable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

} // namespace platform
