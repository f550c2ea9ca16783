#pragma once
#include "competitions/league/LeagueFixtures_Slide.h"

namespace Quorvela {

// The fixtures slide of the super-league page: the league's fixture list for the group the page shows.
class SuperLeagueFixtures_Slide : public LeagueFixtures_Slide {
public:
    std::string GetSlideName() override;
    // With "division_num": "division" and the "group" option as it was given; otherwise none.
    platform::HttpFields Form(const PageOptions& options) override;
};

} // namespace Quorvela
