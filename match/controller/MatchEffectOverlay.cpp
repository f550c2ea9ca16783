// The effect overlay of an action: opened for the match bar, removed when a modal shows, at the end of
// the match and by the live slide.
#include "match/controller/MatchController.h"

#include "core/DebugLog.h"
#include "presentation/effects/MatchEffectsPresenter.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"

namespace Quorvela {

void MatchController::PopMathcEffectPresenter(const MatchAction& matchAction) {
    const auto* slide = _matchSlide.Get();
    if (!slide || !slide->IsCurrentSlide())
        return;
    if (const auto* modals = ModalManager::Instance(); modals && modals->ModalIsVisible())
        return;
    if (auto* old = effectsPresenter.Get()) {
        old->OnEffectStart = nullptr;
        old->OnEffectWithMatchClipStart = nullptr;
        old->OnEffectEnd = nullptr;
        HideMatchEffectPresenter();
    }
    auto* object = platform::Resources::Instantiate(presenterPrefab, presenterContainer);
    auto* presenter = object ? object->GetComponent<MatchEffectsPresenter>() : nullptr;
    if (!presenter) {
        if (object)
            object->Destroy();
        return;
    }
    effectsPresenter = presenter->WeakThis<MatchEffectsPresenter>();
    const MatchEffect effect = matchAction.effect;
    // The overlay may outlive this controller when its container lies elsewhere.
    const auto owner = WeakThis<MatchController>();
    presenter->OnEffectStart = platform::OwnedCallback<>(owner, [this, effect] {
        DebugLog::Log("OnMatchEffectStart");
        OnMatchEffectStart.Invoke(effect);
    });
    presenter->OnEffectWithMatchClipStart = platform::OwnedCallback<>(owner, [this, effect] {
        DebugLog::Log("OnMatchEffectWithMatchClipStart");
        OnMatchEffectWithMatchClipStart.Invoke(effect);
    });
    presenter->OnEffectEnd = platform::OwnedCallback<>(owner, [this] {
        DebugLog::Log("OnMatchEffectEnd");
        OnMatchEffectEnd.Invoke();
    });
    const bool tutorialMinute24 = isTut && currentMinute == 24;
    presenter->ShowMatchEffect(useMatchSequence, matchAction,
                               tutorialMinute24 ? 3.0f : GetActionTimeout(effect, nullptr),
                               tutorialMinute24 ? false : _matchEnded);
}

void MatchController::EndEffectUnderModal() {
    auto* presenter = effectsPresenter.Get();
    const auto* modals = ModalManager::Instance();
    if (!presenter || !modals || !modals->ModalIsVisible())
        return;
    // At once, without its closing animation, before the overlay goes; the end is announced once, by the
    // removal.
    presenter->OnEffectEnd = nullptr;
    presenter->EndEffectInstant();
    HideMatchEffectPresenter();
}

void MatchController::HideMatchEffectPresenter() {
    auto* presenter = effectsPresenter.Get();
    if (!presenter)
        return;
    OnMatchEffectEnd.Invoke();
    if (presenter->hasCardSpawned())
        presenter->UnassignPlayerCardCams();
    auto& object = presenter->GetSceneObject();
    object.SetActive(false);
    object.Destroy();
    effectsPresenter.Reset();
}

} // namespace Quorvela
