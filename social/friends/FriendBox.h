#pragma once
#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class Club;

// One friend of the gift slide, selected or not by a tap.
class FriendBox : public platform::Component {
public:
    platform::SceneObject* check = nullptr;
    platform::Text* nameLabel = nullptr;
    ButtonClickBehaviour* button = nullptr;
    bool active = false;
    std::string id;
    std::string fbid;
    std::shared_ptr<Club> friendClub;

    void SetBox(std::shared_ptr<Club> club);
    void Toggle(bool selected);
};

} // namespace Quorvela
