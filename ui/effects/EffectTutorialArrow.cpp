/*
 * Places a bouncing arrow either at a given position or beside a control that it then follows.
 * Setup drops the followed control and PointAt stores one; both end in Place, which moves and
 * turns the arrow's own object while the endless bounce runs on the child, so neither disturbs the
 * other. LateUpdate repeats the placement for as long as the control lives. ShowAt and ShowIn get
 * the arrow from the effect manager and leave a weak handle with the caller, through which HideIn
 * takes it down again.
 */
#include "ui/effects/EffectTutorialArrow.h"

#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectType.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvela {

void EffectTutorialArrow::Setup(platform::Vec2 position, float zRotation, bool useWorldPosition) {
    // Forgets the followed control first; otherwise the next LateUpdate would move the arrow back
    // beside it.
    target_ = {};
    Place(position, zRotation, useWorldPosition);
}

void EffectTutorialArrow::Place(platform::Vec2 position, float zRotation, bool useWorldPosition) {
    auto& transform = GetTransform();
    if (useWorldPosition)
        transform.SetPosition({position.x, position.y, 0});
    else
        transform.SetLocalPosition({position.x, position.y, 0});
    transform.SetLocalEulerAngles({0, 0, zRotation});
    // FollowTarget comes through here on each LateUpdate, so a bounce that is still running is
    // kept; starting another each time would pile endless tweens onto the child.
    if (childArrow && !platform::Tweens::IsTweening(tweenID))
        tweenID = platform::Tweens::MoveLocalY(childArrow, BOUNCE_Y, BOUNCE_TIME)
                      .SetEase(platform::Ease::OutQuad)
                      .SetLoops(-1, platform::LoopType::PingPong)
                      .Id();
}

void EffectTutorialArrow::PointAt(platform::SceneObject& target, float zRotation) {
    target_ = target.WeakThis();
    targetRotation_ = zRotation;
    FollowTarget();
}

void EffectTutorialArrow::LateUpdate() {
    if (target_.Alive())
        FollowTarget();
}

std::pair<platform::Vec2, platform::Vec2>
EffectTutorialArrow::BoundsIn(const platform::SceneObject& layer, const platform::RectTransform& control) {
    platform::Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    platform::Vec2 high{-low.x, -low.y};
    // Every corner is measured, because a control turned against the layer can have its extremes
    // at any of them.
    for (const auto& corner : control.WorldCorners()) {
        const auto at = layer.GetTransform().InverseTransformPoint(corner);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    return {low, high};
}

void EffectTutorialArrow::FollowTarget() {
    auto* target = target_.Get();
    auto* rect = target ? target->GetComponent<platform::RectTransform>() : nullptr;
    auto* parent = GetSceneObject().Parent();
    if (!rect || !parent)
        return;
    const float zRotation = targetRotation_;
    const auto [low, high] = BoundsIn(*parent, *rect);
    const platform::Vec2 centre{(low.x + high.x) / 2, (low.y + high.y) / 2};
    const platform::Vec2 half{(high.x - low.x) / 2, (high.y - low.y) / 2};
    // Unturned, the arrow points down (its tip lies at -y); a turn by z carries that direction with it.
    constexpr float kRadians = 3.14159265358979f / 180;
    const platform::Vec2 way{std::sin(zRotation * kRadians), -std::cos(zRotation * kRadians)};
    // From the centre back along the way the arrow points, to where that line leaves the control; the
    // bounce ends a little inside it, never beyond the centre.
    float edge = std::numeric_limits<float>::max();
    // An axis the arrow hardly points along is left out, which avoids dividing by almost zero.
    // Unturned, the way is (0, -1) and only half.y counts.
    if (std::abs(way.x) > 1e-4f)
        edge = std::min(edge, half.x / std::abs(way.x));
    if (std::abs(way.y) > 1e-4f)
        edge = std::min(edge, half.y / std::abs(way.y));
    // For a control 200 by 100, unturned, edge is 50 and back is 50 - 10 + 52 + 50 = 142. The tip
    // then rests 90 above the centre and bounces down to 40, which is 10 inside the edge.
    const float back = edge - std::min(TIP_DIP, edge / 2) + TIP_REACH - BOUNCE_Y;
    Place({centre.x - way.x * back, centre.y - way.y * back}, zRotation, false);
}

void EffectTutorialArrow::ShowAt(platform::Weak<EffectTutorialArrow>& shown, platform::SceneObject* target,
                                 float zRotation) {
    // Comes before the checks, so a null target still takes the old arrow down.
    HideIn(shown);
    auto* effects = EffectManager::Instance();
    if (!effects || !target)
        return;
    if (auto* arrow = effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW)) {
        arrow->PointAt(*target, zRotation);
        shown = arrow->WeakThis<EffectTutorialArrow>();
    }
}

void EffectTutorialArrow::ShowIn(platform::Weak<EffectTutorialArrow>& shown, platform::Vec2 position,
                                 float zRotation) {
    HideIn(shown);
    auto* effects = EffectManager::Instance();
    if (!effects)
        return;
    if (auto* arrow = effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW)) {
        arrow->Setup(position, zRotation, false);
        shown = arrow->WeakThis<EffectTutorialArrow>();
    }
}

void EffectTutorialArrow::HideIn(platform::Weak<EffectTutorialArrow>& shown) {
    // The pointer is read before the handle is cleared, since clearing loses it.
    auto* arrow = shown.Get();
    shown = {};
    if (!arrow)
        return;
    if (auto* effects = EffectManager::Instance())
        effects->HideEffect(arrow);
}

void EffectTutorialArrow::OnDisable() {
    // The bounce has no end of its own, so it is cancelled here; the next Place finds it stopped
    // and starts a new one.
    platform::Tweens::Cancel(tweenID);
    target_ = {};
}

} // namespace Quorvela
