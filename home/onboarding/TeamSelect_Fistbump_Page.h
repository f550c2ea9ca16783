#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The celebration page of the new-user road (TEAM_SELECT_FISTBUMP): a plain page with one slide,
// TeamSelect_Fistbump_Slide.
class TeamSelect_Fistbump_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "TeamSelect_Fistbump_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
