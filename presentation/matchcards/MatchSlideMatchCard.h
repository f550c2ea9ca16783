#pragma once
#include "match/page/MatchBar.h"
#include "model/MatchReport.h"

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class FadeGroup;
class SceneObject;
} // namespace platform

namespace Quorvela {

class MatchCard;
class MatchCard2D;
class MatchCardConfig;
class MatchCardEffect;
class MatchController;
struct MatchCardUsedInfo;

// The card widget of the live slide that shows a match card being played and then starts its pitch
// effect. Three roads: the user's own card waits at the pending holder and flies to the centre when the
// server reports it (PlayPendingCard); a card without a waiting phase grows in place (PlayOpponentCard);
// catching up with a running match starts the effect at once (InstantiateMatchEffect). After landing
// and a pause the card shatters or parks at its side's spot, and the effect starts.
class MatchSlideMatchCard : public platform::Component {
public:
    static constexpr float POST_LANDING_DELAY = 1.5f;
    static constexpr float ANIMATE_TO_TOP_TIME = 0.3f;
    static constexpr float ANIMATE_SCALE_MAX = 1.65f;

    using CardCallback = std::function<void(MatchCard&)>;
    using EffectCallback = std::function<void(MatchCardEffect*)>;
    using Conditions = std::vector<std::shared_ptr<MatchReport::Condition>>;

    platform::Vec3 activeCardTargetHome{-600, 252, 0};
    platform::Vec3 activeCardTargetAway{600, 252, 0};
    platform::Vec3 activeCardTargetScale{0.175f, 0.175f, 1};
    // The card effect table; the shared one when unset.
    const MatchCardConfig* config = nullptr;
    // Template parts; each may be absent.
    MatchCard2D* matchCard2D = nullptr;
    platform::SceneObject* holderCenter = nullptr;
    platform::SceneObject* holderPending = nullptr;
    platform::SceneObject* spinningBall = nullptr;
    platform::FadeGroup* canvasGroupSplashRing = nullptr;
    platform::FadeGroup* canvasGroupGlow = nullptr;

    std::shared_ptr<MatchCard> thisMatchCard;
    MatchBar::Team ownerTeam = MatchBar::Team::HOME;
    // The conditions reported with the card of the current play; handed to its effect.
    Conditions conditions;
    bool cardIsPending = false;

    // Shows the card; usedByPlayerInLiveMatch parks it as pending, otherwise it shows at scale 0.
    void Setup(std::shared_ptr<MatchCard> matchCard, MatchController* matchController,
               bool usedByPlayerInLiveMatch);
    // Back to rest and hidden; the conditions of the last play go too.
    void ResetState();
    void Hide() { ResetState(); }
    // Only while a card is pending.
    void PlayPendingCard(const MatchCardUsedInfo& info, CardCallback onComplete, EffectCallback onEffect);
    void PlayOpponentCard(const MatchCardUsedInfo& info, CardCallback onComplete, EffectCallback onEffect);
    // Creates and starts the card's effect with the stored conditions; a card type without an effect
    // template logs and creates nothing.
    void InstantiateMatchEffect(MatchBar::Team matchCardOwnerTeam, MatchController* matchController,
                                EffectCallback onInstantiated);
    // The same for the catch-up road, which has no play to store the reported conditions first.
    void InstantiateMatchEffect(MatchBar::Team matchCardOwnerTeam, MatchController* matchController,
                                Conditions reported, EffectCallback onInstantiated);

private:
    void SetPosition(platform::SceneObject* anchor);
    void SetAsPending();
    void AnimateCard(CardCallback onComplete, EffectCallback onInstantiated);
    void PlayLandingEffect();
    void PlayMatchCardEffect(MatchBar::Team matchCardOwnerTeam, CardCallback onComplete,
                             EffectCallback onInstantiated);
    void CancelTweens();
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis()); }

    platform::Weak<MatchController> controller_;
};

} // namespace Quorvela
