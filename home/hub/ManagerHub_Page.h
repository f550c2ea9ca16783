#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The manager hub, the home page (MANAGER_HUB): a plain page with one slide, ManagerHub_Slide.
class ManagerHub_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "ManagerHub_Page";

    // Registers the page template under "Pages/" + LOAD_PATH, and the templates of the modals the hub
    // opens that this build has.
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
