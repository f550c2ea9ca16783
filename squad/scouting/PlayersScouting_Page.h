#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// Scouting (PLAYERS_SCOUTING): a plain page with one slide, PlayersScouting_Slide.
class PlayersScouting_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "PlayersScouting_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
