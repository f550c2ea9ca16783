#pragma once
#include "platform/engine/Event.h"

namespace Quorvela {

// The hint layer of the scripted first match. For now only its static event: the tactics pitch raises
// it when the substitution step's slot is highlighted, and the overlay, while enabled, moves to its
// next hint.
class MatchTutorialOverlay {
public:
    static platform::Event<>& tacticsSubTutorial();
};

} // namespace Quorvela
