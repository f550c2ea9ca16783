#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The top-player page (TOURNAMENTS_TOP_PLAYERS): one slide, TopPlayers_Slide.
class TopPlayers_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "TopPlayers_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
