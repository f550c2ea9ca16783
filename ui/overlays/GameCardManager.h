#pragma once
#include "ui/overlays/MatchCardAdditionalData.h"
#include "ui/overlays/PlayerCardAdditionalData.h"

#include "platform/engine/Event.h"

#include <memory>
#include <string>

namespace Quorvela {

class MatchCard;
class MatchCardViewer;
class Player;
class PlayerCardViewer;

// The single 3D player card and 3D match card laid over the screen: at most one open at a time, each
// built once from its template and kept, inactive, between uses. Screens follow what happens on a card
// through the events.
class GameCardManager {
public:
    using CardEvent = platform::Event<>;
    using PlayerEvent = platform::Event<std::shared_ptr<Player>>;

    static PlayerCardViewer* CurrentPlayerCard();
    static MatchCardViewer* CurrentMatchCard();
    static bool PlayerCardIsActive();
    static bool MatchCardIsActive();
    static bool AnyCardIsActive() { return PlayerCardIsActive() || MatchCardIsActive(); }

    static CardEvent& OnPlayerCardShow();
    static CardEvent& OnPlayerCardHide();
    // Raised by the player card when it starts closing.
    static CardEvent& OnPlayerCardBeforeHide();
    // Raised by the player item modal when an item change altered the player.
    static PlayerEvent& OnPlayerCardUpdate();
    static PlayerEvent& OnPlayerSold();
    static PlayerEvent& OnPlayerBought();
    static CardEvent& OnMatchCardShow();
    static CardEvent& OnMatchCardHide();

    static void ShowPlayerCard(std::shared_ptr<Player> player);
    static void ShowPlayerCard(std::shared_ptr<Player> player, bool autoSwipe,
                               std::shared_ptr<PlayerCardAdditionalData> data);
    static void ShowPlayerCard(const std::string& playerID);
    static void ShowPlayerCard(const std::string& playerID, bool autoSwipe,
                               std::shared_ptr<PlayerCardAdditionalData> data);
    static void ShowMatchCard(std::shared_ptr<MatchCard> card);
    static void ShowMatchCard(std::shared_ptr<MatchCard> card, std::shared_ptr<MatchCardAdditionalData> data);
    // Closes whatever card is open, without animation.
    static void Hide();

private:
    static PlayerCardViewer* OpenPlayerCard();
};

} // namespace Quorvela
