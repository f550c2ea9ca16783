#pragma once
#include "club/sponsor/MinigameHandshake.h"
#include "club/sponsor/NegotationDistractionScript.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/PointerEventData.h"

namespace Quorvela::testing_handshake {

// A drag of the manager's hand to a local x, pressed on the hand itself (so without an offset), through
// the game's own drag handlers.
inline void DragManagerTo(MinigameHandshake* game, float localX) {
    auto* hand = game->playerHand;
    const auto at = hand->GetTransform().Position();
    const auto to =
        hand->Parent()->GetTransform().TransformPoint({localX, hand->GetTransform().LocalPosition().y, 0});
    platform::PointerEventData event;
    event.pressPosition = {at.x, at.y};
    event.position = {to.x, to.y};
    game->OnBeginDragHand(event);
    game->OnDragHand(event);
}

// A steady hand: every frame the manager keeps the gap near the lure peak, pulling back a little when
// the sponsor comes closer. Returns when the deal is struck or after the frames.
template <class World> void PlaySteadily(World& world, MinigameHandshake* game, int frames, float gap = 405) {
    for (int i = 0; i < frames && !game->gameEnded; ++i) {
        DragManagerTo(game, game->SponsorX() + gap);
        world.Step();
    }
}

} // namespace Quorvela::testing_handshake
