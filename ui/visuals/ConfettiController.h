#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <array>
#include <optional>
#include <string>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class ParticleEmitter;

// Three confetti systems started and stopped together, coloured by one of four styles.
class ConfettiController : public platform::Component {
public:
    enum class ColorStyles : int { style1 = 1, style2 = 2, style3 = 3, style4 = 4 };

    ParticleEmitter* system1 = nullptr;
    ParticleEmitter* system2 = nullptr;
    ParticleEmitter* system3 = nullptr;
    ColorStyles styleController = ColorStyles::style1;
    bool isEmitting = false;

    // A centred child of parent of the given size holding a controller and its three particle systems
    // ("system1" to "system3"), as every celebration's template places it.
    static ConfettiController* Create(platform::SceneObject* parent, const std::string& name,
                                      platform::Vec2 size);

    // The start colours of the three systems for a style; none for a value that is no style.
    static std::optional<std::array<platform::Color, 3>> StyleColors(ColorStyles style);

    // Restarts the confetti from an empty state.
    void StartEmission();
    void ClearEmission();
    void SetStats();
};

} // namespace Quorvela
