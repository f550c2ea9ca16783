/*
 * Adds movementSpeed times gameTimer to the cones' z, using gameTimer as a step length: 0.02 at
 * speed 10 moves them 0.2.
 */
#include "club/training/ConeMovement.h"

#include "club/training/DoubleDribbleUI.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

void ConeMovement::LateUpdate() {
    auto* game = DoubleDribbleUI::instance;
    if (!shouldMove || !cones || !game)
        return;
    auto& transform = cones->GetTransform();
    auto p = transform.LocalPosition();
    p.z += movementSpeed * game->gameTimer;
    transform.SetLocalPosition(p);
}

} // namespace Quorvela
