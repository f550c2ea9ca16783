/*
 * Fills whatever style a caller leaves out from the slot's colorPreset and spritePreset and hands
 * on to the longest Setup, which fetches the button, fills it and returns its scene object.
 */
#include "ui/buttons/PPMainButton.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

platform::SceneObject* PPMainButton::Setup(const std::string& buttonText, Action OnButtonClick) {
    return Setup(buttonText, colorPreset, spritePreset, std::move(OnButtonClick));
}

platform::SceneObject* PPMainButton::Setup(const std::string& buttonText, MainButtonColorPreset buttonColor,
                                           Action OnButtonClick) {
    return Setup(buttonText, buttonColor, spritePreset, std::move(OnButtonClick));
}

platform::SceneObject* PPMainButton::Setup(const std::string& buttonText, MainButtonColorPreset buttonColor,
                                           MainButtonSpritePreset sprite, Action OnButtonClick) {
    auto* button = PrepareWidget(placed_);
    if (!button)
        return nullptr;
    // The button gets its contents before Activate, so activation finds the new caption and
    // callback in place.
    button->Setup(buttonText, buttonColor, sprite, std::move(OnButtonClick));
    button->Activate();
    return &button->GetSceneObject();
}

} // namespace Quorvela
