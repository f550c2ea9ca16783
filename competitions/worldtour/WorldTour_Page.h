#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The first world-tour page (MATCHES_NEXTMATCH_WORLD_TOUR): a plain page with one slide, WorldTour_Slide.
class WorldTour_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "WorldTour_Page";
    // The layout's rows: regions, matches of a region, and point pips.
    static constexpr int REGION_WIDGETS = 3;
    static constexpr int MATCH_MARKERS = 4;
    static constexpr int POINT_PIPS = 20;

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
