#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The ranks page (MATCHES_NEXTMATCH_LADDER_RANKS): a plain page with one slide, LadderRanks_Slide.
class LadderRanks_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "LadderRanks_Page";
    static constexpr char OPTS_SHOW_WORLD_TOUR[] = "show_as_world_tour";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
