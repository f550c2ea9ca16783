#pragma once
#include "model/SkillCircleType.h"

namespace Quorvela {

class PPSkillCircle;

// Lays out a player's three line values, the strongest line large, or the goalkeeper value alone, as
// one row of circles sharing the left circle's origin.
class PPSkillCirclePlayerGroupController {
public:
    // Half widths of a large and a small circle and the gap between circles.
    static constexpr float SPRITE_SIZE_LARGE_HALF = 51;
    static constexpr float SPRITE_SIZE_SMALL_HALF = 36;
    static constexpr float SPRITE_SPACING = 6;

    bool mainStatAttack = false;
    bool mainStatMidfield = false;
    bool mainStatDefense = false;
    bool mainStatGoal = false;

    // The anchored x of the three circles for a main line (after the left circle stood at leftX).
    struct Layout {
        float left = 0;
        float middle = 0;
        float right = 0;
    };
    enum class MainLine { ATTACK, MIDFIELD, DEFENSE };
    static MainLine PickMainLine(int statAttack, int statMidfield, int statDefense);
    static Layout LayoutFor(MainLine line, float leftX, bool tacticsSideBarVisuals);
    static float GoalkeeperX(bool tacticsSideBarVisuals) { return tacticsSideBarVisuals ? 39.0f : 78.0f; }

    void Setup(PPSkillCircle* skillCircleLeft, PPSkillCircle* skillCircleMiddle,
               PPSkillCircle* skillCircleRight, int statAttack, int statMidfield, int statDefense,
               int statGoal, bool tacticsSideBarVisuals);
    void SetupSkillCircle(PPSkillCircle* skillCircle, SkillCircleType type, int value, bool isLarge);
};

} // namespace Quorvela
