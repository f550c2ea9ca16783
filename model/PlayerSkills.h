#pragma once

namespace Quorvela {

// The eight skills of every robot and DNA blueprint, in the order the server's skill arrays use. Skill
// indices arrive zero-based and are stored as these numbers by adding 1.
enum class PlayerSkills : int {
    ROBUSTNESS = 1,
    VISION = 2,
    RESISTANCE = 3,
    SPEED = 4,
    TACKLING = 5,
    HEADING = 6,
    SHOOTING = 7,
    TECHNIQUE = 8,
};

} // namespace Quorvela
