#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The player-items screen (PLAYERS_PLAYER_ITEMS): one slide, PlayersPlayerItems_Slide.
class PlayersPlayerItems_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "PlayersPlayerItems_Page";
    static constexpr int ITEM_BUTTONS = 10;
    static constexpr int OVERVIEW_ROWS = 24;

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
