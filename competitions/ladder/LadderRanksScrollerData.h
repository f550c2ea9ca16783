#pragma once
#include "model/Club.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <string>

namespace Quorvela {

// One row of the ranks list: a ranked club, or the "Show More" row (isShowMoreButton, nothing else set).
struct LadderRanksScrollerData {
    LeaguelLevelType leagueType = static_cast<LeaguelLevelType>(0);
    std::string clubName;
    std::string managerName;
    int leagueLevel = 0;
    int rewardAmount = 0;
    int rankPosition = 0;
    int clubPointsSeason = 0;
    bool isShowMoreButton = false;
    bool isOwnClub = false;
    std::int64_t clubID = 0;
    int franchiseID = 0;
    // The row carries a world-tour "reward".
    bool isWorldTour = false;
    std::string rewardType;
    platform::Json rewardToken;

    // A row from one element of the reply's ranking arrays; throws ParseError when it does not read.
    static LadderRanksScrollerData FromRow(const platform::Json& element);
    static LadderRanksScrollerData ShowMore() {
        LadderRanksScrollerData row;
        row.isShowMoreButton = true;
        return row;
    }
};

} // namespace Quorvela
