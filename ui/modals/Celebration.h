#pragma once
#include "platform/tween/Tweens.h"

#include <vector>

namespace Quorvela {

class ConfettiController;

// The celebration modals (an achievement, a stadium, a discovery) close alike from their button.
struct Celebration {
    // Cancels and forgets the modal's tweens, clears its confetti and hides the open modal.
    static void Close(std::vector<platform::TweenId>& tweens, ConfettiController* confetti);
};

} // namespace Quorvela
