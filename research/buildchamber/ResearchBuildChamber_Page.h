#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The build chamber (RESEARCH_BUILD_CHAMBER), built anew each showing: one slide,
// ResearchBuildChamber_Slide. "player_id" opens it on a squad robot to upgrade or overclock;
// "dna_start_id" (a DNAInfo object) places that strand in the first slot.
class ResearchBuildChamber_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "ResearchBuildChamber_Page";
    static constexpr char PLAYER_ID[] = "player_id";
    static constexpr char DNA_ID_PLACED_AT_START[] = "dna_start_id";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
