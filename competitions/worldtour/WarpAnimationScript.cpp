#include "competitions/worldtour/WarpAnimationScript.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"

namespace Quorvela {

void WarpAnimationScript::Start() {
    animator_ = GetSceneObject().GetComponent<platform::Animator>();
}

void WarpAnimationScript::ActivateWarp() {
    // A warp asked for before the first frame finds the animator itself.
    if (!animator_)
        animator_ = GetSceneObject().GetComponent<platform::Animator>();
    if (animator_)
        animator_->SetTrigger(WARP_TRIGGER);
}

} // namespace Quorvela
