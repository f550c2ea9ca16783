/*
 * Pops its object from 0.6 to full size in 0.25 s, overshooting a little, and destroys it
 * ANIMATION_TIME after Start.
 */
#include "club/training/MiniTextLabel.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Quorvela {

void MiniTextLabel::Start() {
    auto* object = &GetSceneObject();
    object->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    platform::Tweens::Scale(object, {1, 1, 1}, 0.25f).SetEase(platform::Ease::OutBack).SetTarget(object);
    // The weak owner ties the delayed call to this label's lifetime.
    platform::Tweens::DelayedCall(
        ANIMATION_TIME, [this] { AnimationEnded(); }, platform::Weak<void>(WeakThis<MiniTextLabel>()));
}

void MiniTextLabel::AnimationEnded() {
    GetSceneObject().Destroy();
}

} // namespace Quorvela
