/*
 * Wraps a skill circle for the pool, passing Setup on and stopping its tweens on reset and on
 * disable. Either order works, since ResetTweens zeroes the ids it cancels.
 */
#include "ui/cards/SkillCircle_Poolable.h"

#include "ui/cards/SkillCircleLogic.h"

#include "platform/ui/RectTransform.h"

namespace Quorvela {

void SkillCircle_Poolable::OnReset() {
    PoolablePrefab::OnReset();
    if (skillCircleLogic)
        skillCircleLogic->ResetTweens();
    // The next user starts from the origin, not the last placement.
    if (mainRectTransform)
        mainRectTransform->SetAnchoredPosition({0, 0});
}

void SkillCircle_Poolable::Setup(SkillCircleType type, int value, bool showAsLarge, bool animateFill) {
    if (skillCircleLogic)
        skillCircleLogic->Setup(type, value, showAsLarge, animateFill);
}

void SkillCircle_Poolable::OnDisable() {
    if (skillCircleLogic)
        skillCircleLogic->ResetTweens();
}

} // namespace Quorvela
