/*
 * Passes an effect's wish to disappear to the effect manager, if there is one.
 */
#include "ui/effects/OverlayEffect.h"

#include "ui/effects/EffectManager.h"

namespace Quorvela {

void OverlayEffect::Hide() {
    if (auto* manager = EffectManager::Instance())
        manager->HideEffect(this);
}

} // namespace Quorvela
