#pragma once
#include "match/page/MatchBar.h"
#include "model/MatchReport.h"

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"
#include "platform/engine/Weak.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class MatchCard;
class MatchCard2D;
class MatchCardEffect;
class MatchController;
struct MatchCardUsedInfo;

// The card widget of the live slide that shows a match card being played and then starts its pitch
// effect. For now the card only appears, waits and goes on the timeline of the real widget (0.3 s to
// the centre or growing in place, 0.3 s landing, 1.5 s on show, 0.3 s away); the flights, the landing
// ring and the shatter come with the widget itself.
class MatchSlideMatchCard : public platform::Component {
public:
    static constexpr float POST_LANDING_DELAY = 1.5f;
    static constexpr float ANIMATE_TO_TOP_TIME = 0.3f;
    static constexpr float ANIMATE_SCALE_MAX = 1.65f;

    using CardCallback = std::function<void(MatchCard&)>;
    using EffectCallback = std::function<void(MatchCardEffect*)>;

    // Template parts; each may be absent.
    MatchCard2D* matchCard2D = nullptr;
    platform::SceneObject* spinningBall = nullptr;

    std::shared_ptr<MatchCard> thisMatchCard;
    MatchBar::Team ownerTeam = MatchBar::Team::HOME;
    std::vector<std::shared_ptr<MatchReport::Condition>> conditions;
    bool cardIsPending = false;

    // Shows the card; usedByPlayerInLiveMatch parks it as pending, otherwise it shows at scale 0.
    void Setup(std::shared_ptr<MatchCard> matchCard, MatchController* matchController,
               bool usedByPlayerInLiveMatch);
    void ResetState();
    // Only while a card is pending.
    void PlayPendingCard(const MatchCardUsedInfo& info, CardCallback onComplete, EffectCallback onEffect);
    void PlayOpponentCard(const MatchCardUsedInfo& info, CardCallback onComplete, EffectCallback onEffect);
    // Creates and starts the card's effect; a card type without an effect template logs and does nothing.
    void InstantiateMatchEffect(MatchBar::Team matchCardOwnerTeam, MatchController* matchController,
                                EffectCallback onInstantiated);

private:
    platform::Task Animate(CardCallback onComplete, EffectCallback onEffect);
    platform::Weak<MatchController> controller_;
    platform::TaskHandle playing_{};
};

} // namespace Quorvela
