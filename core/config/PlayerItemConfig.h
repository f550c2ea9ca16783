#pragma once
#include "platform/engine/Json.h"
#include "platform/ui/Sprite.h"

#include <type_traits>

namespace Quorvela {

// The small (button) and large picture of each item kind, named by path in
// resources/config/playerItemConfig.json. Item kinds are taken as their number (or any enumeration
// with those numbers): 0 is unknown, 2 to 10 have their own picture, 1 and anything else the jet pack.
class PlayerItemConfig {
public:
    static constexpr char DEFAULT_FILE[] = "config/playerItemConfig.json";

    platform::SpritePtr spriteJetPack, spriteNitroBoots, spriteHyperHelmet, spriteTricordGoggles,
        spriteXenonShingaurds, spriteSuperChip, spriteTaserPulseChain, spriteQuantumBelt,
        spriteClusterMateOutfielder, spriteThermalGlovesGoalkeeper, spriteUnknown;
    platform::SpritePtr spriteLargeJetPack, spriteLargeNitroBoots, spriteLargeHyperHelmet,
        spriteLargeTricordGoggles, spriteLargeXenonShingaurds, spriteLargeSuperChip,
        spriteLargeTaserPulseChain, spriteLargeQuantumBelt, spriteLargeClusterMateOutfielder,
        spriteLargeThermalGlovesGoalkeeper, spriteLargeUnknown;

    static const PlayerItemConfig& Instance();
    static PlayerItemConfig FromJson(const platform::Json& table);

    platform::SpritePtr GetButtonSprite(int itemType) const;
    platform::SpritePtr GetLargeSprite(int itemType) const;
    template <class E>
    requires std::is_enum_v<E> platform::SpritePtr GetButtonSprite(E itemType)
    const { return GetButtonSprite(static_cast<int>(itemType)); }
    template <class E>
    requires std::is_enum_v<E> platform::SpritePtr GetLargeSprite(E itemType)
    const { return GetLargeSprite(static_cast<int>(itemType)); }
};

} // namespace Quorvela
