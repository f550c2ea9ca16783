#pragma once
#include "model/MatchPlayer.h"
#include "model/Player.h"

#include "platform/engine/Component.h"

#include <vector>

namespace Quorvela {

// How well each line-up position suits one kind of player.
struct PlayerChartType {
    Player::PlayerTypeSimplified ownType = Player::PlayerTypeSimplified::goalkeeper;
    std::vector<MatchPlayer::FieldPositions> greenPositions;
    std::vector<MatchPlayer::FieldPositions> yellowPositions;
    std::vector<MatchPlayer::FieldPositions> orangePositions;
    std::vector<MatchPlayer::FieldPositions> redPositions;
};

// The chart of good and bad positions per player kind that colours the pitch while a player is picked.
// Its entries are data of the layout; Default() gives the game's own chart.
class PlayerPositionChart : public platform::Component {
public:
    std::vector<PlayerChartType> charts;

    // The entry of the kind; an entry with empty lists when the chart has none.
    PlayerChartType GetChartsForType(Player::PlayerTypeSimplified type) const;

    static std::vector<PlayerChartType> Default();
};

} // namespace Quorvela
