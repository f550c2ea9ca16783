#pragma once
#include "platform/engine/Component.h"

#include <memory>

namespace platform {
class Image;
}

namespace Quorvela {

class Player;
class PhotoShootRequester;

// The round avatar that follows the finger while a player is dragged from the list or the pitch.
class CirclePlayer : public platform::Component {
public:
    // Layout.
    PhotoShootRequester* playerFacePicture = nullptr;
    platform::Image* blackCircle = nullptr;

    // Requests the player's portrait; it goes back to the render service when the avatar is disabled.
    void SetPicture(std::shared_ptr<const Player> player);
    void SetCircleBlackOverlay(bool on);
};

} // namespace Quorvela
