#pragma once

namespace Quorvela {

// The kinds of the skill-circle widget. A player's top skill is one of the first four.
enum class SkillCircleType : int {
    PLAYER_ATTACK = 0,
    PLAYER_MIDFIELD = 1,
    PLAYER_DEFENSE = 2,
    PLAYER_GOALKEEPER = 3,
    CLUB_ATTACK = 4,
    CLUB_MIDFIELD = 5,
    CLUB_DEFENSE = 6,
    CLUB_GOALKEEPER = 7,
    NONE = 8,
};

} // namespace Quorvela
