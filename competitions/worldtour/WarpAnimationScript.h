#pragma once
#include "platform/engine/Component.h"

namespace platform {
class Animator;
}

namespace Quorvela {

// Plays a match marker's warp: fires the "Warp" trigger of the animator on its own object.
class WarpAnimationScript : public platform::Component {
public:
    static constexpr char WARP_TRIGGER[] = "Warp";

    void ActivateWarp();

protected:
    void Start() override;

private:
    platform::Animator* animator_ = nullptr;
};

} // namespace Quorvela
