#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Quorvela {

// The hint layer of the scripted first match. For now its static event (the tactics pitch raises it
// when the substitution step's slot is highlighted, and the overlay, while enabled, moves to its next
// hint) and the moments the live tactics editor calls at minutes 24 and 78, which show nothing yet.
class MatchTutorialOverlay : public platform::Component {
public:
    static platform::Event<>& tacticsSubTutorial();

    void Reset();
    void SetTutorialMoment24Part3();
    void SetTutorialMoment24Part4();
    void SetTutorialMoment78Part3();
    void SetTutorialMoment78Part4();
};

} // namespace Quorvela
