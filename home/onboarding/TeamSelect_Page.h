#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The franchise choice page (TEAM_SELECT): a plain page with one slide, TeamSelect_Slide.
class TeamSelect_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "TeamSelect_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
