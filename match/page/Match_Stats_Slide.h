#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Weak.h"

#include <string>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class MatchController;
class MatchStatsPanel;

// The statistics slide of the match page: the statistics panel, kept up to date minute by minute and
// after actions with events, with possession at the end.
class Match_Stats_Slide : public Slide {
public:
    static Match_Stats_Slide* Build(platform::SceneObject* parent);

    platform::SceneObject* holderContent = nullptr;
    MatchStatsPanel* statsPanel = nullptr;
    bool pushButton = false;
    bool _rendered = false;
    bool _allOn = false;
    bool _important = false;
    bool MatchEndRendered = false;
    int lastMinRendered = 0;

    std::string GetSlideName() override;
    void OnData(MatchController* controller);
    void OnShow() override;
    void UpdateStats(int minute);
    void UpdateEventsOnEndMatchAction(int minute);
    void OnMatchEnd();

protected:
    // Before the page's controller goes: the subscriptions are let go while its events exist.
    void OnDestroy() override;

private:
    bool IsForced() const;

    platform::Weak<MatchController> _matchController;
    std::vector<platform::ScopedSubscription> subscriptions_;
};

} // namespace Quorvela
