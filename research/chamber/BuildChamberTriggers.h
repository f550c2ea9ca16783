#pragma once
#include "platform/engine/Component.h"

#include <array>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// Plays the build chamber's particle effects at the moments its build animation names (animation
// events call EmitParticles).
class BuildChamberTriggers : public platform::Component {
public:
    enum class effectsEnum : int { startBlue = 0, endBlue = 1, startPurple = 2, endPurple = 3 };

    std::array<platform::SceneObject*, 4> particleSystemHolder{};

    // Plays every particle system under the effect's holders; a value outside the four plays nothing.
    void EmitParticles(effectsEnum effect);
};

} // namespace Quorvela
