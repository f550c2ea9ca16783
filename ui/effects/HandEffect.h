#pragma once
#include "ui/effects/OverlayEffect.h"

#include "platform/engine/Math.h"

#include <string>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class StateAnimator;

// The animated tutorial hand: a click, a swipe either way or a long press.
class HandEffect : public OverlayEffect {
public:
    enum class TutorialHandState : int {
        CLICK = 0,
        SWIPE_RIGHT = 1,
        SWIPE_LEFT = 2,
        LONG_PRESS_ON_TACTICS = 3,
        LONG_PRESS_TWEEN_TACTICS = 4,
    };

    StateAnimator* animator = nullptr;
    // The state played last (or the template's).
    std::string animatorStateString;
    platform::SceneObject* obj = nullptr;
    platform::SceneObject* handObj = nullptr;

    // spawnPosition in the effect holder's space.
    void Setup(platform::Vec2 spawnPosition, TutorialHandState animationType);
    // Any other value plays the last state again.
    void SetupHand(TutorialHandState tutorialHandState);
    // The animation state of a value, or null outside the enumeration.
    static const char* StateName(TutorialHandState state);
    // Stop, choose (an unknown value keeps the last choice) and play.
    static void Play(StateAnimator* animator, std::string& stored, TutorialHandState state);
};

} // namespace Quorvela
