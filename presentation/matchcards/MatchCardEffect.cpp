#include "presentation/matchcards/MatchCardEffect.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

void MatchCardEffect::UnblockUserInteraction() {
    if (lockReleased_)
        return;
    lockReleased_ = true;
    if (OnEffectLockStop)
        OnEffectLockStop();
}

void MatchCardEffect::StopAllEffects() {
    UnblockUserInteraction();
    GetSceneObject().Destroy();
}

} // namespace Quorvela
