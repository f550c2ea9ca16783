#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The cup page (TOURNAMENTS_CUP): one slide, Cup_Schedule_Slide, with the cup's two brackets.
class TournamentsCup_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "TournamentsCup_Page";
    static constexpr float ROW_HEIGHT = 150;

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
