#pragma once
#include "ui/buttons/ButtonClickBehaviour.h"

#include "core/tween/LeanTweenHelper.h"

#include <functional>

namespace Quorvela {

// One of a 3D card's two turning arrows: it shrinks while pressed and turns the card by its direction
// when clicked. The card owns its arrows, which own these callbacks. Nothing for a missing arrow.
inline void WireCardTurnArrow(ButtonClickBehaviour* arrow, int direction, std::function<void(int)> turn) {
    if (!arrow)
        return;
    auto* graphics = &arrow->GetSceneObject();
    arrow->OnButtonDown = [graphics] { LeanTweenHelper::ButtonInteractTween(graphics, true); };
    arrow->OnButtonUp = [graphics] { LeanTweenHelper::ButtonInteractTween(graphics, false); };
    arrow->OnButtonClick = [turn = std::move(turn), direction] { turn(direction); };
}

} // namespace Quorvela
