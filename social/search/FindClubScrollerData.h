#pragma once
#include "model/Club.h"

#include <optional>
#include <string>

namespace Quorvela {

// One club found by the club search.
struct FindClubScrollerData {
    std::string clubName;
    std::string managerName;
    int leagueLevel = 0;
    LeaguelLevelType leagueLevelType = static_cast<LeaguelLevelType>(0);
    std::string identifier;
    int clubId = 0;
    std::string countryId;
    // None for a club without "ranks".
    std::optional<int> worldRank;
};

} // namespace Quorvela
