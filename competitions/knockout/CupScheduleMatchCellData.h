#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace Quorvela {

// One match row of the cup bracket; index 0 is the home side, 1 the away side. A row of a round the
// reply lacks keeps everything empty and false (but isLastDivision for the final).
struct CupScheduleMatchCellData {
    std::array<std::string, 2> clubNames;
    std::array<std::string, 2> managerNames;
    std::array<int, 2> results{};
    std::array<std::int64_t, 2> clubIDs{};
    std::array<int, 2> franchiseIDs{};
    bool homeTeamPresent = false;
    bool awayTeamPresent = false;
    bool matchHasBeenPlayed = false;
    bool isLastDivision = false;
    // False for a placeholder row (no arrays in the record it stands for).
    bool hasIds = false;
};

} // namespace Quorvela
