#pragma once
#include "platform/engine/Json.h"

#include <string>

namespace Quorvela {

// The header of a match page: the competition's name by match type ("l" league, "c" cup, "cl", "clf",
// "clknl" champions league, "fl" fan league, "wt", "wt2" world tour, "ld" ladder, anything else a
// friendly; the tutorial match is the final of the pre-season tournament), followed by " - " and the
// stage the server's tournament information tells (country, match day, champions-league or cup round,
// first-leg result) when there is such information.
class MatchDescription {
public:
    // The translated competition name of a match type.
    static std::string CompetitionName(const std::string& matchType);
    // tournamentInfo: the reply's "tournament_info" object, or null.
    static std::string Header(const std::string& matchType, bool tutorial,
                              const platform::Json* tournamentInfo);
};

} // namespace Quorvela
