#include "presentation/matchcards/MatchSlideMatchCard.h"

#include "core/DebugLog.h"
#include "match/controller/MatchController.h"
#include "match/page/MatchCardUsedInfo.h"
#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "presentation/matchcards/MatchCardEffect.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

void MatchSlideMatchCard::ResetState() {
    playing_.Stop();
    cardIsPending = false;
    if (spinningBall)
        spinningBall->SetActive(false);
    auto& transform = GetSceneObject().GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    GetSceneObject().SetActive(false);
}

void MatchSlideMatchCard::Setup(std::shared_ptr<MatchCard> matchCard, MatchController* matchController,
                                bool usedByPlayerInLiveMatch) {
    ResetState();
    thisMatchCard = std::move(matchCard);
    controller_ =
        matchController ? matchController->WeakThis<MatchController>() : platform::Weak<MatchController>();
    if (usedByPlayerInLiveMatch) {
        cardIsPending = true;
        if (spinningBall)
            spinningBall->SetActive(true);
    } else {
        GetSceneObject().GetTransform().SetLocalScale({0, 0, 1});
    }
    GetSceneObject().SetActive(true);
    if (matchCard2D && thisMatchCard) {
        matchCard2D->Setup(thisMatchCard, false);
        matchCard2D->ToggleInteractivity(false);
    }
}

void MatchSlideMatchCard::PlayPendingCard(const MatchCardUsedInfo& info, CardCallback onComplete,
                                          EffectCallback onEffect) {
    if (!cardIsPending)
        return;
    if (auto* sound = SoundManager::Instance()) {
        sound->soundConfig.matchBooster.PlayWithDelay(0.55f);
        sound->soundConfig.preMatchThreeBestPlayersAppear.Play();
    }
    ownerTeam = info.MatchCardOwnerTeam;
    conditions = info.Conditions;
    cardIsPending = false;
    if (spinningBall)
        spinningBall->SetActive(false);
    playing_ = StartTask(Animate(std::move(onComplete), std::move(onEffect)));
}

void MatchSlideMatchCard::PlayOpponentCard(const MatchCardUsedInfo& info, CardCallback onComplete,
                                           EffectCallback onEffect) {
    ownerTeam = info.MatchCardOwnerTeam;
    conditions = info.Conditions;
    playing_ = StartTask(Animate(std::move(onComplete), std::move(onEffect)));
}

platform::Task MatchSlideMatchCard::Animate(CardCallback onComplete, EffectCallback onEffect) {
    auto& transform = GetSceneObject().GetTransform();
    // To the centre (or growing in place), then the landing.
    transform.SetLocalScale({ANIMATE_SCALE_MAX, ANIMATE_SCALE_MAX, 1});
    co_await platform::Seconds(ANIMATE_TO_TOP_TIME);
    transform.SetLocalScale({1, 1, 1});
    co_await platform::Seconds(ANIMATE_TO_TOP_TIME + POST_LANDING_DELAY);
    co_await platform::Seconds(ANIMATE_TO_TOP_TIME);
    InstantiateMatchEffect(ownerTeam, controller_.Get(), onEffect);
    if (onComplete && thisMatchCard)
        onComplete(*thisMatchCard);
    GetSceneObject().SetActive(false);
}

void MatchSlideMatchCard::InstantiateMatchEffect(MatchBar::Team matchCardOwnerTeam,
                                                 MatchController* matchController,
                                                 EffectCallback onInstantiated) {
    const int type = thisMatchCard ? static_cast<int>(thisMatchCard->Type) : 0;
    const auto kind = static_cast<PrefabResourceType>(type + 15);
    if (type < 1 || type > 15 || !PrefabResourceLoader::Load(kind)) {
        DebugLog::Log("MatchCardEffect load error!");
        return;
    }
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
    if (onInstantiated)
        onInstantiated(effect);
    effect->PlayEffect();
}

} // namespace Quorvela
