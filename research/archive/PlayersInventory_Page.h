#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The DNA inventory (PLAYERS_INVENTORY): one slide, PlayersInventory_Slide.
class PlayersInventory_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "PlayersInventory_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
