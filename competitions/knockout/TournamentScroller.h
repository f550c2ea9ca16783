#pragma once
#include "competitions/knockout/KnockOutScroller.h"

namespace Quorvela {

// A variant of the bracket that no screen uses: a column swipe is one drag event's sideways movement
// beyond 2.5 % of the screen width (no sum, no time limit), the following columns are clamped, and they
// take the active column's position every frame.
class TournamentScroller : public KnockOutScroller {
protected:
    bool JudgeSwipe(const platform::PointerEventData& event) override;
    bool ClampsFollowers() const override { return true; }
    bool CopiesEveryFrame() const override { return true; }
    float SwipeShare() const override { return 0.025f; }
};

} // namespace Quorvela
