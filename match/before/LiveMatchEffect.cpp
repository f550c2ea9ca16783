/*
 * Starts an eased, looping scale tween on enable and keeps its id, so that OnDestroy can cancel a
 * tween that never ends by itself.
 */
#include "match/before/LiveMatchEffect.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

void LiveMatchEffect::OnEnable() {
    tweenId = platform::Tweens::Scale(&GetSceneObject(), {1.1f, 1.1f, 1.1f}, 1)
                  .SetEase(platform::Ease::InOutQuad)
                  .SetLoops(-1, platform::LoopType::PingPong)
                  .Id();
}

void LiveMatchEffect::OnDestroy() {
    platform::Tweens::Cancel(tweenId);
}

} // namespace Quorvela
