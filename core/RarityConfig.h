#pragma once

namespace Quorvela {

// The rarity scale shared by players, DNA, items and match cards. The server sends a rarity as its
// number; there is no member 0.
class RarityConfig {
public:
    enum class Rarity : int {
        COMMON = 1,
        UNCOMMON = 2,
        RARE = 3,
        SUPER_RARE = 4,
        EPIC = 5,
        LEGENDARY = 6,
        MYTHICAL = 7,
    };
    static constexpr Rarity MIN_RARITY = Rarity::COMMON;
    static constexpr Rarity MAX_RARITY = Rarity::MYTHICAL;
};

} // namespace Quorvela
