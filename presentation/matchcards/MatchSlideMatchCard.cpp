/*
 * Runs a played card through a chain of tweens in which each stage starts the next from a
 * completion callback: grow, drop to full size, landing flash, pause, then shrink away or park,
 * and at the end the pitch effect. Setup has to come first, because the last stage reads the card
 * and controller it stores. The team and conditions of a play wait in members, while the two
 * callbacks travel along inside the lambdas. Those lambdas capture this raw, so the tweens are
 * given Owner(), a weak handle to the widget.
 */
#include "presentation/matchcards/MatchSlideMatchCard.h"

#include "core/DebugLog.h"
#include "match/controller/MatchController.h"
#include "match/page/MatchCardUsedInfo.h"
#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "presentation/matchcards/MatchCardConfig.h"
#include "presentation/matchcards/MatchCardEffect.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/displays/FadeTween.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {
namespace {

using platform::Ease;
using platform::Tweens;

void ShowGroup(platform::FadeGroup* group, bool show) {
    if (group)
        group->GetSceneObject().SetActive(show);
}

} // namespace

// The landing tweens target the objects of the ring and the glow, so cancelling on the card's own
// object alone would miss them.
void MatchSlideMatchCard::CancelTweens() {
    Tweens::CancelAll(&GetSceneObject());
    for (auto* group : {canvasGroupSplashRing, canvasGroupGlow})
        if (group)
            Tweens::CancelAll(&group->GetSceneObject());
}

void MatchSlideMatchCard::ResetState() {
    // Comes before the values below are set: a scale or move tween still running on the card would
    // overwrite them.
    CancelTweens();
    cardIsPending = false;
    // A reused widget never hands an earlier play's conditions to a later effect.
    conditions.clear();
    if (spinningBall)
        spinningBall->SetActive(false);
    auto& transform = GetSceneObject().GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    ShowGroup(canvasGroupSplashRing, false);
    ShowGroup(canvasGroupGlow, false);
    GetSceneObject().SetActive(false);
}

void MatchSlideMatchCard::Setup(std::shared_ptr<MatchCard> matchCard, MatchController* matchController,
                                bool usedByPlayerInLiveMatch) {
    ResetState();
    thisMatchCard = std::move(matchCard);
    // Kept weak, so a controller that goes away during the play gives null at the end of the chain
    // and the effect starts without one.
    controller_ =
        matchController ? matchController->WeakThis<MatchController>() : platform::Weak<MatchController>();
    if (usedByPlayerInLiveMatch) {
        SetPosition(holderPending);
        SetAsPending();
        if (spinningBall)
            spinningBall->SetActive(true);
    } else {
        // Zero width and height keep the active card unseen until PlayOpponentCard grows it from
        // here.
        GetSceneObject().GetTransform().SetLocalScale({0, 0, 1});
    }
    GetSceneObject().SetActive(true);
    if (matchCard2D && thisMatchCard) {
        matchCard2D->Setup(thisMatchCard, false);
        matchCard2D->ToggleInteractivity(false);
    }
}

void MatchSlideMatchCard::SetPosition(platform::SceneObject* anchor) {
    if (!anchor)
        return;
    GetSceneObject().SetParent(anchor, false);
    auto& transform = GetSceneObject().GetTransform();
    transform.SetLocalEulerAngles({0, 0, anchor->GetTransform().WorldRotationZ()});
    transform.SetLocalScale(anchor->GetTransform().LocalScale());
}

void MatchSlideMatchCard::SetAsPending() {
    if (holderPending)
        GetSceneObject().SetParent(holderPending, true);
    cardIsPending = true;
}

