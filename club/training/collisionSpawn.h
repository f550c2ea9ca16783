#pragma once
#include "platform/engine/Component.h"

namespace platform {
class ParticleSystem;
}

namespace Quorvela {

// The burst at the runner's feet when a tackle touches him.
class collisionSpawn : public platform::Component {
public:
    static constexpr int GRASS_PARTICLES = 30;
    platform::ParticleSystem* grass = nullptr;
    platform::ParticleSystem* glow = nullptr;

    void trigger();
};

} // namespace Quorvela
