#pragma once
#include "core/config/AchievementsConfig.h"
#include "model/Club.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quorvela {

// One row of the achievements list: the header (completed count) or one achievement of the reply.
struct AchievementCellData {
    std::string name;
    std::string description;
    bool isClaimable = false;
    bool isClaimed = false;
    std::int64_t completedDate = 0;
    float progressCurrentValue = 0;
    float progressGoalValue = 0;
    float progressPercentage = 0;
    bool darkBG = false;
    int achIndex = 0;
    int giftRarity = 0;
    std::string giftReward;
    // 1 claimable, 3 in progress, 4 finished for good, 0 otherwise (the header too).
    int sortPos = 0;
    bool isHeader = false;
    int headerCompletedAch = 0;
    int headerTotalAch = 0;
    int nextLevel = 0;
    int currentLevel = 0;
    int claimedLevel = 0;
    int reachedLevel = 0;
    bool hideProgressBar = false;
    int achievementID = 0;
    int goalLeagueDivision = 0;
    std::string goalLeagueType;
    std::shared_ptr<Club> clubInfo;
    int maxLevel = 0;
    AchievementType achType = AchievementType::UNSIGNED;
};

} // namespace Quorvela
