/*
 * Places the field object where two virtual hooks choose, then releases user interaction without
 * any timer.
 */
#include "presentation/matchcards/MatchCardFieldEffects.h"

namespace Quorvela {

void MatchCardFieldOnlyEffect::PlayEffect() {
    MatchCardEffect::PlayEffect();
    if (InMiddle())
        PlayFieldEffectInMiddle = true;
    SetFieldEffect(fieldEffectHolder, ShowAtOpponent());
    UnblockUserInteraction();
}

} // namespace Quorvela
