#pragma once

namespace Quorvela {

// The match cards, numbered as the server sends them ("card_id", a played card's "id"). The number is
// kept as sent: one outside 1 to 15 names no card.
enum class MatchCardType : int {
    NONE = 0,
    CROSSHAIR = 1,
    HELL_FIRE = 2,
    DEFENSIVE_WALL = 3,
    ANTISERUM = 4,
    BLITZ_ATTACK = 5,
    CRYO_CUBE = 6,
    ACHILLES_HEALER = 7,
    SAFE_ZONE = 8,
    INFERNO = 9,
    MEMORY_OVERRIDE = 10,
    GAMMATORNADO = 11,
    FORCE_FIELD = 12,
    ION_CANNON = 13,
    IRON_FIST = 14,
    QUANTUM_CONFUSER = 15,
};

} // namespace Quorvela
