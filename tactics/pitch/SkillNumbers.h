#pragma once
#include "platform/engine/Component.h"

#include <string>

namespace platform {
class Image;
class Text;
} // namespace platform

namespace Quorvela {

// A small number badge with a background coloured by the value (the player rows of the tactics modals).
// The background is the image on the badge's own object.
class SkillNumbers : public platform::Component {
public:
    // Layout.
    platform::Text* skillNumber = nullptr;

    void SetSkill(int skillValue);
    void SetValueWithString(const std::string& value);
    void RemoveBackgroud();

private:
    platform::Image* Background();
};

} // namespace Quorvela
