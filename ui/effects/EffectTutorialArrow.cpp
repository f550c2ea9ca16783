#include "ui/effects/EffectTutorialArrow.h"

#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectType.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

void EffectTutorialArrow::Setup(platform::Vec2 position, float zRotation, bool useWorldPosition) {
    auto& transform = GetTransform();
    if (useWorldPosition)
        transform.SetPosition({position.x, position.y, 0});
    else
        transform.SetLocalPosition({position.x, position.y, 0});
    transform.SetLocalEulerAngles({0, 0, zRotation});
    if (childArrow && !platform::Tweens::IsTweening(tweenID))
        tweenID = platform::Tweens::MoveLocalY(childArrow, BOUNCE_Y, BOUNCE_TIME)
                      .SetEase(platform::Ease::OutQuad)
                      .SetLoops(-1, platform::LoopType::PingPong)
                      .Id();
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
    auto* arrow = shown.Get();
    shown = {};
    if (!arrow)
        return;
    if (auto* effects = EffectManager::Instance())
        effects->HideEffect(arrow);
}

void EffectTutorialArrow::OnDisable() {
    platform::Tweens::Cancel(tweenID);
}

} // namespace Quorvela
