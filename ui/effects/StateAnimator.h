#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"

#include <string>

namespace Quorvela {

// The animator of a 2D effect: plays one named animation state at a time, through the platform animator
// on the same object when the template gave it one. What each state shows is the template's.
class StateAnimator : public platform::Component {
public:
    void Play(const std::string& state) {
        currentState_ = state;
        playing_ = true;
        if (auto* animator = Animator(); animator && animator->Controller())
            animator->Play(state);
    }
    void StopPlayback() {
        playing_ = false;
        if (auto* animator = Animator())
            animator->StopPlayback();
    }
    platform::Animator* Animator() const { return GetSceneObject().GetComponent<platform::Animator>(); }
    bool IsPlaying() const { return playing_; }
    const std::string& CurrentState() const { return currentState_; }

private:
    std::string currentState_;
    bool playing_ = false;
};

} // namespace Quorvela
