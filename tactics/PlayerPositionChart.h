#pragma once
#include "model/MatchPlayer.h"
#include "model/Player.h"

#include "platform/engine/Component.h"
#include "platform/engine/Json.h"

#include <optional>
#include <string>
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
// Its rows come from the table resources/config/playerPositionChart.json ({"ChartOverPlayerTypes":
// [{"ownType": 0 to 3, "greenPositions": ["GK", ...], "yellowPositions", "orangePositions",
// "redPositions"}]}).
class PlayerPositionChart : public platform::Component {
public:
    static constexpr char DEFAULT_FILE[] = "config/playerPositionChart.json";

    std::vector<PlayerChartType> charts;

    // The last row of the kind; a row with empty lists when the chart has none.
    PlayerChartType GetChartsForType(Player::PlayerTypeSimplified type) const;
    // Whether the position is among the kind's green or yellow positions.
    bool PlayerFitsMatch(Player::PlayerTypeSimplified type, MatchPlayer::FieldPositions position) const;

    // The built-in table, read once; no rows (error logged) when it is missing or malformed.
    static std::vector<PlayerChartType> Default();
    // The rows of a table; nullopt with the reason when it is malformed.
    static std::optional<std::vector<PlayerChartType>> FromJson(const platform::Json& table,
                                                                std::string* error);
};

} // namespace Quorvela
