#pragma once
#include "platform/engine/Weak.h"

#include <memory>

namespace Quorvela {

class Player;
class StatOverlayScript;

// What a caller tells the 3D player card about the player it shows; everything off unless set.
struct PlayerCardAdditionalData {
    bool ShowEffectRecharged = false;
    int EffectRechargeAmount = 0;
    bool IsScoutedPlayer = false;
    bool IsTransferMarketPlayer = false;
    bool IsTrainingDribblePlayer = false;
    std::shared_ptr<Player> TrainingDriblleDataBefore;
    std::shared_ptr<Player> TrainingDriblleDataAfter;
    // The training result overlay the card returns to.
    platform::Weak<StatOverlayScript> statoverlayScript;
};

} // namespace Quorvela
