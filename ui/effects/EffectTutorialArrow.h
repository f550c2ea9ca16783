#pragma once
#include "ui/effects/OverlayEffect.h"

#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/tween/Tweens.h"

#include <utility>

namespace platform {
class RectTransform;
class SceneObject;
} // namespace platform

namespace Quorvela {

// A tutorial arrow that points at something and bounces along its own axis until it is hidden.
class EffectTutorialArrow : public OverlayEffect {
public:
    static constexpr float BOUNCE_Y = -50;
    static constexpr float BOUNCE_TIME = 0.5f;
    // How far the tip lies from the arrow's centre, along the way it points, before it bounces.
    static constexpr float TIP_REACH = 52;
    // How far into the control the tip reaches at the end of its bounce, so that it touches what it
    // points at.
    static constexpr float TIP_DIP = 10;

    platform::SceneObject* childArrow = nullptr;

    // A second Setup moves and turns the arrow but keeps its one bounce.
    void Setup(platform::Vec2 position, float zRotation, bool useWorldPosition);
    // Turns the arrow by zRotation and keeps it beside the control, wherever the layout puts it (also while
    // the control moves in), so that it points at the control's centre and its bounce ends just inside its
    // edge. A later Setup places it by position again.
    void PointAt(platform::SceneObject& target, float zRotation);
    // A screen's one arrow: the one held in `shown` is hidden, a new one points at the local position
    // and is held there instead (nothing without the effect manager or its template).
    static void ShowIn(platform::Weak<EffectTutorialArrow>& shown, platform::Vec2 position, float zRotation);
    // The same, pointing at a control (PointAt); an absent control shows no arrow.
    static void ShowAt(platform::Weak<EffectTutorialArrow>& shown, platform::SceneObject* target,
                       float zRotation);
    // Hides the arrow held in `shown`, if any, and forgets it.
    static void HideIn(platform::Weak<EffectTutorialArrow>& shown);
    platform::TweenId TweenID() const { return tweenID; }
    // The corners of a control's rect in a layer's local units (lowest, highest), so that any scale
    // between the two drops out: where an arrow in that layer places itself beside the control.
    static std::pair<platform::Vec2, platform::Vec2> BoundsIn(const platform::SceneObject& layer,
                                                              const platform::RectTransform& control);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Place(platform::Vec2 position, float zRotation, bool useWorldPosition);
    void FollowTarget();

    platform::TweenId tweenID = 0;
    platform::Weak<platform::SceneObject> target_;
    float targetRotation_ = 0;
};

} // namespace Quorvela
