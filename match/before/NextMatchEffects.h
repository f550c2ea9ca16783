#pragma once
#include "platform/engine/Component.h"

namespace platform {
class FadeGroup;
class SceneObject;
} // namespace platform

namespace Quorvela {

// The next-match scene's backdrop: four light flares that fade in, turn and fade out in a cycle, and six
// player silhouettes drifting to and fro, from the moment the object starts until it is destroyed. The
// parts are in the layout; a missing one is skipped.
class NextMatchEffects : public platform::Component {
public:
    platform::FadeGroup* flare1 = nullptr;
    platform::FadeGroup* flare2 = nullptr;
    platform::FadeGroup* flare3 = nullptr;
    platform::FadeGroup* flare4 = nullptr;
    platform::SceneObject* playerHome1 = nullptr;
    platform::SceneObject* playerHome2 = nullptr;
    platform::SceneObject* playerHome3 = nullptr;
    platform::SceneObject* playerAway1 = nullptr;
    platform::SceneObject* playerAway2 = nullptr;
    platform::SceneObject* playerAway3 = nullptr;
    platform::SceneObject* players = nullptr;

protected:
    void Start() override;

private:
    void FlareCycle();
    void SilhouetteDrift();
};

} // namespace Quorvela
