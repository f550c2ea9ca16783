/*
 * Swaps a window of players onto a fixed set of card slots in step with a spawn animation.
 * FillData only stores the players and starts the animation; SetupCards puts them on the slots
 * when the middle event arrives. The start event blocks the cards and the pager, and the end event
 * opens them again. The subscriptions last from OnEnable to OnDisable, so the view reacts to the
 * animation only in between.
 */
#include "squad/transfer/PlayerResultClassicView.h"

#include "squad/transfer/CardSpawnAnimation.h"
#include "squad/transfer/DoubleSidedScroller.h"
#include "squad/transfer/PlayersTransfer_CardInfo.h"

#include "model/Player.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/cards/PlayerCard2D_Poolable.h"

#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace Quorvela {
namespace {

// Null when the slot has no card placed yet. Callers skip such a slot, so callbacks and
// interaction reach only the cards placed at the time of the call.
ButtonClickBehaviour* CardButton(PlayersTransfer_CardInfo* slot) {
    if (!slot || !slot->playerCard)
        return nullptr;
    auto* placed = slot->playerCard->PlacedPrefab();
    return placed ? placed->buttonClickBehaviour : nullptr;
}

} // namespace

std::vector<std::shared_ptr<Player>>
PlayerResultClassicView::SortedByPrice(std::vector<std::shared_ptr<Player>> players) {
    // A null player or one without TransferData counts as price 0: prices 500, none and 200 come
    // out as none, 200, 500.
    auto price = [](const std::shared_ptr<Player>& p) {
        return p && p->TransferData ? p->TransferData->Price : std::int64_t{0};
    };
    std::stable_sort(players.begin(), players.end(),
                     [&](const auto& a, const auto& b) { return price(a) < price(b); });
    return players;
}

void PlayerResultClassicView::OnEnable() {
    for (auto* slot : _playerCards)
        if (slot)
            slot->GetSceneObject().SetActive(false);
    if (spawnAnimation) {
        start_ = spawnAnimation->OnAnimationStart.Subscribe([this] { OnAnimationStart(); });
        middle_ = spawnAnimation->OnAnimationMiddle.Subscribe([this] { SetupCards(); });
        end_ = spawnAnimation->OnAnimationEnd.Subscribe([this] { OnAnimationEnd(); });
    }
    // Counted here, so slots added to _playerCards later are not filled before the next enable.
    cardCount = static_cast<int>(_playerCards.size());
}

void PlayerResultClassicView::OnDisable() {
    start_.Reset();
    middle_.Reset();
    end_.Reset();
}

void PlayerResultClassicView::FillData(std::vector<std::shared_ptr<Player>> players, bool animateRight,
                                       bool animateRightFirst) {
    currentlyDisplayedPlayers = std::move(players);
    playerCount = static_cast<int>(currentlyDisplayedPlayers.size());
    if (!spawnAnimation)
        return;
    // animateRightFirst wins over animateRight, which is not looked at when both are set.
    if (animateRightFirst)
        spawnAnimation->SpawnRightFirst();
    else if (animateRight)
        spawnAnimation->SpawnRight();
    else
        spawnAnimation->SpawnLeft();
}

void PlayerResultClassicView::AddCallbackToCards(PointerAction OnDrag, PointerAction OnPointerDown,
                                                 PointerAction OnPointerUp) {
    for (auto* slot : _playerCards)
        if (auto* button = CardButton(slot)) {
            button->OnOnDrag = OnDrag;
            button->OnOnPointerDown = OnPointerDown;
            button->OnOnPointerUp = OnPointerUp;
        }
}

void PlayerResultClassicView::SetCardInteraction(bool toggle) {
    for (auto* slot : _playerCards)
        if (auto* button = CardButton(slot))
            button->isInteractable = toggle;
}

void PlayerResultClassicView::OnAnimationStart() {
    SetCardInteraction(false);
    if (scroller)
        scroller->SetButtonInteraction(false);
}

void PlayerResultClassicView::SetupCards() {
    currentlyDisplayedPlayers = SortedByPrice(std::move(currentlyDisplayedPlayers));
    // With 5 players and 8 slots, slots 0 to 4 are filled and 5 to 7 hidden. With more players
    // than slots, the dearest ones are left out, as the list is already sorted.
    const int filled = std::min(playerCount, cardCount);
    for (int i = 0; i < cardCount; ++i) {
        auto* slot = _playerCards[static_cast<std::size_t>(i)];
        if (!slot)
            continue;
        if (i < filled) {
            slot->GetSceneObject().SetActive(true);
            slot->Setup(currentlyDisplayedPlayers[static_cast<std::size_t>(i)]);
        } else {
            slot->GetSceneObject().SetActive(false);
        }
    }
    if (scroller)
        scroller->SetButtonInteraction(false);
}

void PlayerResultClassicView::OnAnimationEnd() {
    SetCardInteraction(true);
    if (scroller) {
        // The buttons' state is worked out for the new window before they take input again.
        scroller->CalculateStateOfButtons();
        scroller->SetButtonInteraction(true);
    }
}

} // namespace Quorvela
