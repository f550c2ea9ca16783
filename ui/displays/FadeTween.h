#pragma once
#include "platform/tween/Tweens.h"

namespace platform {
class FadeGroup;
}

namespace Quorvela {

// A tween of a fade group's alpha from its current value; it stops when the group is gone.
struct FadeTween {
    static platform::TweenHandle To(platform::FadeGroup* group, float alpha, float duration);
};

} // namespace Quorvela
