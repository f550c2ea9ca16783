#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The sponsor page (CLUB_SPONSOR): a plain page holding the sponsor contract slide.
class Sponsor_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "Sponsor_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
