#pragma once
#include "ui/overlays/PlayerCardAdditionalData.h"

#include "platform/engine/Component.h"
#include "platform/engine/Json.h"

#include <memory>
#include <string>

namespace Quorvela {

class Player;
class PlayerCardBase;

// The behaviour of the 3D player card template ("PlayerCard/PlayerCard3D"); the squad screens provide it.
class PlayerCardViewer : public platform::Component {
public:
    virtual void LoadData(std::shared_ptr<Player> player, bool autoSwipe,
                          std::shared_ptr<PlayerCardAdditionalData> data) = 0;
    // Loads the player by id from the server first.
    virtual void LoadData(const std::string& playerID, bool autoSwipe,
                          std::shared_ptr<PlayerCardAdditionalData> data) = 0;
    // Closes with the card's own animation, then calls GameCardManager::Hide.
    virtual void ClosePlayerCard() = 0;
    // The tactics page's hooks: the stats of a player from before an upgrade (a JSON object of the
    // player), and the close of a new player's card towards the tactics list. Cards without those looks
    // ignore them.
    virtual void UpdatePlayerStatsPriorToUgrade(const platform::Json&) {}
    virtual void AnimateCloseTacticsNewCard() {}
    // The face the card opens with; its set-up draws it as a tall front.
    virtual const PlayerCardBase* FrontCover() const { return nullptr; }
};

} // namespace Quorvela
