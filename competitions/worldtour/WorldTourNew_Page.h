#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The world-tour page (MATCHES_NEXTMATCH_NEW_WORLD_TOUR): a plain page with one slide, WorldTourNew_Slide.
class WorldTourNew_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "WorldTourNew_Page";
    // Page options: the start screen instead of loading; ask the server to start the next tour.
    static constexpr char OPTS_FIRST_WORLD_TOUR[] = "first_world_tour";
    static constexpr char OPTS_NEW_WORLD_TOUR[] = "world_tour_is_started";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
