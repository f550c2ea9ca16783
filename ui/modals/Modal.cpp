/*
 * Gives modals a default closing sound, silent when no sound manager exists.
 */
#include "ui/modals/Modal.h"

#include "ui/sound/SoundManager.h"

namespace Quorvela {

void Modal::CloseModalSound() {
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.generalClose.Play();
}

} // namespace Quorvela
