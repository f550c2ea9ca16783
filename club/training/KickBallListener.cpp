/*
 * Listens to the model's animation events only while enabled and hands the kicks to the runner's
 * movement through its static instance. The instance is looked up at each kick, so a kick without
 * one is ignored.
 */
#include "club/training/KickBallListener.h"

#include "club/training/DoubleDribblePlayerMovement.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"

namespace Quorvela {

void KickBallListener::OnEnable() {
    auto* animator = GetSceneObject().GetComponent<platform::Animator>();
    if (!animator)
        return;
    events_ = animator->OnAnimationEvent.Subscribe([this](const platform::AnimationEvent& e) {
        if (e.name == "KickLeft")
            KickLeft();
        else if (e.name == "KickRight")
            KickRight();
    });
}

void KickBallListener::OnDisable() {
    // Ends the subscription whose callback holds a raw `this`; the next enable subscribes again.
    events_.Reset();
}

void KickBallListener::KickLeft() {
    if (auto* movement = DoubleDribblePlayerMovement::instance)
        movement->DribbleOne();
}

void KickBallListener::KickRight() {
    if (auto* movement = DoubleDribblePlayerMovement::instance)
        movement->DribbleThree();
}

} // namespace Quorvela
