#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The cones lining the pitch: they slide along z by the dribble game's time after each frame's updates,
// so they stand still whenever the game is frozen or over.
class ConeMovement : public platform::Component {
public:
    bool shouldMove = false;
    platform::SceneObject* cones = nullptr;
    float movementSpeed = 10;
    platform::Vec3 startPosition; // recorded by the game

protected:
    void LateUpdate() override;
};

} // namespace Quorvela
