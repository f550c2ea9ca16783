#pragma once
#include "platform/engine/Component.h"

#include <memory>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class DNARarityBand;
class Player;
class PPPlayerCard2D;

// One card slot of scouting: the free agent's card, its price or bought stamp, a discount's old and new
// price with its sticker, and the DNA strip.
class PlayersScouting_CardInfo : public platform::Component {
public:
    PPPlayerCard2D* playerCard = nullptr;
    platform::SceneObject* boughtStamp = nullptr;
    platform::Text* labelBought = nullptr;
    platform::SceneObject* priceTagObject = nullptr;
    platform::Text* labelPrice = nullptr;
    platform::SceneObject* offerHolder = nullptr;
    platform::Text* labelPreviousPrice = nullptr;
    platform::SceneObject* graphicsSaleStrikeOut = nullptr;
    platform::Text* labelNewPrice = nullptr;
    platform::Text* stickerLabel = nullptr;
    DNARarityBand* dnaRarityBand = nullptr;

    // A player without scouting data leaves the slot as it was.
    void Setup(const std::shared_ptr<Player>& player);
};

} // namespace Quorvela
