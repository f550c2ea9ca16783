#pragma once
#include "ui/effects/HandEffect.h"

#include "platform/engine/Component.h"

#include <string>

namespace Quorvela {

class StateAnimator;

// The pointing hand of the mini-games' tutorials: the tutorial hand's states and animations.
class TutorialHandController : public platform::Component {
public:
    using TutorialHandState = HandEffect::TutorialHandState;

    StateAnimator* animator = nullptr;
    // The state chosen last; empty until the first call.
    std::string animatorStateString;

    // An unknown value plays the state chosen last again.
    void SetupHand(TutorialHandState tutorialHandState) {
        HandEffect::Play(animator, animatorStateString, tutorialHandState);
    }
};

} // namespace Quorvela
