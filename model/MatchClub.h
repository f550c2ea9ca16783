#pragma once
#include "model/Club.h"
#include "model/MatchCard.h"
#include "model/MatchPlayer.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quorvela {

// A club in a match: the club record with the tactics in force, the match cards it may play in this
// match and its line-up. The match keys are tested for presence only, so a JSON null there throws
// ParseError to the caller (the match or pre-match record, or the screen's server call).
class MatchClub : public Club {
public:
    class MatchData {
    public:
        // 1 (most defensive) to 7 (all-out attack).
        int mentality = 0;
        // 2 wing play, 3 through balls, 4 direct, 5 long balls, 6 short passing; else balanced.
        int attackingStyle = 0;
        // 2 left, 3 central, 4 right; else balanced.
        int focus = 0;
        // Declared, not read from the reply.
        std::int64_t captain = 0;
    };

    // Each with one copy and marked as available in the match.
    std::vector<std::shared_ptr<MatchCard>> availableMatchCards;
    // In the server's order.
    std::vector<std::shared_ptr<MatchPlayer>> players;
    // Null unless "match_data" or "mentality" was sent.
    std::shared_ptr<MatchData> matchData;

    static std::shared_ptr<MatchClub> ClubFromToken(platform::JsonValue token);
    // The first player of the list with that id, or null.
    static std::shared_ptr<MatchPlayer> FindPlayer(const std::vector<std::shared_ptr<MatchPlayer>>& players,
                                                   int id);
};

} // namespace Quorvela
