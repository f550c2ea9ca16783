#pragma once
#include "ui/overlays/MatchCardAdditionalData.h"

#include "platform/engine/Component.h"

#include <memory>

namespace Quorvela {

class MatchCard;

// The behaviour of the 3D match card template ("MatchCard/MatchCard3D"); the match presentation provides
// it.
class MatchCardViewer : public platform::Component {
public:
    virtual void Setup(std::shared_ptr<MatchCard> card, std::shared_ptr<MatchCardAdditionalData> data) = 0;
    // Closes with the card's own animation, then calls GameCardManager::Hide.
    virtual void CloseMatchCard() = 0;
};

} // namespace Quorvela
