/*
 * Judges each drag event by its own delta and always returns true, so OnDrag's vertical test still
 * runs, however long the touch has lasted.
 */
#include "competitions/knockout/TournamentScroller.h"

#include <cmath>

namespace Quorvela {

bool TournamentScroller::JudgeSwipe(const platform::PointerEventData& event) {
    const bool sideways = std::abs(event.delta.x) > std::abs(event.delta.y);
    if (event.delta.x > swipeTriggerDistance && sideways) {
        MoveColumn(-1);
        isDragging = false;
    } else if (event.delta.x < -swipeTriggerDistance && sideways) {
        MoveColumn(+1);
        isDragging = false;
    }
    return true;
}

} // namespace Quorvela
