#pragma once
#include "ui/sound/SoundManager.h"

namespace Quorvela {

// Plays a slot of the sound configuration on the run's sound manager, when there is one. For the
// tactics screens' feedback sounds.
inline void PlayTacticsSound(AudioContainerSound SoundConfig::*slot) {
    if (auto* manager = SoundManager::Instance())
        (manager->soundConfig.*slot).Play();
}

} // namespace Quorvela
