#pragma once

namespace Quorvela {

// Every minute a match shows (both halves and extra time with their added time, the shoot-out after
// them) lies within this range; a minute outside it, in a report or on the live feed, is refused.
struct MatchMinutes {
    static constexpr int kEarliest = -200;
    static constexpr int kLatest = 200;
};

} // namespace Quorvela
