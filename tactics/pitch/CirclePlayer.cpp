/*
 * Passes a dragged player's portrait and the dark overlay's switch on to two layout widgets; a
 * call does nothing while its widget is unset.
 */
#include "tactics/pitch/CirclePlayer.h"

#include "ui/photo/PhotoShootRequester.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace Quorvela {

void CirclePlayer::SetPicture(std::shared_ptr<const Player> player) {
    if (playerFacePicture)
        playerFacePicture->SetTexture(std::move(player), true);
}

void CirclePlayer::SetCircleBlackOverlay(bool on) {
    if (blackCircle)
        blackCircle->GetSceneObject().SetActive(on);
}

} // namespace Quorvela
