#pragma once
#include "platform/engine/Component.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// Fires a burst from every active particle system under a holder; animation events and scene wiring
// call it.
class ParticleTrigger : public platform::Component {
public:
    platform::SceneObject* particleSystemHolder = nullptr;

    void EmitParticles(int count);
};

} // namespace Quorvela
