#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

class SuperLeagueFixtures_Slide;
class SuperLeagueStats_Slide;
class SuperLeagueTable_Slide;

// The super-league page (TOURNAMENTS_SUPER_LEAGUE): a group of the premier division or of a super-league
// division, as table, statistics and fixtures, in that order.
class SuperLeague_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "SuperLeague_Page";
    enum class Slides { Table = 1, Stats = 2, Fixtures = 3 };

    static constexpr char OPTS_DIVISION_NUM[] = "division_num";
    static constexpr char OPTS_DIVISION_TYPE[] = "division_type";
    static constexpr char OPTS_GROUP[] = "group";
    static constexpr char OPTS_FORCED_PD[] = "forced_pd";
    static constexpr char OPTS_TOP_LEAGUE_TYPE[] = "top_league_type";
    static constexpr char OPTS_STAT_HASFILTER[] = "stat_has_filter";
    static constexpr char OPTS_STAT_DIVISON_TYPE[] = "stat_division_type";
    static constexpr char OPTS_STAT_DIVISON_LEAGUE[] = "stat_division_league";
    static constexpr char OPTS_STAT_GROUP[] = "stat_group";

    SuperLeagueTable_Slide* table = nullptr;
    SuperLeagueStats_Slide* stats = nullptr;
    SuperLeagueFixtures_Slide* fixtures = nullptr;

    // Registers this page's template under "Pages/" + LOAD_PATH.
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
