/*
 * Lets a widget name a sound slot by member pointer, resolved on the manager present at the call.
 */
#include "ui/widgets/WidgetSound.h"

#include "ui/sound/SoundManager.h"

namespace Quorvela {

void WidgetSound::Play(AudioContainerSound SoundConfig::*slot) {
    if (auto* manager = SoundManager::Instance())
        (manager->soundConfig.*slot).Play();
}

} // namespace Quorvela
