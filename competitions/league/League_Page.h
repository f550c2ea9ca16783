#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

class LeagueFixtures_Slide;
class LeagueStats_Slide;
class LeagueTable_Slide;

// The league page (TOURNAMENTS_LEAGUE) of a club on a normal league level: the table, the statistics
// and the fixtures, side by side in that order.
class League_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "League_Page";
    enum class Slides { Table = 1, Stats = 2, Fixtures = 3 };

    LeagueTable_Slide* table = nullptr;
    LeagueStats_Slide* stats = nullptr;
    LeagueFixtures_Slide* fixtures = nullptr;

    // Registers this page's template under "Pages/" + LOAD_PATH and the top-player page's.
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
