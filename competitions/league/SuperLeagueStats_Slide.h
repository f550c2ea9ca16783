#pragma once
#include "competitions/league/LeagueStats_Slide.h"

#include <string>

namespace Quorvela {

// The statistics slide of the super-league page: the leaders of the group the page shows, and the full
// rankings filtered by that group.
class SuperLeagueStats_Slide : public LeagueStats_Slide {
public:
    std::string leagueType;
    int divisionNum = 0;
    int groupNum = 0;

    SuperLeagueStats_Slide() { showMoreNeedsTwo = true; }
    std::string GetSlideName() override;
    void LoadTopPlayersPage() override;

protected:
    platform::HttpFields Form() override;
};

} // namespace Quorvela
