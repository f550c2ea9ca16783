#include "ui/effects/EffectTutorialArrow.h"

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

void EffectTutorialArrow::OnDisable() {
    platform::Tweens::Cancel(tweenID);
}

} // namespace Quorvela
