#pragma once

namespace Quorvela {

// The body types of the 3D robot model. Appearances hold 0 to 7; the 3D player model names this type
// as its own RobotType.
enum class RobotType : int {
    ROBOT_EMPTY = -1,
    ROBOT_TIER_ZERO = 0,
    ROBOT_TIER_ONE = 1,
    ROBOT_TIER_TWO = 2,
    ROBOT_TIER_THREE = 3,
    ROBOT_TIER_FOUR = 4,
    ROBOT_TIER_FIVE = 5,
    ROBOT_TIER_SIX = 6,
    ROBOT_TIER_SEVEN = 7,
};

} // namespace Quorvela
