#pragma once

namespace Quorvela {

// The side that owns a played match card (MatchBar::Team), apart so that the controller's card-effect
// events can carry it.
enum class MatchBarTeam : int { HOME = 0, AWAY = 1 };

} // namespace Quorvela
