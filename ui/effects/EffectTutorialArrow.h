#pragma once
#include "ui/effects/OverlayEffect.h"

#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/tween/Tweens.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// A tutorial arrow that points at something and bounces along its own axis until it is hidden.
class EffectTutorialArrow : public OverlayEffect {
public:
    static constexpr float BOUNCE_Y = -50;
    static constexpr float BOUNCE_TIME = 0.5f;

    platform::SceneObject* childArrow = nullptr;

    // A second Setup moves and turns the arrow but keeps its one bounce.
    void Setup(platform::Vec2 position, float zRotation, bool useWorldPosition);
    // A screen's one arrow: the one held in `shown` is hidden, a new one points at the local position
    // and is held there instead (nothing without the effect manager or its template).
    static void ShowIn(platform::Weak<EffectTutorialArrow>& shown, platform::Vec2 position, float zRotation);
    // Hides the arrow held in `shown`, if any, and forgets it.
    static void HideIn(platform::Weak<EffectTutorialArrow>& shown);
    platform::TweenId TweenID() const { return tweenID; }

protected:
    void OnDisable() override;

private:
    platform::TweenId tweenID = 0;
};

} // namespace Quorvela
