#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The stadium (CLUB_STADIUM): a plain page with one slide, ClubStadium_Slide.
class ClubStadium_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "ClubStadium_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
