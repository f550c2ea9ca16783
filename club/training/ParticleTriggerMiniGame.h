#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform {
class ParticleSystem;
}

namespace Quorvela {

// A burst called by its object's animation: the animation event TRIGGER_EVENT emits `emitterCount`
// particles from `emitter`.
class ParticleTriggerMiniGame : public platform::Component {
public:
    static constexpr char TRIGGER_EVENT[] = "triggerEmitter";

    platform::ParticleSystem* emitter = nullptr;
    int emitterCount = 0;

    void triggerEmitter();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::ScopedSubscription animationEvent_;
};

} // namespace Quorvela
