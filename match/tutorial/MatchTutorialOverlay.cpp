#include "match/tutorial/MatchTutorialOverlay.h"

namespace Quorvela {

platform::Event<>& MatchTutorialOverlay::tacticsSubTutorial() {
    static platform::Event<> event;
    return event;
}

} // namespace Quorvela
