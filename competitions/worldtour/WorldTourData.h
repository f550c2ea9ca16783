#pragma once
#include "model/Franchise.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

// One region of the first world tour: its matches against franchises in the server's order, the points
// collected there and whether it is being played, finished and its chest claimed.
class WorldTourData {
public:
    // The text of a match not yet played.
    static constexpr char NOT_PLAYED[] = "x-x";
    // The most matches a region's row shows (a tour has a handful); more are left out and logged, which
    // also keeps every sum of their points within an int.
    static constexpr std::size_t kMostMatches = 64;

    struct WorldTourFranchise {
        std::shared_ptr<Franchise> franchise;
        // Also the club-logo id.
        int franchiseId = 0;
        std::int64_t match_id = 0;
        int points = 0;
        std::string resultOfMatch = NOT_PLAYED;

        bool Played() const { return resultOfMatch != NOT_PLAYED; }
    };

    std::string regionCode;
    std::int64_t available_in = 0;
    std::vector<WorldTourFranchise> tourFranchises;
    int clubsCount = 0;
    // The played matches, which come first.
    int currentClub = 0;
    int points = 0;
    bool active = false;
    bool done = false;
    bool claimed = false;

    // A region from one element of "world_tour". What does not read stops the reading there (logged),
    // keeping what was read.
    static std::shared_ptr<WorldTourData> WorldTourDataFromToken(const platform::Json& token);
};

} // namespace Quorvela
