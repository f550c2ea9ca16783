#pragma once
#include "platform/engine/Component.h"

#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// One box of the friend-bonus slide: box n unlocks at n social-network friends.
class FriendBonus : public platform::Component {
public:
    platform::SceneObject* locked = nullptr;
    platform::SceneObject* unlocked = nullptr;
    platform::Text* description = nullptr;
    platform::Text* boxNum = nullptr;

    void SetBonus(const std::string& text, int box, int fbFriends);
};

} // namespace Quorvela
