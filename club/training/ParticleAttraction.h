#pragma once
#include "platform/engine/Component.h"
#include "platform/scene3d/ParticleSystem.h"

#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// Draws an emitter's live particles towards a target on the interface each frame: every particle
// farther than 0.1 from it moves part of the way there (by frame time × 0.5, along a curved path).
class ParticleAttraction : public platform::Component {
public:
    static constexpr std::size_t MAX_PARTICLES = 1000;
    // One buffer for every instance: the frame's work needs no allocation.
    static std::vector<platform::ParticleSystem::Particle>& particles();

    platform::SceneObject* Target = nullptr;
    platform::ParticleSystem* system = nullptr; // the one on this object when unset

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Quorvela
