#pragma once
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <array>
#include <memory>

namespace Quorvela {

// The eight skills of a robot or DNA blueprint, each as sent (with its fraction) and as a whole number
// for display and comparison.
class Skills {
public:
    int Robustness = 0;
    int Vision = 0;
    int Resistance = 0;
    int Speed = 0;
    int Tackling = 0;
    int Heading = 0;
    int Shooting = 0;
    int Technique = 0;
    float RobustnessFloat = 0;
    float VisionFloat = 0;
    float ResistanceFloat = 0;
    float SpeedFloat = 0;
    float TacklingFloat = 0;
    float HeadingFloat = 0;
    float ShootingFloat = 0;
    float TechniqueFloat = 0;
    // Filled once from the fields while parsing, ROBUSTNESS first; later changes of the fields do not
    // reach them.
    std::array<int, 8> SkillArray{};
    std::array<float, 8> SkillArrayFloat{};

    // From the positional array of eight numbers; elements after the eighth are ignored. No catch of its
    // own: a shorter array, a null or non-number among the eight, or a value that is no array throws
    // ParseError, and the calling parser stops at its "skills" key.
    static std::shared_ptr<Skills> FromJToken(platform::JsonValue skillsJson);
};

} // namespace Quorvela
