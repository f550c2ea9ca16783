/*
 * Sets its object to the start scale at once and tweens it to the end scale, using the component's
 * own settings or the caller's.
 */
#include "research/lab/LeanScaler.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Quorvela {

void LeanScaler::OnEnable() {
    if (runOnEnable)
        RunScale();
}

void LeanScaler::RunScale() {
    RunScale(startScale, endScale, time, ease);
}

void LeanScaler::RunScale(platform::Vec3 from, platform::Vec3 to, float duration, platform::Ease withEase) {
    auto* object = &GetSceneObject();
    object->GetTransform().SetLocalScale(from);
    platform::Tweens::Scale(object, to, duration)
        .SetEase(withEase)
        .SetOwner(WeakThis<LeanScaler>())
        .OnComplete([this] {
            // Looked up when the tween ends, so a handler set after RunScale still counts.
            if (OnTweenEnd)
                OnTweenEnd();
        });
}

} // namespace Quorvela
