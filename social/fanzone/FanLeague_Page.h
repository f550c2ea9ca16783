#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The fan league page (FANZONE_FAN_LEAGUE): a plain page with one slide, FanLeague_Slide.
class FanLeague_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "FanLeague_Page";

    // Registers the page template under "Pages/" + LOAD_PATH.
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
