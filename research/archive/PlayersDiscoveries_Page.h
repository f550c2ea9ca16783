#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The DNA archive (PLAYERS_DISCOVERIES): one slide, PlayersDiscoveries_Slide, with its overview and its
// collection carousel.
class PlayersDiscoveries_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "PlayersDiscoveries_Page";
    // Overview buttons built; the world has three collections.
    static constexpr int COLLECTION_BUTTONS = 6;

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
