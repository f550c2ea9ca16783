/*
 * Subscribes to the object's animation events while enabled and answers the matching one with a
 * burst. Other events are ignored.
 */
#include "club/training/ParticleTriggerMiniGame.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/ParticleSystem.h"

namespace Quorvela {

void ParticleTriggerMiniGame::OnEnable() {
    if (auto* animator = GetSceneObject().GetComponent<platform::Animator>())
        animationEvent_ = animator->OnAnimationEvent.Subscribe([this](const platform::AnimationEvent& event) {
            if (event.name == TRIGGER_EVENT)
                triggerEmitter();
        });
}

void ParticleTriggerMiniGame::OnDisable() {
    animationEvent_.Reset();
}

void ParticleTriggerMiniGame::triggerEmitter() {
    // An unset emitter or a count of zero or less makes the trigger do nothing.
    if (emitter && emitterCount > 0)
        emitter->Emit(emitterCount);
}

} // namespace Quorvela
