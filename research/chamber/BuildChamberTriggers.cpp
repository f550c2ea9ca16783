/*
 * Maps an effect to the indices of its holders, then plays the emitters found beneath each one.
 * The purple effects reuse the blue holder and add a second: startPurple plays holders 0 and 2,
 * where startBlue plays only 0.
 */
#include "research/chamber/BuildChamberTriggers.h"

#include "ui/visuals/ParticleEmitter.h"

#include "platform/engine/SceneObject.h"

#include <vector>

namespace Quorvela {

void BuildChamberTriggers::EmitParticles(effectsEnum effect) {
    std::vector<int> holders;
    switch (effect) {
    case effectsEnum::startBlue:
        holders = {0};
        break;
    case effectsEnum::endBlue:
        holders = {1};
        break;
    case effectsEnum::startPurple:
        holders = {0, 2};
        break;
    case effectsEnum::endPurple:
        holders = {1, 3};
        break;
    default:
        return;
    }
    for (int index : holders) {
        auto* holder = particleSystemHolder[static_cast<std::size_t>(index)];
        // An unassigned holder is skipped, so the effect's other holder still plays.
        if (!holder)
            continue;
        std::vector<ParticleEmitter*> systems;
        holder->GetComponentsInChildren(systems, true);
        for (auto* system : systems)
            system->Play();
    }
}

} // namespace Quorvela
