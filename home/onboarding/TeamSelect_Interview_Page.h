#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The interview page of the new-user road (TEAM_SELECT_INTERVIEW): a plain page with one slide,
// TeamSelect_Interview_Slide.
class TeamSelect_Interview_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "TeamSelect_Interview_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
