/*
 * Starts one endless ping-pong tween of the shirt's local Y angle, with x and z held at the values
 * read at the start. The side is read once, so rightShirt must be set before Start runs.
 */
#include "presentation/effects/RotateShirt.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Quorvela {

void RotateShirt::Start() {
    auto* self = &GetSceneObject();
    const float to = rightShirt ? 200.0f : 160.0f;
    platform::Tweens::To([self] { return self->GetTransform().LocalEulerAngles(); },
                         [self](platform::Vec3 e) { self->GetTransform().SetLocalEulerAngles(e); },
                         platform::Vec3{self->GetTransform().LocalEulerAngles().x, to,
                                        self->GetTransform().LocalEulerAngles().z},
                         5)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(-1, platform::LoopType::PingPong)
        .SetTarget(self);
}

} // namespace Quorvela
