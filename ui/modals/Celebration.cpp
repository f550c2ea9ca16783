/*
 * Tears down a celebration modal's effects before asking the manager to hide it; a hide block
 * leaves the modal open without them.
 */
#include "ui/modals/Celebration.h"

#include "ui/modals/ModalManager.h"
#include "ui/visuals/ConfettiController.h"

namespace Quorvela {

void Celebration::Close(std::vector<platform::TweenId>& tweens, ConfettiController* confetti) {
    for (auto id : tweens)
        platform::Tweens::Cancel(id);
    tweens.clear();
    if (confetti && confetti->isEmitting)
        confetti->ClearEmission();
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

} // namespace Quorvela
