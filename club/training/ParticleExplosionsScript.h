#pragma once
#include "platform/engine/Component.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// A white flash of the training screens: when shown it flares up, grows and fades away, then hides.
class ParticleExplosionsScript : public platform::Component {
public:
    // Carries a fade group.
    platform::SceneObject* whiteFlash = nullptr;

    // Ends the flash: transparent and hidden.
    void FailSafe();

protected:
    void OnEnable() override;
};

} // namespace Quorvela
