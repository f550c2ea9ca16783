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
    switch (tutorialHandState) {
    case TutorialHandState::CLICK:
        animatorStateString = "handClickAnimation";
        break;
    case TutorialHandState::SWIPE_RIGHT:
        animatorStateString = "handSwipeRightAnimation";
        break;
    case TutorialHandState::SWIPE_LEFT:
        animatorStateString = "handSwipeLeftAnimation";
        break;
    case TutorialHandState::LONG_PRESS_ON_TACTICS:
        animatorStateString = "handLongPressAnimation";
        break;
    case TutorialHandState::LONG_PRESS_TWEEN_TACTICS:
        animatorStateString = "LongPressTweenAnimation";
        break;
    }
    if (!animator)
        return;
    animator->StopPlayback();
    animator->Play(animatorStateString);
}

} // namespace Quorvela
