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
    // The header labels' height above the content offset.
    static constexpr float HEADER_Y = 665;
    // Page option: show the item upgrade list in place of the squad.
    static constexpr char UPGRADE_LIST[] = "item_upgrade_list";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
