#pragma once
#include "platform/engine/Weak.h"
#include "platform/tween/Tweens.h"

#include <functional>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The two-tap confirm of the main buttons: the first tap flips the normal face to the confirm face,
// a second tap within the time-out runs the action and flips back; left alone, the face flips back by
// itself. Taps are ignored while a flip runs.
class TwoTapConfirm {
public:
    static constexpr float FLIP_OUT_SECONDS = 0.05f;
    static constexpr float FLIP_IN_SECONDS = 0.1f;

    // The faces and the widget whose lifetime bounds the tweens.
    void Bind(platform::SceneObject* normalFace, platform::SceneObject* confirmFace,
              platform::Weak<void> owner);

    bool confirmOn = false;
    bool buttonCurrentlyAnimating = false;
    platform::TweenId tweenConfirmCancelID = 0;
    platform::TweenId tweenAnimateA = 0;
    platform::TweenId tweenAnimateB = 0;

    // A tap of the button: with useConfirm, the first flips and the second acts; without, the action runs
    // (and, when the confirm face is still up, the face flips back). The confirm sound plays only for an
    // ordinary tap with sound on.
    void Tap(bool useConfirm, const std::function<void()>& action, bool enableSound);
    // Flips back to the normal face when the confirm face is up.
    void CancelConfirm();

private:
    void Animate(platform::SceneObject* from, platform::SceneObject* to);

    platform::Weak<platform::SceneObject> normal_, confirm_;
    platform::Weak<void> owner_;
};

} // namespace Quorvela
