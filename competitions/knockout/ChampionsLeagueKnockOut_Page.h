#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The champions-league knock-out page (TOURNAMENTS_CHAMPIONS_LEAGUE_KNOCK_OUT): one slide,
// ChampionsLeagueKnockOut_Slide.
class ChampionsLeagueKnockOut_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "ChampionsLeagueKnockOut_Page";
    static constexpr float ROW_HEIGHT = 150;

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
