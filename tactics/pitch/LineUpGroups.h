#pragma once
#include "model/MatchPlayer.h"

#include <optional>

namespace Quorvela {

// The keys by which the pitch ranks squad players for a line (TacticsField::SortGk and its kin).
enum class LineUpKey { Gk, Def, Mid, For, DefLeftOver, MidLeftOver, ForLeftOver };

// The four groups of line-up positions: goalkeeping (GK, SUB1), defence (DL to DR, SUB2), midfield (DML
// to OMR, SUB3, SUB4) and attack (FCL to FCR, SUB5), each with the key that ranks its line, the key that
// ranks it by skill alone (none for goalkeeping) and the type a player must have to take it first.
struct LineUpGroup {
    LineUpKey lineKey;
    std::optional<LineUpKey> leftOverKey;
    Player::PlayerTypeSimplified type;
};

struct LineUpGroups {
    // None for SUBOUT, NONE and every other value outside GK to SUB5.
    static std::optional<LineUpGroup> GroupOf(MatchPlayer::FieldPositions position);
};

} // namespace Quorvela
