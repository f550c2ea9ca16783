#pragma once
#include "model/ClubKit.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quorvela {

// One row of a fixture list, filled by the list that creates it: a fixture, a matchday header or the
// closing "show more" row. Shared by every fixture list of the game; FixtureCellView draws it.
struct FixtureCellData {
    int franchiseId1 = 0;
    int franchiseId2 = 0;
    std::string clubName1;
    std::string clubName2;
    std::int64_t clubId1 = 0;
    std::int64_t clubId2 = 0;
    std::shared_ptr<ClubKit> club1Kit;
    std::shared_ptr<ClubKit> club2Kit;
    // "X" when the score is not shown.
    std::string teamScore1;
    std::string teamScore2;
    std::string clubManagerName1;
    std::string clubManagerName2;
    // Day of the month, two digits.
    std::string calenderDate;
    bool showScore = false;
    bool matchReadyToBePlayed = false;
    // Grey middle section and taps ignored: another listed match is live.
    bool liveMatchBlock = false;
    std::int64_t matchId = 0;
    bool matchIsLive = false;
    bool isHeader = false;
    std::string matchType;
    int matchDayIntNumber = 0;
    bool isShowMore = false;
};

} // namespace Quorvela
