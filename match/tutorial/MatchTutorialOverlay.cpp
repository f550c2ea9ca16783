#include "match/tutorial/MatchTutorialOverlay.h"

#include "core/DebugLog.h"

namespace Quorvela {

platform::Event<>& MatchTutorialOverlay::tacticsSubTutorial() {
    static platform::Event<> event;
    return event;
}

void MatchTutorialOverlay::Reset() {
    DebugLog::Log("MatchTutorialOverlay: reset");
}

void MatchTutorialOverlay::SetTutorialMoment24Part3() {
    DebugLog::Log("MatchTutorialOverlay: minute 24, part 3");
}

void MatchTutorialOverlay::SetTutorialMoment24Part4() {
    DebugLog::Log("MatchTutorialOverlay: minute 24, part 4");
}

void MatchTutorialOverlay::SetTutorialMoment78Part3() {
    DebugLog::Log("MatchTutorialOverlay: minute 78, part 3");
}

void MatchTutorialOverlay::SetTutorialMoment78Part4() {
    DebugLog::Log("MatchTutorialOverlay: minute 78, part 4");
}

} // namespace Quorvela