void MatchSlideMatchCard::PlayPendingCard(const MatchCardUsedInfo& info, CardCallback onComplete,
                                          EffectCallback onEffect) {
    // The flag is cleared further down, so a second report of the same card ends here and cannot
    // start the chain twice.
    if (!cardIsPending)
        return;
    if (auto* sound = SoundManager::Instance()) {
        // Starts at 0.55 s, just before the card lands at 0.6 s (0.3 s growing, 0.3 s dropping).
        sound->soundConfig.matchBooster.PlayWithDelay(0.55f);
        sound->soundConfig.preMatchThreeBestPlayersAppear.Play();
    }
    ownerTeam = info.MatchCardOwnerTeam;
    if (holderCenter)
        GetSceneObject().SetParent(holderCenter, true);
    conditions = info.Conditions;
    cardIsPending = false;
    if (spinningBall)
        spinningBall->SetActive(false);

    auto* object = &GetSceneObject();
    // 0.1 s of delay and 0.2 s of turning end at 0.3 s, together with the move and the growth, so
    // the card is upright when AnimateCard takes over.
    platform::Tweens3D::RotateLocal(object, {0, 0, 0}, 0.2f, platform::Eases3D::Of(Ease::InOutQuad))
        .SetDelay(0.1f)
        .SetOwner(Owner());
    // Without a centre holder the target is the card's own position: it does not travel, but the
    // chain still runs.
    const platform::Vec3 centre = holderCenter ? holderCenter->GetTransform().Position()
                                               : object->GetTransform().Position();
    Tweens::Move(object, centre, ANIMATE_TO_TOP_TIME).SetEase(Ease::InQuad).SetOwner(Owner());
    // Only this tween carries the completion; giving the move one as well would run AnimateCard
    // twice.
    Tweens::Scale(object, {ANIMATE_SCALE_MAX, ANIMATE_SCALE_MAX, 1}, ANIMATE_TO_TOP_TIME)
        .SetEase(Ease::InQuad)
        .SetOwner(Owner())
        .OnComplete([this, onComplete = std::move(onComplete), onEffect = std::move(onEffect)] {
            AnimateCard(onComplete, onEffect);
        });
}

// Needs no pending card and makes no move: the card grows where it stands and joins the common
// chain at AnimateCard.
void MatchSlideMatchCard::PlayOpponentCard(const MatchCardUsedInfo& info, CardCallback onComplete,
                                           EffectCallback onEffect) {
    ownerTeam = info.MatchCardOwnerTeam;
    conditions = info.Conditions;
    Tweens::Scale(&GetSceneObject(), {ANIMATE_SCALE_MAX, ANIMATE_SCALE_MAX, 1}, ANIMATE_TO_TOP_TIME)
        .SetEase(Ease::InQuad)
        .SetOwner(Owner())
        .OnComplete([this, onComplete = std::move(onComplete), onEffect = std::move(onEffect)] {
            AnimateCard(onComplete, onEffect);
        });
}

// Drops the card from 1.65 back to 1, then starts the shake, the landing flash and the countdown
// to the effect together; none of them waits for another.
void MatchSlideMatchCard::AnimateCard(CardCallback onComplete, EffectCallback onInstantiated) {
    auto* object = &GetSceneObject();
    Tweens::Scale(object, {1, 1, 1}, ANIMATE_TO_TOP_TIME)
        .SetEase(Ease::InExpo)
        .SetOwner(Owner())
        .OnComplete([this, object, onComplete = std::move(onComplete), onInstantiated = std::move(onInstantiated)] {
            // The landing shake: out toward 0.9 and past the start once, ending at full size.
            Tweens::Value(0.0f, 1.0f, 0.1f,
                          [object](float t) {
                              const float s = 1 - 0.1f * platform::Eases3D::Shake(t);
                              object->GetTransform().SetLocalScale({s, s, 1});
                          })
                .SetTarget(object)
                .SetOwner(Owner());
            PlayLandingEffect();
            PlayMatchCardEffect(ownerTeam, onComplete, onInstantiated);
        });
}

// Scale and alpha are set anew each time, because an earlier play leaves the groups enlarged and
// at alpha 0. The ring takes 0.5 s and the glow 1 s, so both have faded before the 1.5 s pause in
// PlayMatchCardEffect is over.
void MatchSlideMatchCard::PlayLandingEffect() {
    const struct {
        platform::FadeGroup* group;
        float size;
        float time;
    } parts[] = {{canvasGroupSplashRing, 7, 0.5f}, {canvasGroupGlow, 8, 1}};
    for (const auto& part : parts) {
        if (!part.group)
            continue;
        auto* object = &part.group->GetSceneObject();
        object->SetActive(true);
        object->GetTransform().SetLocalScale({1, 1, 1});
        part.group->SetAlpha(1);
        Tweens::Scale(object, {part.size, part.size, 1}, part.time).SetEase(Ease::OutQuad).SetOwner(Owner());
        FadeTween::To(part.group, 0, part.time).SetEase(Ease::OutQuad).SetTarget(object).SetOwner(Owner());
    }
}

