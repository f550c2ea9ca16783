#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The ladder page (MATCHES_NEXTMATCH_LADDER): a plain page with one slide, LadderMatch_Slide.
class LadderMatch_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "LadderMatch_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
