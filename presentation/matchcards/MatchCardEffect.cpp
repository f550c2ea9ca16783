/*
 * Carries a played card's pitch effect from its start through the release to its end. PlayEffect
 * blocks and announces, SetFieldEffect hangs the field object in the live slide, and
 * StopAllEffects releases, announces the end and destroys both objects. Alive and Running read the
 * state these steps leave behind.
 */
#include "presentation/matchcards/MatchCardEffect.h"

#include "match/controller/MatchController.h"
#include "match/page/Match_Slide.h"
#include "model/Match.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

std::shared_ptr<Match> MatchCardEffect::MatchInfo() const {
    const auto* controller = MatchControllerReference.Get();
    return controller ? controller->match : nullptr;
}

std::shared_ptr<MatchClub> MatchCardEffect::ClubHome() const {
    const auto match = MatchInfo();
    return match && match->clubs ? match->clubs->home : nullptr;
}

std::shared_ptr<MatchClub> MatchCardEffect::ClubAway() const {
    const auto match = MatchInfo();
    return match && match->clubs ? match->clubs->away : nullptr;
}

void MatchCardEffect::PlayEffect() {
    userInteractionBlocked = true;
    if (OnEffectLockStart)
        OnEffectLockStart();
    if (auto* controller = MatchControllerReference.Get())
        controller->OnMatchCardEffectStart.Invoke(matchCardType, MatchCardOwnerTeam);
}

void MatchCardEffect::UnblockUserInteraction() {
    if (!userInteractionBlocked)
        return;
    // Cleared before the handler runs, so a handler that calls back in does not raise it twice.
    userInteractionBlocked = false;
    if (OnEffectLockStop)
        OnEffectLockStop();
}

void MatchCardEffect::StopAllEffects() {
    if (stopped_)
        return;
    // Set first, so a handler below that stops the effect again returns at once.
    stopped_ = true;
    UnblockUserInteraction();
    if (auto* controller = MatchControllerReference.Get())
        controller->OnMatchCardEffectEnd.Invoke(matchCardType, MatchCardOwnerTeam);
    if (auto* field = placedField_.Get())
        field->Destroy();
    fieldEffect = nullptr;
    GetSceneObject().Destroy();
}

void MatchCardEffect::SetFieldEffect(platform::SceneObject* fieldEffectObject, bool showAtOpponent) {
    fieldEffect = fieldEffectObject;
    if (!fieldEffectObject)
        return;
    // Recorded before the slide is looked up, so the object is destroyed on stop even if it found
    // no spawn point.
    placedField_ = fieldEffectObject->WeakThis();
    placed_ = true;
    auto* controller = MatchControllerReference.Get();
    auto* slide = controller ? dynamic_cast<Match_Slide*>(controller->_matchSlide.Get()) : nullptr;
    if (!slide)
        return;
    // A home card shown at the opponent gives true == true, the away point; an away card without
    // it gives false == false, also the away point.
    const bool home = MatchCardOwnerTeam == MatchBar::Team::HOME;
    platform::SceneObject* parent = nullptr;
    if (PlayFieldEffectInMiddle)
        parent = slide->fieldEffectSpawnPointMiddle;
    else
        parent = home == showAtOpponent ? slide->fieldEffectSpawnPointAway : slide->fieldEffectSpawnPointHome;
    if (parent)
        fieldEffectObject->SetParent(parent, false);
}

// An effect that never placed a field object counts as alive without one.
bool MatchCardEffect::Alive() const {
    return Running() && (!placed_ || placedField_.Get());
}

bool MatchCardEffect::Running() const {
    return !stopped_ && !GetSceneObject().DestroyPending() && !GetSceneObject().BeingDestroyed();
}

} // namespace Quorvela
