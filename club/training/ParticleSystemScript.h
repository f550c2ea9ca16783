#pragma once
#include "platform/engine/Component.h"

#include <array>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// A burst of ten pieces of the training screens: when shown they fly out from the middle; the object's
// clip pulls eight of them back as the burst fades.
class ParticleSystemScript : public platform::Component {
public:
    // Carries a fade group.
    platform::SceneObject* theSystem = nullptr;
    // particle1 to particle10.
    std::array<platform::SceneObject*, 10> particles{};

    void RetractParticles();

protected:
    void OnEnable() override;
};

} // namespace Quorvela
