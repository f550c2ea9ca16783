#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The fan section page (FANZONE_FANSECTION): a plain page with one slide, FanSection_Slide.
class FanSection_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "FanSection_Page";

    // Registers the page template under "Pages/" + LOAD_PATH.
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
