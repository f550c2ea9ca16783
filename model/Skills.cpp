#include "model/Skills.h"

#include "core/JsonRead.h"

namespace Quorvela {

std::shared_ptr<Skills> Skills::FromJToken(platform::JsonValue skillsJson) {
    auto skills = std::make_shared<Skills>();
    int* whole[8] = {&skills->Robustness, &skills->Vision,  &skills->Resistance, &skills->Speed,
                     &skills->Tackling,   &skills->Heading, &skills->Shooting,   &skills->Technique};
    float* sent[8] = {&skills->RobustnessFloat, &skills->VisionFloat,   &skills->ResistanceFloat,
                      &skills->SpeedFloat,      &skills->TacklingFloat, &skills->HeadingFloat,
                      &skills->ShootingFloat,   &skills->TechniqueFloat};
    for (std::size_t i = 0; i < 8; ++i) {
        float value = JsonRead::As<float>(JsonRead::Element(skillsJson, i, "skills"), "skills");
        *sent[i] = value;
        // The whole number is the float truncated toward zero, by the same rule as every whole field; one
        // within 32 bits truncates at once, any other fails through that rule.
        if (value > -2147483649.0 && value < 2147483648.0)
            *whole[i] = static_cast<int>(value);
        else
            *whole[i] = JsonRead::As<int>(platform::Json(value), "skills");
    }
    for (std::size_t i = 0; i < 8; ++i) {
        skills->SkillArray[i] = *whole[i];
        skills->SkillArrayFloat[i] = *sent[i];
    }
    return skills;
}

} // namespace Quorvela
