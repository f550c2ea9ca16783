/*
 * Passes a burst on to the active emitters found under the holder; each one emits the full count,
 * not a share of it.
 */
#include "ui/visuals/ParticleTrigger.h"

#include "ui/visuals/ParticleEmitter.h"

#include "platform/engine/SceneObject.h"

#include <vector>

namespace Quorvela {

void ParticleTrigger::EmitParticles(int count) {
    if (!particleSystemHolder)
        return;
    std::vector<ParticleEmitter*> systems;
    particleSystemHolder->GetComponentsInChildren(systems, false);
    for (auto* system : systems)
        if (system->IsActiveAndEnabled())
            system->Emit(count);
}

} // namespace Quorvela
