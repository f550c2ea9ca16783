#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <array>
#include <optional>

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

    // The start colours of the three systems for a style; none for a value that is no style.
    static std::optional<std::array<platform::Color, 3>> StyleColors(ColorStyles style);

    // Restarts the confetti from an empty state.
    void StartEmission();
    void ClearEmission();
    void SetStats();
};

} // namespace Quorvela
