/*
 * Fires one burst on demand, skipping whichever emitter has not been set.
 */
#include "club/training/collisionSpawn.h"

#include "platform/scene3d/ParticleSystem.h"

namespace Quorvela {

void collisionSpawn::trigger() {
    if (grass)
        grass->Emit(GRASS_PARTICLES);
    if (glow)
        glow->Emit(1);
}

} // namespace Quorvela
