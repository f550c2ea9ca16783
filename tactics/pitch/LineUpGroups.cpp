/*
 * Finds a position's group by comparing enum values with inclusive ranges, so each line's
 * positions must stay contiguous in the enum, from its leftmost to its rightmost member.
 */
#include "tactics/pitch/LineUpGroups.h"

namespace Quorvela {

std::optional<LineUpGroup> LineUpGroups::GroupOf(MatchPlayer::FieldPositions position) {
    using P = MatchPlayer::FieldPositions;
    using T = Player::PlayerTypeSimplified;
    const int value = static_cast<int>(position);
    // Goalkeeping is the one group without a left-over key, so a caller must check that optional
    // before using it.
    if (position == P::GK || position == P::SUB1)
        return LineUpGroup{LineUpKey::Gk, std::nullopt, T::goalkeeper};
    if ((value >= static_cast<int>(P::DL) && value <= static_cast<int>(P::DR)) || position == P::SUB2)
        return LineUpGroup{LineUpKey::Def, LineUpKey::DefLeftOver, T::defender};
    if ((value >= static_cast<int>(P::DML) && value <= static_cast<int>(P::OMR)) || position == P::SUB3 ||
        position == P::SUB4)
        return LineUpGroup{LineUpKey::Mid, LineUpKey::MidLeftOver, T::midfielder};
    if ((value >= static_cast<int>(P::FCL) && value <= static_cast<int>(P::FCR)) || position == P::SUB5)
        return LineUpGroup{LineUpKey::For, LineUpKey::ForLeftOver, T::attacker};
    return std::nullopt;
}

} // namespace Quorvela
