#pragma once
#include "platform/engine/Math.h"

#include <string>

namespace platform {
class InputField;
class SceneObject;
} // namespace platform

namespace Quorvela {

class CustomButton;
class PPMainButton;

// The shared pieces of the settings and onboarding modals: the template parts (a framed root, inner
// panels, main button slots, in-scene buttons and a text field, each named as the modal's field) and
// their one way of closing.
struct SettingsTemplates {
    // Registers the template of every settings and onboarding modal and page.
    static void RegisterAll();

    // An inactive modal root with its rounded background; the caller adds the modal and activates it.
    static platform::SceneObject* ModalRoot(platform::SceneObject* parent, const std::string& name,
                                            platform::Vec2 size);
    // A rounded panel behind the parent's other children.
    static void Panel(platform::SceneObject* parent, platform::Vec2 size, platform::Color color);
    static PPMainButton* Button(platform::SceneObject* parent, const std::string& name, platform::Vec2 size,
                                platform::Vec2 position);
    static CustomButton* TapButton(platform::SceneObject* parent, const std::string& name,
                                   platform::Vec2 size, platform::Vec2 position);
    // Hides the modal on show.
    static void HideModal();
    // A button that only closes the modal, with the translation of the term.
    static void CloseButton(PPMainButton* button, const std::string& term);

    static platform::InputField* TextField(platform::SceneObject* parent, const std::string& name,
                                           platform::Vec2 size, platform::Vec2 position);
};

} // namespace Quorvela
