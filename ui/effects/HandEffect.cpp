/*
 * Moves the tutorial hand and starts the animation that matches the requested gesture. Setup
 * positions the object and passes on to SetupHand, which hands this effect's animator and stored
 * state name to the static Play.
 */
#include "ui/effects/HandEffect.h"

#include "ui/effects/StateAnimator.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

void HandEffect::Setup(platform::Vec2 spawnPosition, TutorialHandState animationType) {
    if (obj)
        obj->GetTransform().SetLocalPosition({spawnPosition.x, spawnPosition.y, 0});
    SetupHand(animationType);
}

void HandEffect::SetupHand(TutorialHandState tutorialHandState) {
    Play(animator, animatorStateString, tutorialHandState);
}

const char* HandEffect::StateName(TutorialHandState state) {
    switch (state) {
    case TutorialHandState::CLICK:
        return "handClickAnimation";
    case TutorialHandState::SWIPE_RIGHT:
        return "handSwipeRightAnimation";
    case TutorialHandState::SWIPE_LEFT:
        return "handSwipeLeftAnimation";
    case TutorialHandState::LONG_PRESS_ON_TACTICS:
        return "handLongPressAnimation";
    case TutorialHandState::LONG_PRESS_TWEEN_TACTICS:
        return "LongPressTweenAnimation";
    }
    // Reached by a number cast to the enumeration without a matching case.
    return nullptr;
}

void HandEffect::Play(StateAnimator* animator, std::string& stored, TutorialHandState state) {
    if (const char* name = StateName(state))
        stored = name;
    // The name is already stored by now, so the choice is remembered even without an animator.
    if (!animator)
        return;
    // Stopping comes first because StopPlayback clears the playing flag that Play sets.
    animator->StopPlayback();
    animator->Play(stored);
}

} // namespace Quorvela
