#pragma once
#include "model/SkillCircleType.h"

#include "platform/engine/Math.h"

#include <optional>
#include <string>

namespace platform {
class Text;
}

namespace Quorvela {

enum class SkillCircleSizePreset : int { NORMAL = 0, SMALL = 1, LARGE = 2, FREE = 3 };

// A skill line's label and colour, shown under a large circle for new managers.
struct SkillDescriptionType {
    std::string labelString;
    platform::Color labelColor;
};

// Maxima, colours and short line names of the skill circles.
class SkillCircleDefinitions {
public:
    static constexpr int MAX_VALUE_PLAYER = 40;
    static constexpr int MAX_VALUE_CLUB_ATTACK = 80;
    static constexpr int MAX_VALUE_CLUB_MIDFIELD = 160;
    static constexpr int MAX_VALUE_CLUB_DEFENSE = 160;
    static constexpr int MAX_VALUE_CLUB_GOALKEEPER = 40;

    struct SkillCircleColorInfo {
        platform::Color frame;
        platform::Color label;
        platform::Color glow;
    };

    // The scale factor of a size preset; any value but LARGE and SMALL gives 1.
    static float GetPresetSize(SkillCircleSizePreset preset);
    // The kind's maximum; none for NONE and for values outside the kinds.
    static std::optional<int> GetMaxValue(SkillCircleType type);
    // The line's colour: attack red, midfield orange, defence blue, goalkeeping purple; red otherwise.
    static platform::Color GetColor(SkillCircleType type);
    static SkillCircleColorInfo GetColorInfo(SkillCircleType type);
    // The localisation term of a player kind's short line name; empty for other kinds.
    static std::string ShortNameTerm(SkillCircleType type);
    static bool IsPlayerKind(SkillCircleType type);
    // For a player kind: the label shows the translated short line name in the line's colour.
    static void ColorAndTranslateSkillLabel(platform::Text* label, SkillCircleType type);
    // True while the manager's account is at most seven days old.
    static bool ShouldShowSkillDescription();
};

} // namespace Quorvela
