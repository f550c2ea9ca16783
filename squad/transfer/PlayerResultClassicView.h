#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/PointerEventData.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorvela {

class CardSpawnAnimation;
class DoubleSidedScroller;
class Player;
class PlayersTransfer_CardInfo;

// The market's card results: one window of players on the card slots, swapped in with the spawn
// animation, each window ordered by price. Cards and pager take no input while a swap runs.
class PlayerResultClassicView : public platform::Component {
public:
    using PointerAction = std::function<void(platform::PointerEventData&)>;

    std::vector<PlayersTransfer_CardInfo*> _playerCards;
    DoubleSidedScroller* scroller = nullptr;
    CardSpawnAnimation* spawnAnimation = nullptr;
    std::vector<std::shared_ptr<Player>> currentlyDisplayedPlayers;
    int playerCount = 0;
    int cardCount = 0;

    void FillData(std::vector<std::shared_ptr<Player>> players, bool animateRight, bool animateRightFirst);
    void AddCallbackToCards(PointerAction OnDrag, PointerAction OnPointerDown, PointerAction OnPointerUp);
    void SetCardInteraction(bool toggle);

    // The window ordered by price, lowest first, equal prices in their order.
    static std::vector<std::shared_ptr<Player>> SortedByPrice(std::vector<std::shared_ptr<Player>> players);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnimationStart();
    void SetupCards();
    void OnAnimationEnd();

    platform::ScopedSubscription start_, middle_, end_;
};

} // namespace Quorvela
