#pragma once
#include "platform/engine/Component.h"

namespace platform {
class Text;
}

namespace Quorvela {

// A get-ready or praise label of the dribble game: it pops up, fades and removes itself when its
// animation ends.
class MiniTextLabel : public platform::Component {
public:
    static constexpr float ANIMATION_TIME = 1.2f;
    platform::Text* labelText = nullptr;

    void AnimationEnded();

protected:
    void Start() override;
};

} // namespace Quorvela
