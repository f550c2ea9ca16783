#pragma once

namespace Quorvela {

// The icons of a player's moments in a match, appended to the match player by the match controller
// while it plays the match.
enum class MatchIcon : int {
    NONE = 0,
    MOM = 1,
    GOAL = 2,
    RED = 3,
    YELLOW = 4,
    YELLOWRED = 5,
    INJURY = 6,
    SUBIN = 7,
    SUBOUT = 8,
    PENALTY = 9,
    PENALTYMISS = 10,
    SHOTON = 11,
    SHOTOFF = 12,
};

} // namespace Quorvela
