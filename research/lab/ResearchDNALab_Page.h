#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The DNA lab (RESEARCH_DNA_LAB): one slide, ResearchDNALab_Slide, with its slot state, six slots, the
// slots' lock chain and highlight group beside it. The page option "player_id" goes with every call.
class ResearchDNALab_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "ResearchDNALab_Page";
    static constexpr char PLAYER_ID[] = "player_id";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
