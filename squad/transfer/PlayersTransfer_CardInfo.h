#pragma once
#include "platform/engine/Component.h"

#include <memory>

namespace platform {
class Text;
}

namespace Quorvela {

class DNARarityBand;
class Player;
class PPPlayerCard2D;

// One card slot of the market's card results: the 2D card, the price and the DNA strip.
class PlayersTransfer_CardInfo : public platform::Component {
public:
    PPPlayerCard2D* playerCard = nullptr;
    platform::Text* labelPrice = nullptr;
    DNARarityBand* dnaRarityBand = nullptr;

    // A player without transfer data leaves the slot as it was.
    void Setup(const std::shared_ptr<Player>& player);
};

} // namespace Quorvela
