/*
 * Moves a kept texture offset each frame by uvAnimationRate times the running game's gameTimer:
 * rate 1 and timer 0.5 add 0.5.
 */
#include "club/training/TexScroll.h"

#include "club/training/DoubleDribbleUI.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/MeshRenderer.h"

namespace Quorvela {

void TexScroll::LateUpdate() {
    auto* game = DoubleDribbleUI::instance;
    if (!shouldAnimate || !game)
        return;
    uvOffset =
        uvOffset + platform::Vec2{uvAnimationRate.x * game->gameTimer, uvAnimationRate.y * game->gameTimer};
    // The offset has already advanced, so a renderer enabled later picks up at the current
    // position.
    auto* renderer = GetSceneObject().GetComponent<platform::MeshRenderer>();
    if (materialToScroll && renderer && renderer->IsActiveAndEnabled())
        materialToScroll->SetTextureOffset(textureName, uvOffset);
}

} // namespace Quorvela
