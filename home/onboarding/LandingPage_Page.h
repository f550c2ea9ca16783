#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The first office page of a new club (WELCOME_LANDING_PAGE): a plain page with one slide,
// LandingPage_Slide.
class LandingPage_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "LandingPage_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