void MatchSlideMatchCard::PlayMatchCardEffect(MatchBar::Team matchCardOwnerTeam, CardCallback onComplete,
                                              EffectCallback onInstantiated) {
    const auto& table = config ? *config : MatchCardConfig::Instance();
    // Looked up before the pause and carried by value; without a card it is false and the widget
    // parks.
    const bool shatter = thisMatchCard && table.GetMatchCardEffectData(*thisMatchCard).ShatterOnPlay;
    Tweens::DelayedCall(
        POST_LANDING_DELAY,
        [this, shatter, matchCardOwnerTeam, onComplete = std::move(onComplete),
         onInstantiated = std::move(onInstantiated)] {
            auto* object = &GetSceneObject();
            // Both ways out end here: the effect is made first, then onComplete is told, and the
            // widget hides last. Without a card the effect call only logs and onComplete is
            // skipped, but the widget still hides. The callbacks are copied in, since this lambda
            // outlives the delayed call that builds it.
            auto leave = [this, matchCardOwnerTeam, onComplete, onInstantiated] {
                InstantiateMatchEffect(matchCardOwnerTeam, controller_.Get(), onInstantiated);
                if (onComplete && thisMatchCard)
                    onComplete(*thisMatchCard);
                GetSceneObject().SetActive(false);
            };
            if (shatter) {
                Tweens::Scale(object, {0, 0, 0}, 0.2f).SetEase(Ease::InQuad).SetOwner(Owner()).OnComplete(leave);
            } else {
                const auto target =
                    matchCardOwnerTeam == MatchBar::Team::HOME ? activeCardTargetHome : activeCardTargetAway;
                Tweens::Scale(object, activeCardTargetScale, ANIMATE_TO_TOP_TIME)
                    .SetEase(Ease::InQuad)
                    .SetOwner(Owner());
                // The move alone reports completion, so leave runs once. Counted from the start of
                // the play that is 0.3 + 0.3 + 1.5 + 0.3 = 2.4 s; a card that shatters takes 2.3
                // s.
                Tweens::MoveLocal(object, target, ANIMATE_TO_TOP_TIME)
                    .SetEase(Ease::InQuad)
                    .SetOwner(Owner())
                    .OnComplete(leave);
            }
            ShowGroup(canvasGroupSplashRing, false);
            ShowGroup(canvasGroupGlow, false);
        },
        Owner());
}

void MatchSlideMatchCard::InstantiateMatchEffect(MatchBar::Team matchCardOwnerTeam,
                                                 MatchController* matchController, Conditions reported,
                                                 EffectCallback onInstantiated) {
    // Stored first, because the overload called next reads the member.
    conditions = std::move(reported);
    InstantiateMatchEffect(matchCardOwnerTeam, matchController, std::move(onInstantiated));
}

void MatchSlideMatchCard::InstantiateMatchEffect(MatchBar::Team matchCardOwnerTeam,
                                                 MatchController* matchController,
                                                 EffectCallback onInstantiated) {
    // Effect templates sit 15 above the card type: type 1 loads 16 and type 15 loads 30. A missing
    // card counts as type 0 and fails the range check, which stands before Load so that no kind
    // outside that span is asked for.
    const int type = thisMatchCard ? static_cast<int>(thisMatchCard->Type) : 0;
    const auto kind = static_cast<PrefabResourceType>(type + 15);
    if (type < 1 || type > 15 || !PrefabResourceLoader::Load(kind)) {
        DebugLog::Log("MatchCardEffect load error!");
        return;
    }
    // Made without a parent, so hiding the card widget afterwards does not hide the effect.
    auto* object = PrefabResourceLoader::Instantiate(kind, nullptr);
    auto* effect = object ? object->GetComponent<MatchCardEffect>() : nullptr;
    if (!effect) {
        DebugLog::Log("MatchCardEffect load error!");
        if (object)
            object->Destroy();
        return;
    }
    if (matchController)
        effect->MatchControllerReference = matchController->WeakThis<MatchController>();
    effect->MatchCardOwnerTeam = matchCardOwnerTeam;
    effect->MatchCardPlayerConditions = conditions;
    // The callback gets the effect with its fields filled in but not yet playing; the error paths
    // above return without calling it.
    if (onInstantiated)
        onInstantiated(effect);
    effect->PlayEffect();
}

} // namespace Quorvela
