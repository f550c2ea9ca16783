#pragma once
#include "platform/engine/Component.h"

#include <string>

namespace Quorvela {

// The animator of a 2D effect: plays one named animation state at a time. What each state shows is the
// template's.
class StateAnimator : public platform::Component {
public:
    void Play(const std::string& state) {
        currentState_ = state;
        playing_ = true;
    }
    void StopPlayback() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    const std::string& CurrentState() const { return currentState_; }

private:
    std::string currentState_;
    bool playing_ = false;
};

} // namespace Quorvela
