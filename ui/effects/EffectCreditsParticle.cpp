/*
 * Plays the credits sound as the flights start, if a SoundManager exists.
 */
#include "ui/effects/EffectCreditsParticle.h"

#include "ui/sound/SoundManager.h"

namespace Quorvela {

void EffectCreditsParticle::OnFlightsStart() {
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.generalCreditsGet.Play();
}

} // namespace Quorvela
