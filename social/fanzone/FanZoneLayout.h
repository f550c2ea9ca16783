#pragma once
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

#include <string>

namespace platform {
class FadeGroup;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;

// The building blocks of the fan zone's page templates.
struct FanZoneLayout {
    static platform::SceneObject* Holder(platform::SceneObject* parent, const std::string& name,
                                         platform::Vec2 size, platform::Vec2 position);
    // A holder over a rounded panel.
    static platform::SceneObject* Panel(platform::SceneObject* parent, const std::string& name,
                                        platform::Vec2 size, platform::Vec2 position);
    // A panel that fades as one.
    static platform::FadeGroup* FadingPanel(platform::SceneObject* parent, const std::string& name,
                                            platform::Vec2 size, platform::Vec2 position);
    static platform::Text* Label(platform::SceneObject* parent, const std::string& name, platform::Vec2 size,
                                 float fontSize, platform::Vec2 position, bool left = false);
    static CustomButton* Button(platform::SceneObject* parent, const std::string& name, platform::Vec2 size,
                                platform::Vec2 position);
    template <class P>
    static P* Placer(platform::SceneObject* parent, const std::string& name, platform::Vec2 size,
                     platform::Vec2 position) {
        return Holder(parent, name, size, position)->template AddComponent<P>();
    }
    // A notice panel with its text, hidden until the reply asks for it.
    static platform::Text* Notice(platform::SceneObject* parent, const std::string& name,
                                  platform::SceneObject*& object);
};

} // namespace Quorvela
