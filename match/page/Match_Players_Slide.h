#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Weak.h"

#include <string>
#include <vector>

namespace platform {
class RectTransform;
class SceneObject;
} // namespace platform

namespace Quorvela {

class MatchController;
class Match_PlayersSlide_ScrollerController;

// The players slide of the match page: a row per pair of players, home on the left, away on the right,
// following the controller's player updates; at full time ratings and field positions.
class Match_Players_Slide : public Slide {
public:
    static Match_Players_Slide* Build(platform::SceneObject* parent);

    platform::SceneObject* holderContent = nullptr;
    platform::RectTransform* scrollerContent = nullptr;
    Match_PlayersSlide_ScrollerController* scroller = nullptr;
    bool dataHasBeenFilled = false;

    // Raised at full time; every enabled row listens.
    static platform::Event<MatchController*>& OnMatchEnded();

    std::string GetSlideName() override;
    void OnData(MatchController* controller);
    void Render();
    void OnEndMatch();
    void UpdatePlayersOnEndMatchAction(int min);

protected:
    // Before the page's controller goes: the subscriptions are let go while its events exist.
    void OnDestroy() override;

private:
    platform::Weak<MatchController> _matchController;
    std::vector<platform::ScopedSubscription> subscriptions_;
};

} // namespace Quorvela
