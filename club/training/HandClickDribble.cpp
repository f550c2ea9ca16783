/*
 * Plays the press clip on each enable, and does nothing without a StateAnimator.
 */
#include "club/training/HandClickDribble.h"

#include "ui/effects/StateAnimator.h"

namespace Quorvela {

void HandClickDribble::OnEnable() {
    if (auto* animator = GetSceneObject().GetComponent<StateAnimator>())
        animator->Play(ANIMATION);
}

} // namespace Quorvela
