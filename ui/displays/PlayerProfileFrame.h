#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

#include <memory>

namespace platform {
class Image;
}

namespace Quorvela {

class Player;
class PhotoShootRequester;
class RarityConfig;

// A player's round portrait with its rarity icon and a frame that tells its energy state.
class PlayerProfileFrame : public platform::Component {
public:
    // The shared rarity table when not set.
    const RarityConfig* rarityConfig = nullptr;
    platform::Image* imageRarity = nullptr;
    PhotoShootRequester* requester = nullptr;
    platform::Image* statusEffectForeground = nullptr;
    platform::Image* frameImage = nullptr;
    platform::SpritePtr normalBackground, noEnergy, noEnergyFG, cryoCharging, cryoChargingFG, overclocked,
        overclockedFG;

    enum class FrameState { NORMAL, NO_ENERGY, CHARGING };
    // The frame a player gets; a match view never shows an empty energy.
    static FrameState FrameStateFor(const Player& player, bool isMatchPlayer);

    void Setup(std::shared_ptr<const Player> player, bool isMatchPlayer);
};

} // namespace Quorvela
